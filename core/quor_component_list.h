// TQuorComponentList: the list that owns a component's children and runs them.
#pragma once

#include "core/list_cache.h"
#include "core/quor_array_list.h"
#include "core/quor_component.h"

#include <memory>

namespace quor {

class TQuorComponentList : public TQuorArrayList<TQuorComponent> {
public:
  TQuorComponentList() { ReferenceOnly = true; }
  // Destroys the components from the last to the first.
  ~TQuorComponentList() override;

  // Appends Component and makes this list its owner.
  void AddComponent(TQuorComponent* Component);
  // Detaches Component (its owner becomes none) without freeing it.
  void RemoveComponent(TQuorComponent* Component);
  // Update of each component, first to last.
  void UpdateAll();
  // Runs the list once: Execute of each command, Update of every other component.
  // Components appended during the walk are not run; the count is taken first.
  void ExecuteAll();

  // Change of a component directly in the list: it revises the list, as adding or removing one does.
  void NoteItemChanged() { Revise(); }

  // Set when a property of a component directly in the list is set.
  bool Changed = false;
  // What a subsystem derived from the items (a code list's translation); it checks GetRevision.
  mutable std::unique_ptr<TListCache> Cache;
};

} // namespace quor
