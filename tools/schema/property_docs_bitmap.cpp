// Property documentation of bitmaps and bitmap producers.
#include "tools/schema/property_docs.h"

namespace quor::tools {
namespace {

const TClassDocs Tables[] = {
    {"Bitmap",
     {
         {.Property = "Producers", .Meaning = "the producers that draw the bitmap, run in order"},
         {.Property = "Height",
          .Meaning = "size code of the height, not pixels: 32 pixels shifted left by it (0 is 32, 1 is 64, 2 is 128, "
                     "3 is 256); above 7 the graphics driver may refuse it, above 25 it always fails",
          .Range = "0 to 7 (32 to 4096 pixels)"},
         {.Property = "Width",
          .Meaning = "size code of the width, as Height: Width=\"3\" is 256 pixels, Width=\"128\" fails",
          .Range = "0 to 7 (32 to 4096 pixels)"},
     }},
    {"BitmapRect",
     {
         {.Property = "Color", .Meaning = "fill colour; its alpha is ignored and the rectangle is opaque"},
         {.Property = "Rect",
          .Meaning = "the corners x1, y1, x2, y2 of the rectangle",
          .Range = "-1 (left or bottom edge) to 1 (right or top edge)"},
     }},
    {"BitmapZoomRotate",
     {
         {.Property = "Zoom",
          .Meaning = "redraws the previous image magnified by 9 / (9 - 2 Zoom): 0 keeps it, 2.25 doubles it, a negative "
                     "value shrinks and repeats it mirrored"},
         {.Property = "Rotation", .Meaning = "rotation about the bitmap's centre, counter-clockwise", .Unit = "turns"},
     }},
    {"BitmapExpression",
     {
         {.Property = "Expression", .Meaning = "code run once per pixel; it reads X and Y and sets Color"},
         {.Property = "X", .Meaning = "across position of the current pixel", .Range = "0 (left edge) up to 1"},
         {.Property = "Y", .Meaning = "up position of the current pixel", .Range = "0 (bottom row) up to 1"},
         {.Property = "Color", .Meaning = "the colour the code gives the current pixel, red, green, blue and alpha", .Range = "0 to 1 each"},
     }},
};

} // namespace

std::span<const TClassDocs> BitmapClassDocs() { return Tables; }

} // namespace quor::tools
