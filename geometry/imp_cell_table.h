// TImpCellTable: what the polygoniser knows about each lattice cell it has touched: the cell's
// corner record and whether the walk has entered the cube based there. Cells are kept in small
// blocks found through a hash table, so memory follows the surface, not the lattice, and cells
// near each other (as the walk visits them) share a block.
#pragma once

#include <cstdint>
#include <vector>

namespace quor {

// A lattice cell by its three indices.
struct TImpCell {
  std::int32_t I = 0, J = 0, K = 0;
  bool operator==(const TImpCell&) const = default;
};

class TImpCellTable {
public:
  static constexpr std::int32_t NoCorner = -1;

  TImpCellTable();
  // The index of the cell's corner record, NoCorner until it is set; the reference stays valid
  // until the next call.
  std::int32_t& CornerOf(const TImpCell& Cell);
  // Whether the cube based at Cell was entered before; marks it entered.
  bool Visit(const TImpCell& Cell);

private:
  static constexpr int BlockBits = 3;  // blocks of 8 x 8 x 8 cells
  static constexpr int BlockCells = 1 << (3 * BlockBits);

  struct TBlock {
    std::int32_t Corner[BlockCells];
    std::uint64_t Visited[BlockCells / 64] = {};  // one bit per cell
  };
  struct TBlockSlot {
    TImpCell Block;
    std::int32_t Index = -1;  // into Blocks; -1 while the slot is free
  };

  TBlock& BlockOf(const TImpCell& Cell, int& CellInBlock);
  std::int32_t FindBlock(const TImpCell& Block);
  std::size_t SlotOf(const TImpCell& Block) const;
  void GrowSlots();

  std::vector<TBlock> Blocks;
  std::vector<TBlockSlot> Slots;  // a power of two in size, at most half of them used
  int HashShift;                  // 64 minus the number of slot bits
  TImpCell LastBlock;
  std::int32_t LastIndex = -1;
};

} // namespace quor
