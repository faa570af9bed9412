// The reference of every registered class and its properties, generated from the registry.
#pragma once

#include <string>

namespace quor::tools {

enum class TReferenceStyle { PlainText, Markdown };

// Every class in id order with its id, element name and properties (index, name, type, default,
// runtime-only, and the class a reference or list accepts).
std::string ClassReference(TReferenceStyle Style);

} // namespace quor::tools
