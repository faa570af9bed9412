// A light scan of XML source: the elements open at a point, and what the format refuses that an XML
// parser would read silently (zero characters, custom entities, a DOCTYPE).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::tools {

struct TOpenTag {
  std::string Name;
  std::size_t Offset;  // of the '<'
};

struct TXmlSourceProblem {
  std::size_t Offset;
  std::string Message;
};

struct TXmlSourceScan {
  std::vector<TOpenTag> Open;                // elements open at the end of the scan, outermost first
  std::optional<TXmlSourceProblem> Problem;  // the first refused construct, when there is one
};

// Scans Text up to End (clamped to its size). Comments, CDATA sections, processing instructions and
// quoted attribute values are stepped over as XML reads them.
TXmlSourceScan ScanXmlSource(std::string_view Text, std::size_t End);

} // namespace quor::tools
