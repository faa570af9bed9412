// Code as source the text format writes: decompiled, and kept only where it compiles back the same.
#pragma once

#include "core/quor_component_list.h"
#include "tools/language/component_names.h"
#include "tools/language/expression_decompiler.h"
#include "tools/language/local_variables.h"

#include <optional>
#include <string>

namespace quor::tools {

// The source of the code in List, owned by Owner, named as Naming says (its This becomes Owner);
// none when the list is no code or its source would not compile back to exactly the same
// instructions with Names. Locals: what the code's local variables stand for, when it has any.
std::optional<std::string> ReadableSource(TQuorComponent& Owner, const TQuorComponentList& List, TCodeNaming& Naming,
                                          const TComponentNames& Names, TKnownLocals* Locals);

} // namespace quor::tools
