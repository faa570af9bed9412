// TTextProject: a component tree read from the text format, with the names given to its components.
#pragma once

#include "core/quor_component.h"
#include "tools/language/expression_compiler.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::tools {

struct TTextProject {
  std::unique_ptr<TQuorComponent> Root;  // a TQuorParentComponent
  TComponentNames Names;
  // "file:line:column: warning: ..." for what is valid but known to misbehave at run time.
  std::vector<std::string> Warnings;
};

} // namespace quor::tools
