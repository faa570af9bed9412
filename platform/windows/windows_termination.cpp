// Ctrl-C, Ctrl-Break and closing the console end the program the way SIGINT and SIGTERM do elsewhere.
#include "platform/termination_signals.h"
#include "platform/termination_state.h"
#include "platform/windows/win32.h"

#include <csignal>
#include <cstdio>

namespace quor {
namespace {

constexpr DWORD GraceMilliseconds = 1000;

[[noreturn]] void EndNow(int Signal) {
  if (const char* const Path = TerminationFileToRemove()) DeleteFileW(WideFromUtf8(Path).c_str());
  if (const char* const Directory = TerminationDirectoryToRemove()) RemoveDirectoryW(WideFromUtf8(Directory).c_str());
  ExitProcess(static_cast<UINT>(128 + Signal));
}

// Ctrl-C and Ctrl-Break count as an interrupt, closing the console, logging off and shutting down
// as a termination.
int SignalForEvent(DWORD Event) {
  return Event == CTRL_C_EVENT || Event == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
}

// The system runs the handler on a thread of its own.
BOOL WINAPI OnConsoleEvent(DWORD Event) {
  const int Signal = SignalForEvent(Event);
  if (!RecordTerminationSignal(Signal)) return TRUE;  // already ending; the grace runs
  if (!OrderlyTerminationInForce()) EndNow(Signal);
  // The main thread closes down in order meanwhile and ends the process itself.
  Sleep(GraceMilliseconds);
  EndNow(Signal);
}

} // namespace

void EndOnTerminationSignals() {
  // A game has no console of its own; started from one, it shares it, so that Ctrl-C and closing
  // it reach the handler, and its messages appear there unless standard error was redirected.
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    const HANDLE Errors = GetStdHandle(STD_ERROR_HANDLE);
    if (Errors == nullptr || Errors == INVALID_HANDLE_VALUE) std::freopen("CONOUT$", "w", stderr);
  }
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

// A program started from this one shares its console and gets the same events itself.
void ForwardTerminationSignals(pid_t) {}

} // namespace quor
