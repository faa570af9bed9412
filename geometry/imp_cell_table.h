// TImpCellTable: what the polygoniser knows about each lattice cell it has touched, in one
// open-addressing hash table whose size follows the surface, not the lattice.
#pragma once

#include <cstdint>
#include <vector>

namespace quor {

// A lattice cell by its three indices.
struct TImpCell {
  std::int32_t I = 0, J = 0, K = 0;
  bool operator==(const TImpCell&) const = default;
};

struct TImpCellEntry {
  TImpCell Cell;
  // Index of the cell's corner record, or NoCorner while its value is not computed.
  std::int32_t Corner = NoCorner;
  // The cube whose lowest corner is this cell has been entered by the walk.
  bool Visited = false;
  bool Used = false;

  static constexpr std::int32_t NoCorner = -1;
};

class TImpCellTable {
public:
  TImpCellTable();
  // The entry of Cell, made (with no corner and not visited) when the cell is new. The reference
  // stays valid until the next call.
  TImpCellEntry& Find(const TImpCell& Cell);

private:
  void Grow();
  std::size_t SlotOf(const TImpCell& Cell) const;

  std::vector<TImpCellEntry> Slots;  // a power of two in size, at most half of them used
  std::size_t UsedCount = 0;
  int HashShift;  // 64 minus the number of slot bits
};

} // namespace quor
