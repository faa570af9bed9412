// Property documentation of bitmaps and bitmap producers.
#include "tools/property_docs.h"

namespace quor::tools {
namespace {

// Describes bitmaps and the producers that draw into them as a constant table, which
// BitmapClassDocs hands out as a view. Height and Width are shift codes, not pixels: code 3 gives
// 32 << 3 = 256 and the top code 7 gives 32 << 7 = 4096. The Width text leans on the Height text,
// so the two must change together.
const TClassDocs Tables[] = {
    {"Bitmap",
     {
         {.Property = "Producers", .Meaning = "the producers that draw the bitmap, run in order"},
         {.Property = "Height",
          .Meaning = "size code of the height: 32 pixels shifted left by it (0 is 32, 3 is 256)",
          .Range = "0 to 7 (32 to 4096 pixels)"},
         {.Property = "Width", .Meaning = "size code of the width, as Height", .Range = "0 to 7 (32 to 4096 pixels)"},
     }},
    {"BitmapRect",
     {
         {.Property = "Color", .Meaning = "fill colour; alpha is always written as 1"},
         {.Property = "Rect", .Meaning = "X1 Y1 X2 Y2 in bitmap coordinates", .Range = "-1 to 1 on both axes, +Y up"},
     }},
    {"BitmapZoomRotate",
     {
         {.Property = "Zoom", .Meaning = "magnification of the copy; 0 keeps the size"},
         {.Property = "Rotation", .Meaning = "rotation about the bitmap's centre, counter-clockwise", .Unit = "turns"},
     }},
    {"BitmapExpression",
     {
         {.Property = "Expression", .Meaning = "code run once per pixel, reading X and Y and writing Color"},
         {.Property = "X", .Meaning = "the pixel's column, 0 at the left edge"},
         {.Property = "Y", .Meaning = "the pixel's row, 0 at the bottom"},
     }},
};

} // namespace

// The array is filled during start-up, so an initialiser in another source file must not count on
// its content.
std::span<const TClassDocs> BitmapClassDocs() { return Tables; }

} // namespace quor::tools
