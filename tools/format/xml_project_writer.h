// Writing a component tree in the XML text project format.
#pragma once

#include "core/quor_component.h"

#include <string>

namespace quor::tools {

// The text of the tree under Root (a TQuorParentComponent). Only values that differ from the class
// defaults are written; components that references name get generated names (Model1, Mesh2, ...).
// Expression code is written in the expression language where it reads back as the same code,
// and as its code components otherwise, so that the text always builds back to the same data.
std::string WriteTextProject(TQuorComponent& Root);

} // namespace quor::tools
