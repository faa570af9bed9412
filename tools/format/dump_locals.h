// Which variables of project data a dump writes back as local variables of their code.
#pragma once

#include "core/quor_parent_component.h"
#include "tools/language/component_names.h"
#include "tools/language/expression_decompiler.h"

#include <map>
#include <set>
#include <string>

namespace quor::tools {

struct TDumpLocals {
  std::set<const TQuorComponent*> Hidden;                         // not written as components
  std::map<const TQuorComponentList*, std::string> Sources;       // the source of each code that declares them
};

// The variables at the end of the root that only one code list uses become local variables of
// that code where reading the dump puts them back in the same places: the reader appends them
// to the root in the order of the code lists and their declarations. A variable that cannot be a
// local keeps those before it variables of the project too. Naming and Names are the dump's names.
TDumpLocals ChooseDumpLocals(TQuorParentComponent& Root, const TCodeNaming& Naming, const TComponentNames& Names);

} // namespace quor::tools
