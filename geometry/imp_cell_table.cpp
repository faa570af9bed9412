// The lattice-cell table: blocks of cells behind a linear-probing hash table that doubles when half
// full; the block of the previous look-up is remembered, since the walk mostly stays in it.
#include "geometry/imp_cell_table.h"

#include <algorithm>

namespace quor {
namespace {

constexpr int InitialSlotBits = 8;

} // namespace

TImpCellTable::TImpCellTable() : Slots(std::size_t{1} << InitialSlotBits), HashShift(64 - InitialSlotBits) {}

std::int32_t& TImpCellTable::CornerOf(const TImpCell& Cell) {
  int CellInBlock = 0;
  return BlockOf(Cell, CellInBlock).Corner[CellInBlock];
}

bool TImpCellTable::Visit(const TImpCell& Cell) {
  int CellInBlock = 0;
  TBlock& Block = BlockOf(Cell, CellInBlock);
  const std::uint64_t Bit = std::uint64_t{1} << (CellInBlock & 63);
  std::uint64_t& Word = Block.Visited[CellInBlock >> 6];
  const bool Visited = (Word & Bit) != 0;
  Word |= Bit;
  return Visited;
}

TImpCellTable::TBlock& TImpCellTable::BlockOf(const TImpCell& Cell, int& CellInBlock) {
  constexpr std::int32_t Mask = (1 << BlockBits) - 1;
  // Arithmetic shifts, so that negative indices fall into the blocks below zero.
  const TImpCell Block{Cell.I >> BlockBits, Cell.J >> BlockBits, Cell.K >> BlockBits};
  CellInBlock = (Cell.I & Mask) << (2 * BlockBits) | (Cell.J & Mask) << BlockBits | (Cell.K & Mask);
  if (LastIndex < 0 || !(Block == LastBlock)) {
    LastIndex = FindBlock(Block);
    LastBlock = Block;
  }
  return Blocks[static_cast<std::size_t>(LastIndex)];
}

std::size_t TImpCellTable::SlotOf(const TImpCell& Block) const {
  std::uint64_t Hash = static_cast<std::uint32_t>(Block.I) * 0x9E3779B97F4A7C15ull;
  Hash ^= static_cast<std::uint32_t>(Block.J) * 0xC2B2AE3D27D4EB4Full;
  Hash ^= static_cast<std::uint32_t>(Block.K) * 0x165667B19E3779F9ull;
  // The high bits of the products depend on every bit of the indices.
  return static_cast<std::size_t>(Hash >> HashShift);
}

std::int32_t TImpCellTable::FindBlock(const TImpCell& Block) {
  const std::size_t Mask = Slots.size() - 1;
  for (std::size_t Slot = SlotOf(Block);; Slot = (Slot + 1) & Mask) {
    TBlockSlot& Entry = Slots[Slot];
    if (Entry.Index >= 0) {
      if (Entry.Block == Block) return Entry.Index;
      continue;
    }
    if (2 * (Blocks.size() + 1) > Slots.size()) {
      GrowSlots();
      return FindBlock(Block);
    }
    Entry.Block = Block;
    Entry.Index = static_cast<std::int32_t>(Blocks.size());
    TBlock& Added = Blocks.emplace_back();
    std::fill(std::begin(Added.Corner), std::end(Added.Corner), NoCorner);
    return Entry.Index;
  }
}

void TImpCellTable::GrowSlots() {
  std::vector<TBlockSlot> Old(2 * Slots.size());
  Old.swap(Slots);
  --HashShift;
  const std::size_t Mask = Slots.size() - 1;
  for (const TBlockSlot& Entry : Old) {
    if (Entry.Index < 0) continue;
    std::size_t Slot = SlotOf(Entry.Block);
    while (Slots[Slot].Index >= 0) Slot = (Slot + 1) & Mask;
    Slots[Slot] = Entry;
  }
}

} // namespace quor
