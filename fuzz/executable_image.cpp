// Fuzz target: any file's executable image (ELF or PE) and a PE signature's table lie within it, and
// reading its headers never leaves it.
#include "platform/executable_image.h"
#include "platform/pe_image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::vector<std::uint8_t> File(Data, Data + Size);
  if (quor::ExecutableImageSize(File) > Size || quor::AnyExecutableImageSize(File) > Size) __builtin_trap();
  const auto Image = quor::PeImageSize(File);
  if (Image && (*Image > Size || !quor::IsPeImage(File))) __builtin_trap();
  // A signature's table lies after the image, within the file.
  if (const auto Table = quor::PeCertificateTable(File); Table && (!Image || *Table < *Image || *Table > Size)) __builtin_trap();
  return 0;
}
