// Reading the XML text project format into a component tree.
#pragma once

#include "tools/format/source_file.h"
#include "tools/format/text_project.h"

namespace quor::tools {

// Builds the tree the text describes: elements are components of the registered classes,
// attributes their properties, expression properties are compiled. Every error is fatal and
// carries file:line:column.
TTextProject ReadTextProject(const TSourceFile& Source);

} // namespace quor::tools
