// The default font's glyphs from GDI: a bold sans-serif font rasterised one bit a pixel.
#include "platform/windows/windows_platform.h"

#include "platform/fatal_error.h"

namespace quor {
namespace {

// GDI's rows run top down, each padded to four bytes; a glyph bitmap's rows run bottom up,
// padded to whole bytes.
std::vector<std::uint8_t> BottomUpRows(const std::vector<std::uint8_t>& Gdi, std::int32_t Width, std::int32_t Rows) {
  const std::size_t RowBytes = static_cast<std::size_t>(Width + 7) / 8;
  const std::size_t GdiRowBytes = (RowBytes + 3) / 4 * 4;
  std::vector<std::uint8_t> Bits(RowBytes * static_cast<std::size_t>(Rows));
  for (std::size_t Row = 0; Row < static_cast<std::size_t>(Rows); ++Row)
    std::copy_n(Gdi.begin() + static_cast<std::ptrdiff_t>(Row * GdiRowBytes), RowBytes,
                Bits.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(Rows) - 1 - Row) * RowBytes));
  return Bits;
}

TGlyphBitmap RasteriseGlyph(HDC DeviceContext, std::int32_t Character) {
  constexpr MAT2 Identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  GLYPHMETRICS Metrics{};
  const DWORD Size = GetGlyphOutlineW(DeviceContext, static_cast<UINT>(Character), GGO_BITMAP, &Metrics, 0, nullptr, &Identity);
  if (Size == GDI_ERROR) ShowFatalError("Unable to render the glyph of character " + std::to_string(Character));
  std::vector<std::uint8_t> Gdi(Size);
  if (Size > 0 && GetGlyphOutlineW(DeviceContext, static_cast<UINT>(Character), GGO_BITMAP, &Metrics, Size, Gdi.data(),
                                   &Identity) == GDI_ERROR)
    ShowFatalError("Unable to render the glyph of character " + std::to_string(Character));
  TGlyphBitmap Glyph;
  // A blank glyph (the space) still reports a one-pixel box: it has no rows.
  if (Size > 0) {
    Glyph.Width = static_cast<std::int32_t>(Metrics.gmBlackBoxX);
    Glyph.Rows = static_cast<std::int32_t>(Metrics.gmBlackBoxY);
    Glyph.Bits = BottomUpRows(Gdi, Glyph.Width, Glyph.Rows);
  }
  Glyph.OriginX = static_cast<float>(-Metrics.gmptGlyphOrigin.x);
  Glyph.OriginY = static_cast<float>(Glyph.Rows - Metrics.gmptGlyphOrigin.y);
  Glyph.Advance = static_cast<float>(Metrics.gmCellIncX);
  return Glyph;
}

} // namespace

std::vector<TGlyphBitmap> TWindowsPlatform::RasteriseGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) {
  const HDC DeviceContext = CreateCompatibleDC(nullptr);
  // A negative height asks for the character height in pixels rather than the cell height.
  const HFONT Font = CreateFontW(-(Size + 4), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Verdana");
  if (!DeviceContext || !Font) ShowFatalError("Unable to find a font for Verdana:bold");
  const HGDIOBJ Previous = SelectObject(DeviceContext, Font);
  std::vector<TGlyphBitmap> Glyphs;
  for (std::int32_t Character = First; Character < End; ++Character) Glyphs.push_back(RasteriseGlyph(DeviceContext, Character));
  SelectObject(DeviceContext, Previous);
  DeleteObject(Font);
  DeleteDC(DeviceContext);
  return Glyphs;
}

} // namespace quor
