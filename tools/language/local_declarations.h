// Finding where decompiled code declares its local variables.
#pragma once

#include "tools/language/expression_ast.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quor::tools {

// Turns the first use of each name of Locals in Program, in source order, into the local's
// declaration. That use must store a value ("Name = value;") that does not read the name itself,
// which is how compiled declarations look. Returns the names in the order they are now declared;
// none when a local cannot be declared that way (its first use reads it).
std::optional<std::vector<std::string>> DeclareLocals(TStatement& Program, const std::set<std::string>& Locals);

} // namespace quor::tools
