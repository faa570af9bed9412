// TFont: the 95 glyph bitmaps of the bold system font, rendered once on first use.
#pragma once

#include "bitmap/quor_bitmap.h"

namespace quor {

class TFont : public TQuorComponent {
public:
  // Character codes 33 ('!') to 127 have a glyph; 127 is a blank square.
  static constexpr std::int32_t FirstCode = 33;
  static constexpr std::int32_t GlyphCount = 95;
  // The font size the glyphs are rasterised at (a character height of 68 pixels), and the glyphs
  // drawn: code 127 stays blank.
  static constexpr std::int32_t RasterSize = 64;
  static constexpr std::int32_t DrawnGlyphCount = GlyphCount - 1;

  void DeclareProperties(TQuorPropertyList& List) override;

  // The glyph bitmap for character code Index + 33, or none outside the table. Builds every
  // glyph on the first call.
  TQuorBitmap* GetGlyph(std::int32_t Index);
  // Renders each character into a 64 x 64 bitmap of its own: white where the character's pixels
  // are set, transparent black elsewhere. Leaves the matrices and the matrix mode as it found
  // them, so a first build in the middle of a frame leaves the rest of that frame alone.
  void BuildGlyphs();
  bool IsBuilt() const { return Built; }

  // Runtime-only: index = character code - 33.
  TQuorComponentList Glyphs;

private:
  bool Built = false;
};

} // namespace quor
