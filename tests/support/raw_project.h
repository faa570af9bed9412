// Test helper: project data assembled byte by byte, independent of the writer.
#pragma once

#include "core/project_format.h"

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace quor::test {

// Builds a project block by hand: chained calls append to the main stream or to the value stream
// of one property type, and Block joins them. The layout is the main bytes, the value streams in
// type order, then a footer with one 16-bit size per type. Nothing compares the values with what
// the main bytes announce, so the caller keeps them in step.
struct TRawProject {
  std::vector<std::uint8_t> Main;
  std::array<std::vector<std::uint8_t>, PropTypeCount> Values;
  // Footer entries of the types without a value stream; the reader ignores them.
  std::array<std::uint16_t, PropTypeCount> IgnoredFooterSizes{};

  TRawProject& Bytes(std::initializer_list<std::uint8_t> MainBytes) {
    Main.insert(Main.end(), MainBytes);
    return *this;
  }
  TRawProject& Value(TPropertyType Type, std::initializer_list<std::uint8_t> ValueBytes) {
    Values[Type].insert(Values[Type].end(), ValueBytes);
    return *this;
  }
  TRawProject& Int32(TPropertyType Type, std::int32_t Number) {
    // The cast keeps the two's complement bits, so -2 is passed on as 0xFFFFFFFE.
    AppendLE32(Values[Type], static_cast<std::uint32_t>(Number));
    return *this;
  }
  TRawProject& Float(TPropertyType Type, float Number) {
    AppendLE32(Values[Type], std::bit_cast<std::uint32_t>(Number));
    return *this;
  }
  TRawProject& Text(std::string_view Characters) {
    // The length takes one byte, so Characters may be at most 255 long.
    Values[PropString].push_back(static_cast<std::uint8_t>(Characters.size()));
    Values[PropString].insert(Values[PropString].end(), Characters.begin(), Characters.end());
    return *this;
  }

  std::vector<std::uint8_t> Block() const {
    std::vector<std::uint8_t> Data = Main;
    std::vector<std::uint8_t> Footer;
    for (int Type = 0; Type < PropTypeCount; ++Type) {
      Data.insert(Data.end(), Values[Type].begin(), Values[Type].end());
      const bool Stored = HasValueStream(static_cast<TPropertyType>(Type));
      // A size has 16 bits, so a stream must stay below 65536 bytes. Types without a value stream
      // get an entry too, which keeps the later entries at their places.
      AppendLE16(Footer, Stored ? static_cast<std::uint16_t>(Values[Type].size()) : IgnoredFooterSizes[Type]);
    }
    Data.insert(Data.end(), Footer.begin(), Footer.end());
    return Data;
  }
};

} // namespace quor::test
