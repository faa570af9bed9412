// The development desktop's bitmap font: fontconfig finds the font, FreeType rasterises one-bit glyphs.
#include "platform/sdl/sdl_platform.h"

#include "platform/fatal_error.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <vector>

namespace quor {
namespace {

constexpr const char* FontPattern = "Verdana:bold";

struct TFontFile {
  std::string Path;
  int FaceIndex = 0;
};

template <auto Free>
struct TFreeWith {
  template <typename T>
  void operator()(T* Object) const { Free(Object); }
};
using TPatternPtr = std::unique_ptr<FcPattern, TFreeWith<&FcPatternDestroy>>;
using TLibraryPtr = std::unique_ptr<FT_LibraryRec_, TFreeWith<&FT_Done_FreeType>>;
using TFacePtr = std::unique_ptr<FT_FaceRec_, TFreeWith<&FT_Done_Face>>;

// The file fontconfig offers for the pattern; it substitutes the nearest font it has.
TFontFile FindFontFile() {
  if (!FcInit()) ShowFatalError("Unable to initialise fontconfig");
  TPatternPtr Pattern(FcNameParse(reinterpret_cast<const FcChar8*>(FontPattern)));
  if (!Pattern) ShowFatalError(std::string("Unable to find a font for ") + FontPattern);
  FcConfigSubstitute(nullptr, Pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(Pattern.get());
  FcResult Result = FcResultNoMatch;
  TPatternPtr Match(FcFontMatch(nullptr, Pattern.get(), &Result));
  FcChar8* Path = nullptr;
  if (!Match || FcPatternGetString(Match.get(), FC_FILE, 0, &Path) != FcResultMatch)
    ShowFatalError(std::string("Unable to find a font for ") + FontPattern);
  TFontFile File{reinterpret_cast<const char*>(Path)};
  FcPatternGetInteger(Match.get(), FC_INDEX, 0, &File.FaceIndex);
  Pattern.reset();
  Match.reset();
  // Fonts are looked up once per run; fontconfig's caches are given back at once.
  FcFini();
  return File;
}

// Glyph bitmaps run bottom to top, each row padded to whole bytes; FreeType gives them top down.
std::vector<std::uint8_t> BottomUpRows(const FT_Bitmap& Bitmap) {
  const unsigned RowBytes = (Bitmap.width + 7) / 8;
  std::vector<std::uint8_t> Rows(RowBytes * Bitmap.rows);
  for (unsigned Row = 0; Row < Bitmap.rows; ++Row) {
    const std::uint8_t* Source = Bitmap.buffer + static_cast<std::ptrdiff_t>(Row) * Bitmap.pitch;
    std::copy(Source, Source + RowBytes, Rows.begin() + (Bitmap.rows - 1 - Row) * RowBytes);
  }
  return Rows;
}

TGlyphBitmap RasteriseGlyph(FT_Face Face, std::int32_t Character) {
  if (FT_Load_Char(Face, static_cast<FT_ULong>(Character), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
    ShowFatalError("Unable to render the glyph of character " + std::to_string(Character));
  const FT_GlyphSlot Glyph = Face->glyph;
  TGlyphBitmap Bitmap;
  Bitmap.Width = static_cast<std::int32_t>(Glyph->bitmap.width);
  Bitmap.Rows = static_cast<std::int32_t>(Glyph->bitmap.rows);
  // The origin is the glyph's pen position: left bearing across, baseline up from the bottom row.
  Bitmap.OriginX = static_cast<float>(-Glyph->bitmap_left);
  Bitmap.OriginY = static_cast<float>(Bitmap.Rows - Glyph->bitmap_top);
  Bitmap.Advance = static_cast<float>(Glyph->advance.x) / 64.0f;
  Bitmap.Bits = BottomUpRows(Glyph->bitmap);
  return Bitmap;
}

} // namespace

std::vector<TGlyphBitmap> TSdlPlatform::RasteriseGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) {
  const TFontFile File = FindFontFile();
  FT_Library RawLibrary = nullptr;
  if (FT_Init_FreeType(&RawLibrary) != 0) ShowFatalError("Unable to initialise FreeType");
  const TLibraryPtr Library(RawLibrary);
  FT_Face RawFace = nullptr;
  if (FT_New_Face(Library.get(), File.Path.c_str(), File.FaceIndex, &RawFace) != 0)
    ShowFatalError("Unable to load the font " + File.Path);
  const TFacePtr Face(RawFace);
  // The character height (the em, without internal leading) in pixels.
  if (FT_Set_Pixel_Sizes(Face.get(), 0, static_cast<FT_UInt>(Size + 4)) != 0)
    ShowFatalError("Unable to size the font " + File.Path + " to " + std::to_string(Size + 4) + " pixels");
  std::vector<TGlyphBitmap> Glyphs;
  for (std::int32_t Character = First; Character < End; ++Character) Glyphs.push_back(RasteriseGlyph(Face.get(), Character));
  return Glyphs;
}

} // namespace quor
