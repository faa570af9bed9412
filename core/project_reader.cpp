// Locating the project data in a file and reading it into a component tree.
#include "core/project_reader.h"

#include "core/project_format.h"
#include "core/quor_binary_reader.h"
#include "platform/executable_image.h"
#include "platform/pe_image.h"
#include "platform/platform.h"

namespace quor {
namespace {

// Where the appended data ends: at the end of the file, or where a signed Windows program's
// certificate table begins (signing appends it after everything else).
std::size_t AppendedDataEnd(const std::vector<std::uint8_t>& File) { return PeCertificateTable(File).value_or(File.size()); }

// Finds project data at the end of a byte buffer and turns it into a component tree. The search
// runs from the back: the last 4 bytes give the data's size and the data ends right before them,
// so 100 bytes ending in the size 60 put it at offset 36. A running program's file is searched
// only past its own image, a packed file as a whole, and a bare block is read directly.
std::unique_ptr<TQuorComponent> ReadPacked(const std::uint8_t* File, std::size_t Size) {
  if (Size < ProjectDataSizeBytes)
    ShowFatalError("Project data is damaged: " + std::to_string(Size) + " bytes cannot hold its size");
  const std::size_t Available = Size - ProjectDataSizeBytes;
  const std::uint32_t DataSize = DecodeLE32(File + Available);
  if (DataSize > Available)
    ShowFatalError("Project data is damaged: it claims " + std::to_string(DataSize) + " bytes where " +
                   std::to_string(Available) + " are");
  return ReadProjectData(File + Available - DataSize, DataSize);
}

} // namespace

std::unique_ptr<TQuorComponent> LoadProject() {
  const std::vector<std::uint8_t> File = Platform().ReadWholeFile(Platform().ExecutablePath());
  const std::size_t ImageSize = ExecutableImageSize(File);
  const std::size_t End = AppendedDataEnd(File);
  if (ImageSize >= End) return nullptr;
  // The data cannot reach into the program's own image.
  return ReadPacked(File.data() + ImageSize, End - ImageSize);
}

bool HasAppendedProject(const std::vector<std::uint8_t>& File) { return AnyExecutableImageSize(File) < AppendedDataEnd(File); }

std::unique_ptr<TQuorComponent> ReadPackedProject(const std::vector<std::uint8_t>& File) {
  return ReadPacked(File.data(), AppendedDataEnd(File));
}

std::unique_ptr<TQuorComponent> ReadProjectData(const std::uint8_t* Data, std::size_t Size) {
  TQuorInputStream MainStream(Data, Size);
  TQuorBinaryReader Reader(MainStream);
  return Reader.ReadRoot();
}

} // namespace quor
