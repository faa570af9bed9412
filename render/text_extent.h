// Where a line of text lies in the window: the layout of the text command, for drawing and checking.
#pragma once

#include <cmath>
#include <string_view>

namespace quor {

// A character cell is 1 unit; at Scale 1 it is a twentieth of the -1..+1 square.
constexpr float TextCellsAcross = 20.0f;

// The rectangle the text's cells cover, in the window's -1..+1 coordinates, before any
// per-character code moves them.
struct TTextExtent {
  double Left, Right, Bottom, Top;
};

// The characters' cells sit side by side, centred on X; each cell is centred on Y.
inline TTextExtent TextExtent(std::string_view Text, float X, float Y, float Scale) {
  const double Cell = std::fabs(double(Scale)) * 2 / TextCellsAcross;
  const double HalfWidth = Cell * double(Text.size()) / 2;
  return {X - HalfWidth, X + HalfWidth, Y - Cell / 2, Y + Cell / 2};
}

} // namespace quor
