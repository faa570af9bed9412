// The nesting bound of running command lists and its message.
#include "core/run_nesting.h"

#include "core/component_manager.h"
#include "platform/fatal_error.h"

#include <string>

namespace quor {

namespace {
// Names a level for the fatal message: its fixed Starter first, then the class of the component it
// runs, else a generic phrase.
std::string NameOf(const char* Starter, const TQuorComponent* Running) {
  if (Starter) return Starter;
  return Running ? Running->GetInfo().ClassName : "a command list";
}
} // namespace

TRunNesting::TRunNesting(const char* Starter) : Outer(Innermost), Starter(Starter) {
  // Depth counts levels already open, so the 4000th still enters and the 4001st is fatal. This
  // level has run nothing yet, so without a Starter the name comes from Outer.
  if (Depth >= MaxRunNesting) {
    const std::string Name = Starter ? Starter : Outer ? NameOf(Outer->Starter, Outer->Current) : NameOf(nullptr, nullptr);
    ShowFatalError(Name + " runs command lists nested more than " + std::to_string(MaxRunNesting) +
                   " deep: a state, spawn or removal that starts itself again?");
  }
  ++Depth;
  Innermost = this;
}

TRunNesting::~TRunNesting() {
  --Depth;
  Innermost = Outer;
}

} // namespace quor
