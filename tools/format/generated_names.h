// Names for the components of a tree read from project data, which keeps none: what dump writes.
#pragma once

#include "tools/language/expression_compiler.h"

namespace quor::tools {

// Every component that a reference (or expression code) names gets its element name and a
// number counting from 1 per element name, in tree order: Model1, Model2, Mesh1.
TComponentNames GenerateReferencedNames(TQuorComponent& Root);

} // namespace quor::tools
