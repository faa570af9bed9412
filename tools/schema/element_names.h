// Element names of the text project format: a class's name without its leading T and a following Quor.
#pragma once

#include <string>
#include <vector>

namespace quor {
struct TQuorComponentInfo;
}

namespace quor::tools {

// "TModel" -> "Model", "TQuorApplication" -> "Application".
std::string ElementNameOf(const std::string& ClassName);
// The element names of every registered class, in class-id order.
std::vector<std::string> AllElementNames();
// The registered class written as that element, or none.
const TQuorComponentInfo* FindClassByElementName(const std::string& ElementName);

} // namespace quor::tools
