// SIGINT and SIGTERM handlers that end the program, and the grace an orderly loop gets.
#include "platform/termination_signals.h"

#include "platform/termination_state.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace quor {
namespace {

constexpr unsigned GraceSeconds = 1;

// Written by the handlers, which may run on any thread: lock-free atomics only.
std::atomic<pid_t> Child{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

// Async-signal-safe calls only from here on.
[[noreturn]] void EndNow(int Signal) {
  if (const char* const Path = TerminationFileToRemove()) unlink(Path);
  if (const char* const Directory = TerminationDirectoryToRemove()) rmdir(Directory);
  _exit(128 + Signal);
}

void OnTerminationSignal(int Signal) {
  // The interrupted code may be about to read errno, which kill sets when the child is gone.
  const int InterruptedErrno = errno;
  if (const pid_t Waited = Child.load()) kill(Waited, Signal);
  if (RecordTerminationSignal(Signal)) {  // else already ending; the grace runs
    if (!OrderlyTerminationInForce()) EndNow(Signal);
    alarm(GraceSeconds);
  }
  errno = InterruptedErrno;
}

void OnGraceOver(int) { EndNow(TerminationSignal()); }

void Install(int Signal, void (*Handler)(int)) {
  struct sigaction Action = {};
  Action.sa_handler = Handler;
  Action.sa_flags = SA_RESTART;
  sigemptyset(&Action.sa_mask);
  sigaction(Signal, &Action, nullptr);
}

} // namespace

void EndOnTerminationSignals() {
  Install(SIGINT, OnTerminationSignal);
  Install(SIGTERM, OnTerminationSignal);
  Install(SIGALRM, OnGraceOver);
}

void ForwardTerminationSignals(pid_t Waited) { Child = Waited; }

} // namespace quor
