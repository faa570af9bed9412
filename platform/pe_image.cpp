// Extent of a PE image: the furthest byte any of its headers, sections or symbols reaches, and where
// a signature's certificate table begins.
#include "platform/pe_image.h"

#include <algorithm>

namespace quor {
namespace {

// Finds where a PE image ends inside a byte vector, so bytes beyond that point can be told apart
// from the image. SignatureOffset follows the stub to the signature, and PeImageSize walks the
// headers from there, raising one running maximum for each part that occupies file bytes. Fields
// are read through TPeReader, which yields nothing outside the file; a missing required field
// makes the result empty.
constexpr std::uint64_t StubSignatureOffset = 0x3C;
constexpr std::uint64_t FileHeaderSize = 20;
constexpr std::uint64_t SectionHeaderSize = 40;
constexpr std::uint64_t SymbolSize = 18;
constexpr std::uint16_t Pe32Magic = 0x10B;
constexpr std::uint16_t Pe32PlusMagic = 0x20B;
constexpr std::uint32_t CertificateDirectory = 4;

// Little-endian reads that say when they would leave the file.
class TPeReader {
public:
  explicit TPeReader(const std::vector<std::uint8_t>& File) : File(File) {}

  std::optional<std::uint64_t> Read(std::uint64_t Offset, int Bytes) const {
    // Subtracting from the file size, after checking Offset against it, keeps a huge Offset from
    // wrapping the sum and passing.
    if (Offset > File.size() || static_cast<std::uint64_t>(Bytes) > File.size() - Offset) return std::nullopt;
    std::uint64_t Value = 0;
    // Starts at the highest byte: 4D 5A gives 0x5A first, then 0x5A4D.
    for (int I = Bytes - 1; I >= 0; --I) Value = Value << 8 | File[Offset + static_cast<std::uint64_t>(I)];
    return Value;
  }

private:
  const std::vector<std::uint8_t>& File;
};

// Where the "PE\0\0" signature lies, when the stub points at one.
std::optional<std::uint64_t> SignatureOffset(const TPeReader& Reader) {
  // A failed read is an empty optional, which equals no value, so a file that is too short ends
  // here too.
  if (Reader.Read(0, 2) != std::optional<std::uint64_t>(0x5A4D)) return std::nullopt;  // "MZ"
  const auto Offset = Reader.Read(StubSignatureOffset, 4);
  if (!Offset || Reader.Read(*Offset, 4) != std::optional<std::uint64_t>(0x00004550)) return std::nullopt;  // "PE\0\0"
  return Offset;
}

// The image proper, and the certificate table when the image is signed (offset and size 0 when not).
struct TPeExtent {
  std::uint64_t ImageEnd = 0;
  std::uint64_t CertificateOffset = 0, CertificateSize = 0;
};

std::optional<TPeExtent> ReadPeExtent(const std::vector<std::uint8_t>& File) {
  const TPeReader Reader(File);
  const auto Signature = SignatureOffset(Reader);
  if (!Signature) return std::nullopt;
  const std::uint64_t Header = *Signature + 4;
  const auto Sections = Reader.Read(Header + 2, 2);
  const auto SymbolTable = Reader.Read(Header + 8, 4);
  const auto Symbols = Reader.Read(Header + 12, 4);
  const auto OptionalSize = Reader.Read(Header + 16, 2);
  if (!Sections || !SymbolTable || !Symbols || !OptionalSize) return std::nullopt;
  const std::uint64_t Optional = Header + FileHeaderSize;
  const auto Magic = Reader.Read(Optional, 2);
  if (Magic != std::optional<std::uint64_t>(Pe32Magic) && Magic != std::optional<std::uint64_t>(Pe32PlusMagic))
    return std::nullopt;
  const auto HeadersSize = Reader.Read(Optional + 60, 4);
  const std::uint64_t SectionTable = Optional + *OptionalSize;
  const std::uint64_t SectionTableEnd = SectionTable + *Sections * SectionHeaderSize;
  if (!HeadersSize || SectionTableEnd > File.size()) return std::nullopt;
  TPeExtent Extent;
  std::uint64_t& End = Extent.ImageEnd;
  End = std::max(*HeadersSize, SectionTableEnd);
  for (std::uint64_t I = 0; I < *Sections; ++I) {
    const std::uint64_t Section = SectionTable + I * SectionHeaderSize;
    const auto RawSize = Reader.Read(Section + 16, 4);
    const auto RawOffset = Reader.Read(Section + 20, 4);
    if (*RawSize > 0) End = std::max(End, *RawOffset + *RawSize);
  }
  if (*SymbolTable > 0) {
    // The string table follows the symbols; its first four bytes hold its size, themselves included.
    const std::uint64_t Strings = *SymbolTable + *Symbols * SymbolSize;
    const auto StringsSize = Reader.Read(Strings, 4);
    if (!StringsSize) return std::nullopt;
    End = std::max(End, Strings + std::max<std::uint64_t>(*StringsSize, 4));
  }
  if (End > File.size()) return std::nullopt;
  // The data directories follow the fields that differ between PE32 and PE32+.
  const std::uint64_t Directories = Optional + (*Magic == Pe32PlusMagic ? 112 : 96);
  const auto DirectoryCount = Reader.Read(Directories - 4, 4);
  if (DirectoryCount && *DirectoryCount > CertificateDirectory) {
    const auto CertificateOffset = Reader.Read(Directories + CertificateDirectory * 8, 4);
    const auto CertificateSize = Reader.Read(Directories + CertificateDirectory * 8 + 4, 4);
    if (CertificateOffset && CertificateSize && *CertificateSize > 0) {
      // Signing appends the table after everything else, appended data included.
      if (*CertificateOffset < End || *CertificateOffset + *CertificateSize > File.size()) return std::nullopt;
      Extent.CertificateOffset = *CertificateOffset;
      Extent.CertificateSize = *CertificateSize;
    }
  }
  return Extent;
}

} // namespace

bool IsPeImage(const std::vector<std::uint8_t>& File) { return SignatureOffset(TPeReader(File)).has_value(); }

std::optional<std::size_t> PeImageSize(const std::vector<std::uint8_t>& File) {
  const auto Extent = ReadPeExtent(File);
  if (!Extent) return std::nullopt;
  return static_cast<std::size_t>(Extent->ImageEnd);
}

std::optional<std::size_t> PeCertificateTable(const std::vector<std::uint8_t>& File) {
  const auto Extent = ReadPeExtent(File);
  if (!Extent || Extent->CertificateSize == 0) return std::nullopt;
  return static_cast<std::size_t>(Extent->CertificateOffset);
}

} // namespace quor
