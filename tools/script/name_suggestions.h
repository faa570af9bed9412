// "did you mean ...?": the known name nearest to a misspelt one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor::tools {

// The candidate nearest to Wrong by edit distance, ignoring case, when it is near enough to be
// what was meant (a few edits, fewer for short names); empty otherwise.
std::string NearestName(std::string_view Wrong, const std::vector<std::string>& Candidates);

// "; did you mean Model?" for the nearest candidate, or empty.
std::string DidYouMean(std::string_view Wrong, const std::vector<std::string>& Candidates);

} // namespace quor::tools
