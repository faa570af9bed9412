// Nearest names by edit distance.
#include "tools/script/name_suggestions.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace quor::tools {
namespace {

char Lower(char C) { return static_cast<char>(std::tolower(static_cast<unsigned char>(C))); }

// Insertions, deletions, substitutions and swaps of neighbours, case ignored.
std::size_t EditDistance(std::string_view A, std::string_view B) {
  std::vector<std::size_t> Before(B.size() + 1), Previous(B.size() + 1), Current(B.size() + 1);
  std::iota(Previous.begin(), Previous.end(), 0);
  for (std::size_t I = 1; I <= A.size(); ++I) {
    Current[0] = I;
    for (std::size_t J = 1; J <= B.size(); ++J) {
      const bool Same = Lower(A[I - 1]) == Lower(B[J - 1]);
      Current[J] = std::min({Previous[J] + 1, Current[J - 1] + 1, Previous[J - 1] + (Same ? 0 : 1)});
      if (I > 1 && J > 1 && Lower(A[I - 1]) == Lower(B[J - 2]) && Lower(A[I - 2]) == Lower(B[J - 1]))
        Current[J] = std::min(Current[J], Before[J - 2] + 1);
    }
    Before = Previous;
    Previous = Current;
  }
  return Previous[B.size()];
}

} // namespace

std::string NearestName(std::string_view Wrong, const std::vector<std::string>& Candidates) {
  const std::size_t Allowed = std::max<std::size_t>(1, Wrong.size() / 3);
  std::string Best;
  std::size_t BestDistance = Allowed + 1;
  for (const std::string& Candidate : Candidates) {
    const std::size_t Distance = EditDistance(Wrong, Candidate);
    if (Distance < BestDistance) {
      BestDistance = Distance;
      Best = Candidate;
    }
  }
  return Best;
}

std::string DidYouMean(std::string_view Wrong, const std::vector<std::string>& Candidates) {
  const std::string Nearest = NearestName(Wrong, Candidates);
  return Nearest.empty() ? "" : "; did you mean " + Nearest + "?";
}

} // namespace quor::tools
