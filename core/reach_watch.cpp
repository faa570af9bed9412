// Recording the reach of the lists that run while a watch is open.
#include "core/reach_watch.h"

#include "core/quor_component.h"

namespace quor {

TReachWatch::TReachWatch() : Outer(Open) { Open = this; }

TReachWatch::~TReachWatch() {
  Open = Outer;
  if (!Outer) return;
  Outer->Unbounded = Outer->Unbounded || Unbounded;
  Outer->Touched.insert(Outer->Touched.end(), Touched.begin(), Touched.end());
}

void TReachWatch::NoteRunning(const TQuorComponent& Item) {
  if (Open && !Item.KeepsToCurrentModel()) Open->Unbounded = true;
}

void TReachWatch::Reset() {
  Unbounded = false;
  Touched.clear();
}

} // namespace quor
