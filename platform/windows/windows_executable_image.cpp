// Extent of the running program's own kind of image on Windows: a PE image.
#include "platform/executable_image.h"

#include "platform/pe_image.h"

namespace quor {

std::size_t ExecutableImageSize(const std::vector<std::uint8_t>& File) { return PeImageSize(File).value_or(File.size()); }

} // namespace quor
