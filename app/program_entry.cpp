// Finding and adopting the project's application.
#include "app/program_entry.h"

#include "core/project_reader.h"
#include "core/quor_parent_component.h"
#include "platform/command_line.h"
#include "platform/fatal_error.h"
#include "platform/termination_signals.h"

#include <new>

namespace quor {
namespace {
// Deliberately never freed at exit: the tree's components outlive every other object.
TQuorComponent* ProjectRoot = nullptr;

constexpr const char* NoApplication =
    "The project has no application: its root must hold a TQuorApplication among its children";
} // namespace

TQuorComponent* GetProjectRoot() { return ProjectRoot; }

TQuorApplication* FindApplication(TQuorComponent& Root) {
  // A root of any other class has no Children to search. Only direct children are looked at, so an
  // application nested deeper is not found.
  auto* const Parent = dynamic_cast<TQuorParentComponent*>(&Root);
  if (!Parent) return nullptr;
  for (TQuorComponent* Child : Parent->Children)
    if (auto* const Application = dynamic_cast<TQuorApplication*>(Child)) return Application;
  return nullptr;
}

TQuorApplication* LoadApplication() {
  // The old tree is freed before the next is read, so pointers into it, an earlier application
  // included, are invalid from here on.
  delete ProjectRoot;
  ProjectRoot = LoadProject().release();
  TQuorApplication* const Application = ProjectRoot ? FindApplication(*ProjectRoot) : nullptr;
  // Also runs with none, so that a failed load leaves no freed application registered as the
  // running one.
  SetAppInstance(Application);
  return Application;
}

std::unique_ptr<TQuorApplication> AdoptProject(std::unique_ptr<TQuorComponent> Root) {
  // Root must not be null. The search comes before the old tree is deleted and the new one is
  // kept.
  TQuorApplication* const Application = FindApplication(*Root);
  if (!Application) ShowFatalError(NoApplication);
  delete ProjectRoot;
  ProjectRoot = Root.release();
  SetAppInstance(Application);
  // The caller now owns the application, although it still hangs in the tree that ProjectRoot
  // keeps.
  return std::unique_ptr<TQuorApplication>(Application);
}

std::string NoGameInsideMessage(const char* BuildCommand) {
  return std::string("This Quor player has no game inside. Make one with: ") + BuildCommand;
}

int RunPlayer(int ArgumentCount, const char* const* Arguments, const char* BuildCommand) {
  EndOnTerminationSignals();
  // Must come before Run, which looks up its "f" and "s" flags in these arguments.
  SetCommandLineArguments(ArgumentCount, Arguments);
  ShowFatalErrorsInMessageBox(true);
  // Project data can ask for more memory than there is (a huge bitmap): end with a message, not an abort.
  std::set_new_handler(FailOutOfMemory);
  const std::unique_ptr<TQuorApplication> Application(LoadApplication());
  // Tested before the application, since a missing root also means no application and would
  // otherwise get the wrong message.
  if (!GetProjectRoot()) ShowFatalError(NoGameInsideMessage(BuildCommand));
  if (!Application) ShowFatalError(NoApplication);
  Application->Run();
  Application->Terminate();
  const int Signal = TerminationSignal();
  // A run ended by signal 15 returns 143, an ordinary end 0.
  return Signal ? 128 + Signal : 0;
}

} // namespace quor
