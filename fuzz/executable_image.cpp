// Fuzz target: any file's executable image (ELF or PE) lies within it, and reading its headers never leaves it.
#include "platform/executable_image.h"
#include "platform/pe_image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::vector<std::uint8_t> File(Data, Data + Size);
  if (quor::ExecutableImageSize(File) > Size || quor::AnyExecutableImageSize(File) > Size) __builtin_trap();
  if (const auto Image = quor::PeImageSize(File); Image && (*Image > Size || !quor::IsPeImage(File))) __builtin_trap();
  return 0;
}
