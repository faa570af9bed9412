// The open-addressed table of model indices: linear probing from a Fibonacci hash of the address.
#include "world/steering/model_index_table.h"

#include <bit>

namespace quor {

TModelIndexTable::TModelIndexTable(const TModelList& List)
    : List(List), Entries(std::bit_ceil(2 * static_cast<std::size_t>(List.GetCount()) + 2), -1) {}

std::size_t TModelIndexTable::Home(const TModel* Model) const {
  // The multiplication spreads the address's middle bits, where objects of one size differ, over the top ones.
  const std::uint64_t Hash = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(Model)) * 0x9E3779B97F4A7C15u;
  return static_cast<std::size_t>(Hash >> (64 - std::countr_zero(Entries.size())));
}

bool TModelIndexTable::Insert(std::int32_t Index) {
  if (2 * (Count + 1) > Entries.size()) Grow();
  const TModel* const Model = List.Get(Index);
  const std::size_t Mask = Entries.size() - 1;
  for (std::size_t Slot = Home(Model);; Slot = (Slot + 1) & Mask) {
    std::int32_t& Entry = Entries[Slot];
    if (Entry < 0) {
      Entry = Index;
      ++Count;
      return true;
    }
    if (List.Get(Entry) == Model) return false;
  }
}

std::int32_t TModelIndexTable::Find(const TModel& Model) const {
  const std::size_t Mask = Entries.size() - 1;
  for (std::size_t Slot = Home(&Model);; Slot = (Slot + 1) & Mask) {
    const std::int32_t Entry = Entries[Slot];
    if (Entry < 0 || List.Get(Entry) == &Model) return Entry;
  }
}

void TModelIndexTable::Grow() {
  std::vector<std::int32_t> Old(2 * Entries.size(), -1);
  Old.swap(Entries);
  Count = 0;
  for (const std::int32_t Entry : Old)
    if (Entry >= 0) Insert(Entry);
}

} // namespace quor
