// The extent of a Windows executable: where data appended to a Windows player begins.
#include "platform/executable_image.h"
#include "platform/pe_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace quor {
namespace {

// Where a section's data lies in the file, in bytes; its address in memory plays no part here.
struct TSection {
  std::uint32_t RawOffset, RawSize;
};

// Zero means that the table is absent. The cases fill this by position, so the order of the fields
// matters. The default file is longer than most images described in it, which leaves padding that
// must not be counted.
struct TPeLayout {
  std::vector<TSection> Sections;
  std::uint32_t SymbolTable = 0, Symbols = 0, StringsSize = 0;
  std::uint32_t CertificateOffset = 0, CertificateSize = 0;
  std::uint32_t FileSize = 0x1000;
};

// Writes the lowest byte first, as PE files store numbers: 0x5A4D becomes 4D 5A, the letters "MZ".
// There is no bounds check, so the caller must keep Offset + Bytes within the file.
void Put(std::vector<std::uint8_t>& File, std::size_t Offset, std::uint64_t Value, int Bytes) {
  for (int I = 0; I < Bytes; ++I) File[Offset + static_cast<std::size_t>(I)] = static_cast<std::uint8_t>(Value >> (8 * I));
}

// A 64-bit PE image with the layout's sections and trailing tables, padded with zeros to FileSize.
std::vector<std::uint8_t> MakePeImage(const TPeLayout& Layout) {
  std::vector<std::uint8_t> File(Layout.FileSize);
  // The section table starts at 0x58 + 240 = 0x148 and takes 40 bytes per section. Four sections
  // fit before the headers end at 0x200; a fifth would run into the section data.
  constexpr std::size_t Signature = 0x40, Header = Signature + 4, Optional = Header + 20, OptionalSize = 240;
  Put(File, 0, 0x5A4D, 2);
  Put(File, 0x3C, Signature, 4);
  Put(File, Signature, 0x4550, 4);
  Put(File, Header + 2, Layout.Sections.size(), 2);
  Put(File, Header + 8, Layout.SymbolTable, 4);
  Put(File, Header + 12, Layout.Symbols, 4);
  Put(File, Header + 16, OptionalSize, 2);
  Put(File, Optional, 0x20B, 2);
  Put(File, Optional + 60, 0x200, 4);  // headers, rounded up to the file alignment
  Put(File, Optional + 108, 16, 4);    // data directories
  // Directory entries take 8 bytes each from offset 112 on, and the certificate's is number 4.
  // Sixteen of them fill the optional header exactly: 112 + 16 * 8 = 240.
  Put(File, Optional + 112 + 4 * 8, Layout.CertificateOffset, 4);
  Put(File, Optional + 112 + 4 * 8 + 4, Layout.CertificateSize, 4);
  for (std::size_t I = 0; I < Layout.Sections.size(); ++I) {
    const std::size_t Section = Optional + OptionalSize + 40 * I;
    Put(File, Section + 16, Layout.Sections[I].RawSize, 4);
    Put(File, Section + 20, Layout.Sections[I].RawOffset, 4);
  }
  const std::size_t Strings = Layout.SymbolTable + 18 * std::size_t{Layout.Symbols};
  // Without a symbol table, Strings would be 0 and the write would destroy the "MZ" at the start.
  // The second condition lets a layout name a table beyond the file's end without writing there.
  if (Layout.SymbolTable && Strings + 4 <= File.size()) Put(File, Strings, Layout.StringsSize, 4);
  return File;
}

// The end is the largest offset plus size, whatever the order: 0x600 + 0x200 beats 0x200 + 0x400.
// Symbols take 18 bytes each, so ten of them at 0x400 put the strings at 0x4B4 and the end at
// 0x4F4.
TEST(PeImage, EndsAtTheFurthestSectionOrTable) {
  const struct {
    const char* Name;
    TPeLayout Layout;
    std::size_t End;
    std::optional<std::size_t> Certificate;
  } Cases[] = {
      {"headers only", {{}}, 0x200},
      {"sections, the last not the furthest", {{{0x600, 0x200}, {0x200, 0x400}}}, 0x800},
      {"an empty section points anywhere", {{{0x200, 0x200}, {0xF00, 0}}}, 0x400},
      {"symbols and their strings", {{{0x200, 0x200}}, 0x400, 10, 0x40}, 0x400 + 180 + 0x40},
      // Signing appends it after everything, data appended to the image too: it is no part of the image.
      {"a certificate after everything", {{{0x200, 0x200}}, 0, 0, 0, 0x800, 0x100}, 0x400, 0x800},
      {"a certificate right after the image", {{{0x200, 0x200}}, 0, 0, 0, 0x400, 0x10}, 0x400, 0x400},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::vector<std::uint8_t> File = MakePeImage(Case.Layout);
    ASSERT_TRUE(IsPeImage(File));
    EXPECT_EQ(PeImageSize(File), Case.End);
    EXPECT_EQ(PeCertificateTable(File), Case.Certificate);
    // What a game appends after the image stays outside it.
    File.resize(File.size() + 100, 0xAB);
    EXPECT_EQ(AnyExecutableImageSize(File), Case.End);
  }
}

// Each layout breaks one bound: 0x800 + 0x1000 and 0xF00 + 0x200 pass the file's 0x1000 bytes, ten
// symbols from 0xFF0 do too, and a certificate at 0x300 starts before the section ends at 0x400.
TEST(PeImage, DamagedOrForeignFilesAreNoImage) {
  TPeLayout BeyondTheEnd{{{0x800, 0x1000}}};
  TPeLayout StringsBeyondTheEnd{{{0x200, 0x200}}, 0xFF0, 10};
  TPeLayout CertificateBeyondTheEnd{{{0x200, 0x200}}, 0, 0, 0, 0xF00, 0x200};
  TPeLayout CertificateInsideTheImage{{{0x200, 0x200}}, 0, 0, 0, 0x300, 0x10};
  std::vector<std::uint8_t> WrongSignature = MakePeImage({});
  WrongSignature[0x41] = 'X';
  std::vector<std::uint8_t> StubPointsOutside = MakePeImage({});
  // This is the highest byte of the signature's offset, which turns 0x40 into 0x7F000040.
  StubPointsOutside[0x3F] = 0x7F;
  const std::vector<std::uint8_t> Files[] = {
      MakePeImage(BeyondTheEnd), MakePeImage(StringsBeyondTheEnd), MakePeImage(CertificateBeyondTheEnd),
      MakePeImage(CertificateInsideTheImage), WrongSignature, StubPointsOutside,
      {'M', 'Z'}, {0x7F, 'E', 'L', 'F'}, {},
  };
  for (const std::vector<std::uint8_t>& File : Files) {
    EXPECT_EQ(PeImageSize(File), std::nullopt);
    EXPECT_EQ(PeCertificateTable(File), std::nullopt);
    // Nothing is taken for appended data.
    EXPECT_EQ(AnyExecutableImageSize(File), File.size());
  }
}

} // namespace
} // namespace quor
