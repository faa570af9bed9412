// Binary PPM pictures: a short text header, then the RGB bytes row by row from the top.
#include "tools/programs/player/windows/ppm_file.h"

#include "platform/output_file.h"

namespace quor::tools {

void WritePpmFile(const std::string& Path, const TRgbImage& Image) {
  const std::string Header = "P6\n" + std::to_string(Image.Width) + " " + std::to_string(Image.Height) + "\n255\n";
  std::vector<std::uint8_t> Bytes(Header.begin(), Header.end());
  Bytes.insert(Bytes.end(), Image.Pixels.begin(), Image.Pixels.end());
  WriteOutputFile(Path, Bytes, false);
}

} // namespace quor::tools
