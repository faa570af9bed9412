// Extent of an ELF image: the furthest byte any of its headers, segments or sections reaches.
#include "platform/executable_image.h"

#include "platform/pe_image.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace quor {
namespace {

// The furthest end Offset + Count * EntrySize within Size; none when the table lies outside.
std::optional<std::uint64_t> TableEnd(std::uint64_t Offset, std::uint64_t Count, std::uint64_t EntrySize,
                                      std::size_t Size) {
  // Testing Offset first keeps Size - Offset from wrapping, and dividing avoids a product that
  // could overflow. With Size 100, Offset 64 and EntrySize 56, 36 / 56 is 0, so even one entry is
  // refused.
  if (Offset > Size || EntrySize == 0 || Count > (Size - Offset) / EntrySize) return std::nullopt;
  return Offset + Count * EntrySize;
}

template <typename T>
T ReadAt(const std::vector<std::uint8_t>& File, std::uint64_t Offset) {
  // Copied rather than cast, since Offset may not be aligned for T. The caller must have checked
  // that sizeof(T) bytes lie there.
  T Value;
  std::memcpy(&Value, File.data() + Offset, sizeof(T));
  return Value;
}

} // namespace

std::size_t ExecutableImageSize(const std::vector<std::uint8_t>& File) {
  const std::size_t Size = File.size();
  if (Size < sizeof(Elf64_Ehdr) || std::memcmp(File.data(), ELFMAG, SELFMAG) != 0 || File[EI_CLASS] != ELFCLASS64)
    return Size;
  const auto Header = ReadAt<Elf64_Ehdr>(File, 0);
  const auto Programs = TableEnd(Header.e_phoff, Header.e_phnum, sizeof(Elf64_Phdr), Size);
  const auto Sections = TableEnd(Header.e_shoff, Header.e_shnum, sizeof(Elf64_Shdr), Size);
  // Entry sizes matter only for tables with entries: an absent table with offset and count 0
  // passes and ends at 0.
  if (!Programs || !Sections || (Header.e_phnum > 0 && Header.e_phentsize != sizeof(Elf64_Phdr)) ||
      (Header.e_shnum > 0 && Header.e_shentsize != sizeof(Elf64_Shdr)))
    return Size;
  std::uint64_t End = std::max<std::uint64_t>({sizeof(Elf64_Ehdr), *Programs, *Sections});
  for (std::uint64_t I = 0; I < Header.e_phnum; ++I) {
    const auto Segment = ReadAt<Elf64_Phdr>(File, Header.e_phoff + I * sizeof(Elf64_Phdr));
    End = std::max(End, Segment.p_offset + Segment.p_filesz);
  }
  for (std::uint64_t I = 0; I < Header.e_shnum; ++I) {
    const auto Section = ReadAt<Elf64_Shdr>(File, Header.e_shoff + I * sizeof(Elf64_Shdr));
    // SHT_NOBITS sections such as .bss have a size in memory but no bytes in the file.
    if (Section.sh_type != SHT_NOBITS) End = std::max(End, Section.sh_offset + Section.sh_size);
  }
  // Headers may claim more than the file holds, so the result is capped at Size.
  return static_cast<std::size_t>(std::min<std::uint64_t>(End, Size));
}

std::size_t AnyExecutableImageSize(const std::vector<std::uint8_t>& File) {
  // value_or evaluates its argument even for a PE file; a file that is neither format yields its
  // full size.
  return PeImageSize(File).value_or(ExecutableImageSize(File));
}

} // namespace quor
