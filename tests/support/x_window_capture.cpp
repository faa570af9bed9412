// Reading xwd's window dumps: a big-endian header, a colour map, then the pixel rows.
#include "tests/support/x_window_capture.h"

#include "tests/support/child_process.h"

#include <cstdint>

namespace quor::test {
namespace {

// Positions of the header fields used here, in 32-bit words.
enum TXwdField {
  HeaderSize = 0,
  PixmapFormat = 2,
  PixmapWidth = 4,
  PixmapHeight = 5,
  ByteOrder = 7,
  BitsPerPixel = 11,
  BytesPerLine = 12,
  RedMask = 14,
  GreenMask = 15,
  BlueMask = 16,
  ColourCount = 19,
  FieldCount = 25,
};
constexpr std::uint32_t ZPixmap = 2, LeastSignificantFirst = 0;
// Bytes of one colour map entry; the map is skipped, not read.
constexpr std::size_t ColourEntrySize = 12;

// Joins four bytes, highest first, whatever the machine's own order: 00 00 03 20 gives 800. The
// caller must know that the dump is long enough.
std::uint32_t Field(const std::string& Dump, TXwdField Index) {
  const auto* Bytes = reinterpret_cast<const std::uint8_t*>(Dump.data()) + 4 * Index;
  return std::uint32_t{Bytes[0]} << 24 | std::uint32_t{Bytes[1]} << 16 | std::uint32_t{Bytes[2]} << 8 | Bytes[3];
}

} // namespace

std::optional<TRgbImage> CaptureXWindow(const std::string& Window, const std::vector<std::string>& Environment) {
  if (!ProgramAvailable("xwd")) return std::nullopt;
  const TProgramResult Result = RunProgram({"xwd", "-id", Window, "-silent"}, Environment, 60);
  const std::string& Dump = Result.Output;
  // The fixed fields take 4 x 25 = 100 bytes, which must be there before Field reads any.
  if (Result.ExitStatus != 0 || Dump.size() < 4 * FieldCount) return std::nullopt;
  // Together these conditions place blue in the first byte of a pixel, green in the second and red
  // in the third, as the copying loop expects.
  if (Field(Dump, PixmapFormat) != ZPixmap || Field(Dump, BitsPerPixel) != 32 ||
      Field(Dump, ByteOrder) != LeastSignificantFirst || Field(Dump, RedMask) != 0xFF0000 ||
      Field(Dump, GreenMask) != 0xFF00 || Field(Dump, BlueMask) != 0xFF)
    return std::nullopt;
  TRgbImage Picture;
  Picture.Width = static_cast<std::int32_t>(Field(Dump, PixmapWidth));
  Picture.Height = static_cast<std::int32_t>(Field(Dump, PixmapHeight));
  const std::size_t RowBytes = Field(Dump, BytesPerLine);
  // The header size comes from the dump because the window's name follows the fixed fields. With a
  // 110-byte header and 256 colours the pixels start at 110 + 12 x 256 = 3182.
  const std::size_t Start = Field(Dump, HeaderSize) + ColourEntrySize * Field(Dump, ColourCount);
  // Rows may be longer than their pixels but not shorter, and the last must end inside the dump,
  // because the loop below reads through a plain pointer.
  if (RowBytes < 4 * static_cast<std::size_t>(Picture.Width) || Dump.size() < Start + RowBytes * Picture.Height)
    return std::nullopt;
  Picture.Pixels.reserve(3 * static_cast<std::size_t>(Picture.Width) * Picture.Height);
  for (std::int32_t Y = 0; Y < Picture.Height; ++Y) {
    // Stepping by RowBytes passes over any padding at the end of a row.
    const char* Row = Dump.data() + Start + RowBytes * Y;
    // Each pixel is blue, green, red and one unused byte.
    for (std::int32_t X = 0; X < Picture.Width; ++X)
      for (const int Channel : {2, 1, 0}) Picture.Pixels.push_back(static_cast<std::uint8_t>(Row[4 * X + Channel]));
  }
  return Picture;
}

} // namespace quor::test
