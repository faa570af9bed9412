// Expression code as components: the machine's instructions stored in a code list, and back.
#pragma once

#include "core/quor_component_list.h"
#include "tools/language/code_instruction.h"

#include <optional>

namespace quor::tools {

// Appends one code component per instruction to List.
void AppendCodeComponents(const TCode& Code, TQuorComponentList& List);

// The instructions of a code list; none when it holds a component that is not an instruction.
std::optional<TCode> ReadCodeComponents(const TQuorComponentList& List);

} // namespace quor::tools
