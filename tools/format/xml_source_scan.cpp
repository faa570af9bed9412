// Walking XML source tag by tag.
#include "tools/format/xml_source_scan.h"

#include <charconv>
#include <cstring>

namespace quor::tools {
namespace {

// Walks the source once from left to right and collects the stack of open elements and the first
// construct the format refuses. Scan dispatches on '<' and '&'; Markup steps over whole tags and
// calls Reference itself for those inside quoted values. The steps share the position At, which
// only moves forward, and a construct without its end runs to the end of the text.
bool IsNameCharacter(char C) { return C != 0 && !std::strchr(" \t\r\n/>=\"'<&", C); }

class TScanner {
public:
  // Cuts only the end off, so offsets in the result hold for the full text as well.
  TScanner(std::string_view Text, std::size_t End) : Text(Text.substr(0, std::min(End, Text.size()))) {}

  TXmlSourceScan Scan() {
    while (At < Text.size()) {
      if (Text[At] == '<')
        Markup();
      else if (Text[At] == '&')
        Reference();
      else
        ++At;
    }
    return std::move(Result);
  }

private:
  void Markup() {
    const std::size_t Start = At;
    // Tried before tags are read, since the content of these three may hold '<' and '&' that mean
    // nothing.
    if (Skip("<!--", "-->") || Skip("<![CDATA[", "]]>") || Skip("<?", "?>")) return;
    if (Text.substr(At).starts_with("<!DOCTYPE") || Text.substr(At).starts_with("<!doctype")) {
      Refuse(Start, "a DOCTYPE is not read: the format has no custom entities and no document type");
      SkipTo(">");
      return;
    }
    const bool Closing = At + 1 < Text.size() && Text[At + 1] == '/';
    At += Closing ? 2 : 1;
    const std::size_t NameStart = At;
    while (At < Text.size() && IsNameCharacter(Text[At])) ++At;
    const std::string Name(Text.substr(NameStart, At - NameStart));
    if (Closing) {
      // Pops without comparing names; a closing tag with nothing open is ignored.
      if (!Result.Open.empty()) Result.Open.pop_back();
      SkipTo(">");
      return;
    }
    // Attributes: quoted values may hold '>' and references.
    while (At < Text.size() && Text[At] != '>') {
      if (Text[At] == '"' || Text[At] == '\'') {
        const char Quote = Text[At++];
        while (At < Text.size() && Text[At] != Quote) {
          if (Text[At] == '&')
            Reference();
          else
            ++At;
        }
      }
      // Steps over the closing quote or an ordinary character. After a value whose quote is never
      // closed, At ends up one past the size, hence the upper bound in the next test.
      ++At;
    }
    // True for <a/>, but not for <a b="x/">, where a quote stands before the '>'. A tag cut off by
    // the end of the scan counts as open unless its last character is '/'.
    const bool Empty = At > 0 && At <= Text.size() && Text[At - 1] == '/';
    if (At < Text.size()) ++At;
    if (!Empty) Result.Open.push_back({Name, Start});
  }

  // &name; or &#N; or &#xH;: the five predefined entities and characters other than 0.
  void Reference() {
    const std::size_t Start = At;
    const std::size_t End = Text.find(';', At);
    At = End == std::string_view::npos ? Text.size() : End + 1;
    if (End == std::string_view::npos) return;  // the parser reports it
    const std::string_view Name = Text.substr(Start + 1, End - Start - 1);
    if (Name == "lt" || Name == "gt" || Name == "amp" || Name == "quot" || Name == "apos") return;
    if (Name.starts_with('#')) {
      const bool Hexadecimal = Name.size() > 1 && (Name[1] == 'x' || Name[1] == 'X');
      const std::string_view Digits = Name.substr(Hexadecimal ? 2 : 1);
      unsigned long Code = 1;
      const auto [Stop, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Code, Hexadecimal ? 16 : 10);
      // Refuses &#0; and &#x00; alike. Digits that do not parse completely, or overflow, are
      // passed over here.
      if (Error == std::errc() && Stop == Digits.data() + Digits.size() && Code == 0)
        Refuse(Start, "&" + std::string(Name) + "; is the character 0, which no text can hold");
      return;
    }
    Refuse(Start, "unknown entity &" + std::string(Name) +
                      ";: the format knows &lt; &gt; &amp; &quot; &apos; and character references such as &#65;");
  }

  bool Skip(std::string_view Open, std::string_view Close) {
    if (!Text.substr(At).starts_with(Open)) return false;
    At += Open.size();
    SkipTo(Close);
    return true;
  }

  void SkipTo(std::string_view Close) {
    const std::size_t Found = Text.find(Close, At);
    At = Found == std::string_view::npos ? Text.size() : Found + Close.size();
  }

  void Refuse(std::size_t Offset, std::string Message) {
    // Later problems are dropped, so the one reported is the earliest in the text.
    if (!Result.Problem) Result.Problem = TXmlSourceProblem{Offset, std::move(Message)};
  }

  std::string_view Text;
  std::size_t At = 0;
  TXmlSourceScan Result;
};

} // namespace

TXmlSourceScan ScanXmlSource(std::string_view Text, std::size_t End) { return TScanner(Text, End).Scan(); }

} // namespace quor::tools
