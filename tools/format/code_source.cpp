// Decompiling code and proving that its source compiles back.
#include "tools/format/code_source.h"

#include "platform/fatal_error.h"
#include "tools/language/code_components.h"
#include "tools/language/expression_compiler.h"

namespace quor::tools {

std::optional<std::string> ReadableSource(TQuorComponent& Owner, const TQuorComponentList& List, TCodeNaming& Naming,
                                          const TComponentNames& Names, TKnownLocals* Locals) {
  const auto Code = ReadCodeComponents(List);
  if (!Code) return std::nullopt;
  Naming.This = &Owner;
  auto Source = DecompileExpression(*Code, Naming);
  if (!Source) return std::nullopt;
  while (!Source->empty() && Source->back() == '\n') Source->pop_back();
  try {
    // The callback gives the same place for every position, as this text has no file of its own.
    const TExpressionSource Check{*Source, [](std::size_t) { return std::string("decompiled code"); }};
    if (CompileExpression(Check, Names, &Owner, Locals) == *Code) return Source;
  } catch (const TQuorFatalError&) {
    // Not readable after all: written as components.
  }
  return std::nullopt;
}

} // namespace quor::tools
