// Finding and adopting the project's application.
#include "app/program_entry.h"

#include "core/quor_parent_component.h"
#include "platform/fatal_error.h"

namespace quor {
namespace {
// Deliberately never freed at exit: the tree's components outlive every other object.
TQuorComponent* ProjectRoot = nullptr;
} // namespace

TQuorComponent* GetProjectRoot() { return ProjectRoot; }

TQuorApplication* FindApplication(TQuorComponent& Root) {
  auto* const Parent = dynamic_cast<TQuorParentComponent*>(&Root);
  if (!Parent) return nullptr;
  for (TQuorComponent* Child : Parent->Children)
    if (auto* const Application = dynamic_cast<TQuorApplication*>(Child)) return Application;
  return nullptr;
}

std::unique_ptr<TQuorApplication> AdoptProject(std::unique_ptr<TQuorComponent> Root) {
  TQuorApplication* const Application = FindApplication(*Root);
  if (!Application)
    ShowFatalError("The project has no application: its root must hold a TQuorApplication among its children");
  delete ProjectRoot;
  ProjectRoot = Root.release();
  SetAppInstance(Application);
  return std::unique_ptr<TQuorApplication>(Application);
}

} // namespace quor
