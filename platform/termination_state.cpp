// The termination state in lock-free atomics, written by handlers that may run on any thread.
#include "platform/termination_signals.h"
#include "platform/termination_state.h"

#include <atomic>

namespace quor {
namespace {

// 0 means that no signal has come; no real signal has that number.
std::atomic<int> Received{0};
// A count rather than a flag, so that scopes may overlap and the last one to end lifts the
// protection.
std::atomic<int> OrderlyScopes{0};
std::atomic<const char*> FileToRemove{nullptr};
std::atomic<const char*> DirectoryToRemove{nullptr};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<const char*>::is_always_lock_free);

} // namespace

bool RecordTerminationSignal(int Signal) {
  int None = 0;
  // Swaps only from 0, so the first signal stays recorded and decides the exit status. A later one
  // gets false, and the handler then leaves the running grace alone.
  return Received.compare_exchange_strong(None, Signal);
}

bool OrderlyTerminationInForce() { return OrderlyScopes.load() > 0; }
const char* TerminationFileToRemove() { return FileToRemove.load(); }
const char* TerminationDirectoryToRemove() { return DirectoryToRemove.load(); }

TOrderlyTermination::TOrderlyTermination() { ++OrderlyScopes; }
TOrderlyTermination::~TOrderlyTermination() { --OrderlyScopes; }

int TerminationSignal() { return Received.load(); }

void RemoveOnTermination(const char* Path, const char* Directory) {
  FileToRemove = Path;
  DirectoryToRemove = Directory;
}

} // namespace quor
