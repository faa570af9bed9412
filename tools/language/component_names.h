// TComponentNames: the components of a project by their names, and the names that fit a use.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quor {
class TQuorComponent;
}

namespace quor::tools {

// Components by their Name in the project.
using TComponentNames = std::map<std::string, TQuorComponent*, std::less<>>;

// The names of the components for which Fits holds, for suggesting one where a name is unknown.
std::vector<std::string> NamesWhere(const TComponentNames& Names, const std::function<bool(const TQuorComponent&)>& Fits);

} // namespace quor::tools
