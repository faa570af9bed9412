// The options of a headless run that quor render and the Windows player's test mode share.
#pragma once

#include "app/headless_run.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::tools {

// A whole number of at least Minimum (wider than the count, so that "one after the largest
// frame" stays representable); anything else is fatal, naming What.
std::int32_t ParseCount(std::string_view Text, const std::string& What, std::int64_t Minimum);
// --dt: a positive number of seconds that stays positive as a float.
double ParseStep(std::string_view Text);
// --key FROM[-TO]:KEY
TKeyHold ParseKeyHold(std::string_view Text);
// --mouse FRAME:X,Y
TMouseMove ParseMouseMove(std::string_view Text);
// An option's file name, which must not be empty.
const std::string& ParseFileName(const std::string& Text, const std::string& Option);

} // namespace quor::tools
