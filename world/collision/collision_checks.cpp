// The per-frame collision pass over the declared checks.
#include "world/collision/collision_checks.h"

#include "core/reach_watch.h"
#include "world/collision/collision_pair.h"
#include "world/collision/collision_rect.h"
#include "world/models.h"

namespace quor {
namespace {

TCollisionChecks* RunningChecks = nullptr;

// Tests A against the active models at indices From to To - 1 of List.
void TestRange(TModel& A, const TModelList& List, std::int32_t From, std::int32_t To, std::uint8_t Action) {
  for (std::int32_t K = From; K < To; ++K) {
    TModel& B = *List.Get(K);
    if (B.Active) TestPair(A, B, Action);
  }
}

void WalkAllPairs(const TModelList& First, const TModelList& Second, std::uint8_t Action) {
  const std::int32_t Count = First.GetCount();
  for (std::int32_t J = 0; J < Count; ++J) {
    TModel& A = *First.Get(J);
    if (!A.Active) continue;
    TestRange(A, Second, &First == &Second ? J + 1 : 0, Second.GetCount(), Action);
  }
}

} // namespace

TCollisionChecks* GetCollisionChecks() { return RunningChecks; }
void SetCollisionChecks(TCollisionChecks* Checks) { RunningChecks = Checks; }

void TCollisionChecks::AddCheck(std::int32_t Cat1, std::int32_t Cat2, std::uint8_t Action) {
  Checks.Add(new TCollisionCheck{Cat1, Cat2, Action});
}

void TCollisionChecks::CheckCollisions() {
  const std::int32_t Count = Checks.GetCount();
  for (std::int32_t Index = 0; Index < Count; ++Index) {
    const TCollisionCheck Check = *Checks.Get(Index);
    const TModelList& First = Models.GetCategory(Check.Cat1, "TCollisionDefine.Cat1");
    const TModelList& Second = Models.GetCategory(Check.Cat2, "TCollisionDefine.Cat2");
    if (PairSearch == TPairSearch::AllPairs)
      WalkAllPairs(First, Second, Check.Action);
    else
      WalkSorted(First, Second, Check.Action);
  }
}

// The all-pairs walk, with each A's next contact found through the sweep. Finding a contact has no
// side effects; its response may change any model, so the sweep is brought up to date after it:
// for the models the response's lists touched (A and B among them, as each list runs with its model
// current) when every command in them keeps to the current model, fully when something else ran,
// for A alone when only StopModel moved it.
void TCollisionChecks::WalkSorted(const TModelList& First, const TModelList& Second, std::uint8_t Action) {
  if (!HasResponse(Action)) return;  // the tests would change nothing
  TReachWatch Watch;
  bool Built = false;
  const std::int32_t Count = First.GetCount();
  for (std::int32_t J = 0; J < Count; ++J) {
    TModel& A = *First.Get(J);
    if (!A.Active) continue;
    const std::int32_t SecondCount = Second.GetCount();
    if (!Built) {
      Sweep.Build(Second);
      Built = true;
    }
    std::int32_t From = &First == &Second ? J + 1 : 0;
    for (;;) {
      const std::int32_t Contact = Sweep.FirstContact(GetCollisionRect(A), From, SecondCount);
      if (Contact < 0) break;
      TModel& B = *Second.Get(Contact);
      const bool ListsRun = A.OnCollision.GetCount() > 0 || (Action == CollisionNotifyBoth && B.OnCollision.GetCount() > 0);
      Watch.Reset();
      TestPair(A, B, Action);
      if (ListsRun && Watch.IsUnbounded()) {
        Sweep.Revalidate(Second);
      } else if (ListsRun) {
        Sweep.TakeAppended(Second);
        for (const TQuorComponent* Touched : Watch.GetTouched()) Sweep.Refresh(static_cast<const TModel&>(*Touched));
      } else if (Action == CollisionStopFirst) {
        Sweep.Refresh(A);
      }
      From = Contact + 1;
    }
  }
}

} // namespace quor
