// Extent of the running program's own kind of image on Windows: a PE image.
#include "platform/executable_image.h"

#include "platform/pe_image.h"

namespace quor {

std::size_t ExecutableImageSize(const std::vector<std::uint8_t>& File) { return PeImageSize(File).value_or(File.size()); }

// The tools, which read Linux players too, do not run on Windows.
std::size_t AnyExecutableImageSize(const std::vector<std::uint8_t>& File) { return ExecutableImageSize(File); }

} // namespace quor
