// quor-font-baker: writes the default font's glyphs, as this machine's desktop backend
// rasterises them, as a C++ source that defines BakedDefaultFont().
#include "platform/fatal_error.h"
#include "platform/output_file.h"
#include "platform/platform.h"
#include "render/font.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Number(float Value) {
  char Text[32];
  const auto Result = std::to_chars(Text, Text + sizeof Text, Value);
  std::string Written(Text, Result.ptr);
  // A float literal whatever the shortest form is (to_chars may give "3" or "1e+01").
  if (Written.find_first_of(".e") == std::string::npos) Written += ".0";
  return Written + "f";
}

std::string BakedSource(const std::vector<quor::TGlyphBitmap>& Glyphs) {
  std::string Bits;
  std::string Table;
  std::size_t Offset = 0;
  for (const quor::TGlyphBitmap& Glyph : Glyphs) {
    Table += "    {" + std::to_string(Glyph.Width) + ", " + std::to_string(Glyph.Rows) + ", " + Number(Glyph.OriginX) +
             ", " + Number(Glyph.OriginY) + ", " + Number(Glyph.Advance) + ", " + std::to_string(Offset) + "},\n";
    for (const std::uint8_t Byte : Glyph.Bits) {
      Bits += std::to_string(Byte) + (++Offset % 24 == 0 ? ",\n" : ",");
    }
  }
  return "// The default font's glyphs, written by quor-font-baker at build time: do not edit.\n"
         "#include \"platform/baked_font/baked_font.h\"\n\n"
         "namespace quor {\nnamespace {\n\n"
         "constexpr std::uint8_t Bits[] = {\n" + Bits + "0};\n\n"
         "constexpr TBakedGlyph Glyphs[] = {\n" + Table + "};\n\n"
         "} // namespace\n\n"
         "const TBakedFont& BakedDefaultFont() {\n"
         "  static constexpr TBakedFont Font{" + std::to_string(quor::TFont::RasterSize) + ", " +
         std::to_string(quor::TFont::FirstCode) + ", Glyphs, Bits};\n"
         "  return Font;\n}\n\n} // namespace quor\n";
}

} // namespace

int main(int ArgumentCount, char** Arguments) {
  if (ArgumentCount != 2) {
    std::fputs("usage: quor-font-baker OUT.cpp\n", stderr);
    return 2;
  }
  using quor::TFont;
  const std::vector<quor::TGlyphBitmap> Glyphs =
      quor::Platform().RasteriseGlyphs(TFont::RasterSize, TFont::FirstCode, TFont::FirstCode + TFont::DrawnGlyphCount);
  const std::string Source = BakedSource(Glyphs);
  quor::WriteOutputFile(Arguments[1], std::vector<std::uint8_t>(Source.begin(), Source.end()), false);
  return 0;
}
