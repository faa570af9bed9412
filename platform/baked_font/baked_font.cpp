// Glyph bitmaps out of the baked table.
#include "platform/baked_font/baked_font.h"

#include "platform/fatal_error.h"

#include <string>

namespace quor {

std::vector<TGlyphBitmap> RasteriseBakedGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) {
  const TBakedFont& Font = BakedDefaultFont();
  // One past the last baked character code, so it compares directly with the exclusive End.
  const auto Last = Font.First + static_cast<std::int32_t>(Font.Glyphs.size());
  // An empty range (First == End) within the baked codes passes and gives an empty vector. The
  // message prints inclusive ends, hence the - 1 on Last and End.
  if (Size != Font.Size || First < Font.First || End > Last || First > End)
    ShowFatalError("The built-in font has characters " + std::to_string(Font.First) + " to " + std::to_string(Last - 1) +
                   " at size " + std::to_string(Font.Size) + " only, not " + std::to_string(First) + " to " +
                   std::to_string(End - 1) + " at size " + std::to_string(Size));
  std::vector<TGlyphBitmap> Glyphs;
  for (std::int32_t Character = First; Character < End; ++Character) {
    const TBakedGlyph& Baked = Font.Glyphs[static_cast<std::size_t>(Character - Font.First)];
    // Each row is padded to whole bytes: a glyph 10 pixels wide and 12 rows high takes (10 + 7) /
    // 8 = 2 bytes a row, 24 in all.
    const std::size_t Bytes = static_cast<std::size_t>((Baked.Width + 7) / 8) * static_cast<std::size_t>(Baked.Rows);
    const auto Bits = Font.Bits.subspan(Baked.BitsOffset, Bytes);
    Glyphs.push_back({Baked.Width, Baked.Rows, Baked.OriginX, Baked.OriginY, Baked.Advance, {Bits.begin(), Bits.end()}});
  }
  return Glyphs;
}

} // namespace quor
