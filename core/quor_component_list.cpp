// Ownership and running of component lists.
#include "core/quor_component_list.h"

#include "core/command.h"
#include "core/quor_component.h"
#include "core/reach_watch.h"
#include "core/run_nesting.h"

namespace quor {

// Detaching the last item is a pop, not a search from the front, so freeing a list is linear.
TQuorComponentList::~TQuorComponentList() {
  while (GetCount() > 0) {
    TQuorComponent* Component = Pop();
    Component->OwnerList = nullptr;
    delete Component;
  }
}

void TQuorComponentList::AddComponent(TQuorComponent* Component) {
  Add(Component);
  Component->OwnerList = this;
}

void TQuorComponentList::RemoveComponent(TQuorComponent* Component) {
  Component->OwnerList = nullptr;
  Remove(Component);
}

void TQuorComponentList::UpdateAll() {
  for (std::int32_t I = 0; I < GetCount(); ++I) Get(I)->Update();
}

void TQuorComponentList::ExecuteAll() {
  TRunNesting Level;
  const std::int32_t Count = GetCount();
  for (std::int32_t I = 0; I < Count; ++I) {
    TQuorComponent* Item = Get(I);
    Level.Running(Item);
    TReachWatch::NoteRunning(*Item);
    if (TCommand* Command = Item->AsCommand())
      Command->Execute();
    else
      Item->Update();
  }
}

} // namespace quor
