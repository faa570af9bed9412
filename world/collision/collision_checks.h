// TCollisionChecks: the declared pairs of categories, tested every frame after the models move.
#pragma once

#include "world/collision/collision_sweep.h"

#include <cstdint>

namespace quor {

class TModels;

struct TCollisionCheck {
  std::int32_t Cat1 = 0;
  std::int32_t Cat2 = 0;
  std::uint8_t Action = 0;
};

// How a check finds the pairs in contact. Both give the same contacts in the same order.
enum class TPairSearch {
  AllPairs,     // every pair, in list order
  SortedSweep,  // a snapshot of the second category sorted by left edge, kept up to date after responses
};

class TCollisionChecks {
public:
  explicit TCollisionChecks(TModels& Models) : Models(Models) {}

  // Checks are never removed: declaring a pair twice tests it twice each frame.
  void AddCheck(std::int32_t Cat1, std::int32_t Cat2, std::uint8_t Action);
  // Every check in the order added. Within one category each unordered pair is tested once; between
  // two, each (A, B) with A from Cat1. A's Active is read once per A, B's at its test.
  void CheckCollisions();

  std::int32_t GetCheckCount() const { return Checks.GetCount(); }
  TPairSearch PairSearch = TPairSearch::SortedSweep;

private:
  void WalkSorted(const TModelList& First, const TModelList& Second, std::uint8_t Action);

  TQuorArrayList<TCollisionCheck> Checks;
  TModels& Models;
  TCollisionSweep Sweep;
};

// The running application's collision checks, or none before an application exists.
TCollisionChecks* GetCollisionChecks();
void SetCollisionChecks(TCollisionChecks* Checks);

} // namespace quor
