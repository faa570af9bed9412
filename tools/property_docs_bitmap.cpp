// Property documentation of bitmaps and bitmap producers.
#include "tools/property_docs.h"

namespace quor::tools {
namespace {

const TClassDocs Tables[] = {
    {"Bitmap",
     {
         {.Property = "Producers", .Meaning = "the producers that draw the bitmap, run in order"},
         {.Property = "Height",
          .Meaning = "size code of the height: 32 pixels shifted left by it (0 is 32, 3 is 256)",
          .Range = "0 to 7 (32 to 4096 pixels)"},
         {.Property = "Width", .Meaning = "size code of the width, as Height", .Range = "0 to 7 (32 to 4096 pixels)"},
     }},
    {"BitmapZoomRotate",
     {{.Property = "Rotation", .Meaning = "rotation about the bitmap's centre, counter-clockwise", .Unit = "turns"}}},
};

} // namespace

std::span<const TClassDocs> BitmapClassDocs() { return Tables; }

} // namespace quor::tools
