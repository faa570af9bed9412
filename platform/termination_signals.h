// Ending the program on SIGINT and SIGTERM: promptly, whatever it is doing, with exit status 128 + signal.
#pragma once

#include <sys/types.h>

namespace quor {

// From now on SIGINT and SIGTERM end the program with exit status 128 + signal (SDL's own
// handlers, which only queue a quit event that a frame stuck in an endless loop never reads, stay
// out). Without an orderly termination in force the program ends at once.
void EndOnTerminationSignals();

// While one lives, a signal is only recorded, so that a loop that polls TerminationSignal() can
// close down in order (window, display mode) and return 128 + signal itself. A program that has
// not ended a second after the signal (a frame stuck in an endless loop) is ended anyway.
class TOrderlyTermination {
public:
  TOrderlyTermination();
  ~TOrderlyTermination();
  TOrderlyTermination(const TOrderlyTermination&) = delete;
  TOrderlyTermination& operator=(const TOrderlyTermination&) = delete;
};

// The signal that asked the program to end, or 0.
int TerminationSignal();

// The file at Path, then the directory (when given), are removed when a signal ends the program
// outright; none removes nothing. Both must stay valid until they are replaced.
void RemoveOnTermination(const char* Path, const char* Directory);

// Termination signals are passed on to Child (0: to nobody), a program this one waits for.
void ForwardTerminationSignals(pid_t Child);

} // namespace quor
