// Watching property cells during a run.
#include "tools/commands/property_watch.h"

#include "core/quor_component.h"
#include "platform/fatal_error.h"
#include "tools/script/name_suggestions.h"
#include "tools/schema/property_path.h"
#include "tools/commands/standard_output.h"

#include <cstring>

namespace quor::tools {

// Resolves references to float cells once, before the run, and then prints their current values as
// one CSV row per frame. Add turns a bare Score into Score.Value and ends the program on a
// reference it cannot resolve. Cells keeps the order of the Add calls, which is the column order
// of both PrintHeader and PrintRow, so adding must be finished before the header is printed. The
// stored references lead into the components, which must outlive the printing.
void TPropertyWatch::Add(const std::string& Reference, const TComponentNames& Names) {
  // A bare name watches a variable's or constant's Value, as it reads in expressions.
  const auto Path = Reference.find('.') == std::string::npos ? SplitPropertyPath(Reference + ".Value")
                                                              : SplitPropertyPath(Reference);
  if (!Path) ShowFatalError("--watch " + Reference + ": expected Name.Property or Name.Property.Element");
  const auto Found = Names.find(Path->Component);
  if (Found == Names.end())
    ShowFatalError("--watch " + ShownName(Reference) + ": no component is named '" + ShownName(Path->Component) + "'" +
                   DidYouMean(Path->Component, NamesWhere(Names, [](const TQuorComponent&) { return true; })));
  TPropertyRef Ref;
  if (const auto Error = ResolvePropertyElement(*Found->second, Path->Property, Path->Element, Ref))
    ShowFatalError("--watch " + Reference + ": " + *Error);
  if (PropertyFloatCells(Ref.Property->PropertyType) == 0)
    ShowFatalError("--watch " + Reference + ": expected a property holding floats");
  Cells.push_back({Reference, Ref});
}

void TPropertyWatch::PrintHeader(std::FILE* Out) const {
  std::fputs("frame,time", Out);
  // The heading is the reference as given: a bare Score stays Score, although its cell is
  // Score.Value.
  for (const TWatchedCell& Cell : Cells) std::fprintf(Out, ",%s", Cell.Reference.c_str());
  std::fputc('\n', Out);
}

void TPropertyWatch::PrintRow(std::FILE* Out, std::int32_t Frame, float Time) const {
  // Nine significant digits identify a float exactly, so 0.1f prints as 0.100000001.
  std::fprintf(Out, "%d,%.9g", Frame, static_cast<double>(Time));
  for (const TWatchedCell& Cell : Cells) {
    float Value = 0;
    std::memcpy(&Value, Cell.Ref.Component->GetPropertyAddress(*Cell.Ref.Property, Cell.Ref.Index), sizeof Value);
    std::fprintf(Out, ",%.9g", static_cast<double>(Value));
  }
  std::fputc('\n', Out);
  CheckWritten(Out);  // a long run stops at the first failed row
}

} // namespace quor::tools
