// The reference of every registered class and its properties, generated from the registry.
#pragma once

#include "core/quor_component.h"

#include <string>

namespace quor::tools {

enum class TReferenceStyle { PlainText, Markdown };

// Every class in id order with its id, element name and properties (index, name, type, default,
// runtime-only, and the class a reference or list accepts).
std::string ClassReference(TReferenceStyle Style);

// The documentation of a property of Fresh's class in one line: meaning, unit, range and the names
// of its values (in backticks for Markdown); empty when it has none.
std::string Documentation(const TQuorProperty& Property, const TQuorComponent& Fresh, bool Markdown);

// The same reference for an editor's completion and help, as JSON: {"classes": [{"element",
// "properties": [{"name", "type", "doc", "accepts": [element names], "values": [names]}]}],
// "keys": [key names]}. Lists name every element they accept; a KeyPress's Keys offers the key
// names in brackets as its values.
std::string ClassReferenceJson();

} // namespace quor::tools
