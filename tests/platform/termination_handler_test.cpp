// The termination-signal handler, run inside the test's own process: it leaves errno as it was.
#include "platform/termination_signals.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace quor {
namespace {

int ExitStatusOf(pid_t Child) {
  int Status = 0;
  if (waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status)) return -1;
  return WEXITSTATUS(Status);
}

TEST(TerminationHandler, LeavesTheInterruptedCodesErrnoAsItWas) {
  // A process id that no longer names a process, so that passing the signal on fails (ESRCH).
  const pid_t Gone = fork();
  if (Gone == 0) _exit(0);
  ASSERT_EQ(ExitStatusOf(Gone), 0);
  const pid_t Probe = fork();
  if (Probe == 0) {
    EndOnTerminationSignals();
    const TOrderlyTermination Orderly;  // the handler records the signal and returns
    ForwardTerminationSignals(Gone);
    errno = EDOM;
    raise(SIGTERM);
    _exit(errno == EDOM && TerminationSignal() == SIGTERM ? 0 : 1);
  }
  EXPECT_EQ(ExitStatusOf(Probe), 0);
}

} // namespace
} // namespace quor
