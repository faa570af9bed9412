// Nearest names by edit distance, with the work bounded however long the names are.
#include "tools/script/name_suggestions.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <optional>

namespace quor::tools {
namespace {

// Names longer than this get no suggestion: nobody misspells a name of that length by a few
// letters, and comparing names costs the product of their lengths.
constexpr std::size_t LongestCompared = 64;
// What a message shows of a long name: its start, then how long it is.
constexpr std::size_t LongestShown = 64;

char Lower(char C) { return static_cast<char>(std::tolower(static_cast<unsigned char>(C))); }

// Insertions, deletions, substitutions and swaps of neighbours, case ignored; none when more
// than Allowed. A row whose every entry exceeds Allowed ends the work: later rows only grow.
std::optional<std::size_t> EditDistance(std::string_view A, std::string_view B, std::size_t Allowed) {
  const std::size_t Difference = A.size() > B.size() ? A.size() - B.size() : B.size() - A.size();
  if (Difference > Allowed) return std::nullopt;
  std::vector<std::size_t> Before(B.size() + 1), Previous(B.size() + 1), Current(B.size() + 1);
  std::iota(Previous.begin(), Previous.end(), 0);
  std::size_t PreviousLeast = 0;
  for (std::size_t I = 1; I <= A.size(); ++I) {
    Current[0] = I;
    std::size_t RowLeast = Current[0];
    for (std::size_t J = 1; J <= B.size(); ++J) {
      const bool Same = Lower(A[I - 1]) == Lower(B[J - 1]);
      Current[J] = std::min({Previous[J] + 1, Current[J - 1] + 1, Previous[J - 1] + (Same ? 0 : 1)});
      if (I > 1 && J > 1 && Lower(A[I - 1]) == Lower(B[J - 2]) && Lower(A[I - 2]) == Lower(B[J - 1]))
        Current[J] = std::min(Current[J], Before[J - 2] + 1);
      RowLeast = std::min(RowLeast, Current[J]);
    }
    // A swap reaches back two rows: both must exceed the bound.
    if (RowLeast > Allowed && PreviousLeast > Allowed) return std::nullopt;
    PreviousLeast = RowLeast;
    Before = Previous;
    Previous = Current;
  }
  if (Previous[B.size()] > Allowed) return std::nullopt;
  return Previous[B.size()];
}

} // namespace

std::string NearestName(std::string_view Wrong, const std::vector<std::string>& Candidates) {
  if (Wrong.size() > LongestCompared) return "";
  const std::size_t Allowed = std::max<std::size_t>(1, Wrong.size() / 3);
  std::string Best;
  std::size_t BestDistance = Allowed + 1;
  for (const std::string& Candidate : Candidates) {
    const std::optional<std::size_t> Distance = EditDistance(Wrong, Candidate, BestDistance - 1);
    if (Distance && *Distance < BestDistance) {
      BestDistance = *Distance;
      Best = Candidate;
    }
  }
  return Best;
}

std::string DidYouMean(std::string_view Wrong, const std::vector<std::string>& Candidates) {
  const std::string Nearest = NearestName(Wrong, Candidates);
  return Nearest.empty() ? "" : "; did you mean " + Nearest + "?";
}

std::string ShownName(std::string_view Name) {
  if (Name.size() <= LongestShown) return std::string(Name);
  return std::string(Name.substr(0, LongestShown)) + "... (" + std::to_string(Name.size()) + " characters)";
}

} // namespace quor::tools
