// "did you mean ...?": the known name nearest to a misspelt one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor::tools {

// The candidate nearest to Wrong by edit distance, ignoring case, when it is near enough to be
// what was meant (a few edits, fewer for short names); empty otherwise, and for a name longer
// than 64 characters. The work grows with the names' lengths times the edits allowed, never
// with the product of their lengths.
std::string NearestName(std::string_view Wrong, const std::vector<std::string>& Candidates);

// "; did you mean Model?" for the nearest candidate, or empty.
std::string DidYouMean(std::string_view Wrong, const std::vector<std::string>& Candidates);

// Name as a message shows it: whole up to 64 characters, longer ones cut there with their length
// after them, so that a hostile file's megabyte of name does not fill the terminal.
std::string ShownName(std::string_view Name);

} // namespace quor::tools
