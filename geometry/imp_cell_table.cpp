// The lattice-cell table: linear probing, doubled when half full, so each look-up is a short scan.
#include "geometry/imp_cell_table.h"

namespace quor {
namespace {

constexpr int InitialSlotBits = 12;

} // namespace

TImpCellTable::TImpCellTable() : Slots(std::size_t{1} << InitialSlotBits), HashShift(64 - InitialSlotBits) {}

std::size_t TImpCellTable::SlotOf(const TImpCell& Cell) const {
  std::uint64_t Hash = static_cast<std::uint32_t>(Cell.I) * 0x9E3779B97F4A7C15ull;
  Hash ^= static_cast<std::uint32_t>(Cell.J) * 0xC2B2AE3D27D4EB4Full;
  Hash ^= static_cast<std::uint32_t>(Cell.K) * 0x165667B19E3779F9ull;
  // The high bits of the products depend on every bit of the indices.
  return static_cast<std::size_t>(Hash >> HashShift);
}

TImpCellEntry& TImpCellTable::Find(const TImpCell& Cell) {
  const std::size_t Mask = Slots.size() - 1;
  for (std::size_t Slot = SlotOf(Cell);; Slot = (Slot + 1) & Mask) {
    TImpCellEntry& Entry = Slots[Slot];
    if (!Entry.Used) {
      if (2 * (UsedCount + 1) > Slots.size()) {
        Grow();
        return Find(Cell);
      }
      Entry.Cell = Cell;
      Entry.Used = true;
      ++UsedCount;
      return Entry;
    }
    if (Entry.Cell == Cell) return Entry;
  }
}

void TImpCellTable::Grow() {
  std::vector<TImpCellEntry> Old(2 * Slots.size());
  Old.swap(Slots);
  --HashShift;
  const std::size_t Mask = Slots.size() - 1;
  for (const TImpCellEntry& Entry : Old) {
    if (!Entry.Used) continue;
    std::size_t Slot = SlotOf(Entry.Cell);
    while (Slots[Slot].Used) Slot = (Slot + 1) & Mask;
    Slots[Slot] = Entry;
  }
}

} // namespace quor
