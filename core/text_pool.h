// Text values: immutable, shared by clones and kept until the program ends.
#pragma once

#include <string_view>

namespace quor {

// A NUL-terminated copy of Text that stays valid for the rest of the run.
const char* InternText(std::string_view Text);

} // namespace quor
