// Few entries are sorted by insertion; many (a crowd's hundreds of neighbours) by their index's
// bytes, least significant first, in linear time.
#include "world/steering/listed_position.h"

#include <algorithm>
#include <array>

namespace quor {
namespace {

// Up to 48 entries are sorted in place; beyond that each byte pass spreads Entries into Scratch
// and swaps the two, so the result is in Entries after any number of passes.
constexpr std::size_t FewEntries = 48;

void InsertionSort(std::vector<TListedPosition>& Entries) {
  for (std::size_t I = 1; I < Entries.size(); ++I) {
    const TListedPosition Entry = Entries[I];
    std::size_t J = I;
    for (; J > 0 && Entries[J - 1].Index > Entry.Index; --J) Entries[J] = Entries[J - 1];
    Entries[J] = Entry;
  }
}

} // namespace

void SortByIndex(std::vector<TListedPosition>& Entries, std::vector<TListedPosition>& Scratch) {
  if (Entries.size() <= FewEntries) {
    InsertionSort(Entries);
    return;
  }
  std::int32_t Largest = 0;
  for (const TListedPosition& Entry : Entries) Largest = std::max(Largest, Entry.Index);
  Scratch.resize(Entries.size());
  // Stops above the largest index's top byte: for 300, shifts 0 and 8 run and 16 does not.
  for (int Shift = 0; Shift < 32 && (Largest >> Shift) != 0; Shift += 8) {
    std::array<std::uint32_t, 257> Start{};
    for (const TListedPosition& Entry : Entries) ++Start[((std::uint32_t(Entry.Index) >> Shift) & 0xFF) + 1];
    // Counts sit one place up, so these sums make Start[b] the first slot for byte b.
    for (std::size_t Byte = 1; Byte < Start.size(); ++Byte) Start[Byte] += Start[Byte - 1];
    // Walking in order keeps ties as the previous pass left them, which the next byte relies on.
    for (const TListedPosition& Entry : Entries) Scratch[Start[(std::uint32_t(Entry.Index) >> Shift) & 0xFF]++] = Entry;
    Entries.swap(Scratch);
  }
}

} // namespace quor
