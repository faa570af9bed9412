// quor-player: runs the project appended to its own executable file.
#include "core/component_manager.h"
#include "core/project_reader.h"
#include "core/quor_parent_component.h"
#include "platform/fatal_error.h"

#include <cstdio>

namespace {

// Loads the project and accepts it only if the root has an application among its direct children;
// one nested deeper is not found. Without a project it prints a hint and returns 1.
bool HoldsApplication(quor::TQuorComponent& Root) {
  const auto* Parent = dynamic_cast<quor::TQuorParentComponent*>(&Root);
  if (!Parent) return false;
  for (const quor::TQuorComponent* Child : Parent->Children)
    if (Child->GetInfo().ClassName == "TQuorApplication") return true;
  return false;
}

} // namespace

int main() {
  // Comes before loading, so that a fatal error in LoadProject already follows this setting.
  quor::ShowFatalErrorsInMessageBox(true);
  const std::unique_ptr<quor::TQuorComponent> Root = quor::LoadProject();
  if (!Root) {
    std::fprintf(stderr, "This Quor player has no game inside. Make one with: quor build GAME.xml -o GAME\n");
    return 1;
  }
  if (!HoldsApplication(*Root)) quor::ShowFatalError("The project has no application");
  return 0;
}
