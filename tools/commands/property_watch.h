// TPropertyWatch: property cells named in the text format's syntax, printed frame by frame as CSV.
#pragma once

#include "tools/language/expression_compiler.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace quor::tools {

class TPropertyWatch {
public:
  // Adds "Name.Property" or "Name.Property.Element" of a component in Names, or a bare variable
  // name; a reference that does not name a float cell is fatal.
  void Add(const std::string& Reference, const TComponentNames& Names);
  bool IsEmpty() const { return Cells.empty(); }

  // "frame,time,Ship.Position.X,..."
  void PrintHeader(std::FILE* Out) const;
  // The frame number, its time and every watched value, numbers with 9 significant digits.
  void PrintRow(std::FILE* Out, std::int32_t Frame, float Time) const;

private:
  struct TWatchedCell {
    std::string Reference;
    TPropertyRef Ref;
  };
  std::vector<TWatchedCell> Cells;
};

} // namespace quor::tools
