// Ctrl-C, Ctrl-Break and closing the console end the program the way SIGINT and SIGTERM do elsewhere.
#include "platform/termination_signals.h"
#include "platform/windows/win32.h"

#include <atomic>
#include <csignal>

namespace quor {
namespace {

constexpr DWORD GraceMilliseconds = 1000;

// Written by the handler, which the system runs on a thread of its own.
std::atomic<int> Received{0};
std::atomic<int> OrderlyScopes{0};
std::atomic<const char*> FileToRemove{nullptr};
std::atomic<const char*> DirectoryToRemove{nullptr};

[[noreturn]] void EndNow(int Signal) {
  if (const char* const Path = FileToRemove.load()) DeleteFileW(WideFromUtf8(Path).c_str());
  if (const char* const Directory = DirectoryToRemove.load()) RemoveDirectoryW(WideFromUtf8(Directory).c_str());
  ExitProcess(static_cast<UINT>(128 + Signal));
}

// Ctrl-C and Ctrl-Break count as an interrupt, closing the console, logging off and shutting down
// as a termination.
int SignalForEvent(DWORD Event) {
  return Event == CTRL_C_EVENT || Event == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
}

BOOL WINAPI OnConsoleEvent(DWORD Event) {
  const int Signal = SignalForEvent(Event);
  int None = 0;
  if (!Received.compare_exchange_strong(None, Signal)) return TRUE;  // already ending; the grace runs
  if (OrderlyScopes.load() == 0) EndNow(Signal);
  // The main thread closes down in order meanwhile and ends the process itself.
  Sleep(GraceMilliseconds);
  EndNow(Signal);
}

} // namespace

void EndOnTerminationSignals() { SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

TOrderlyTermination::TOrderlyTermination() { ++OrderlyScopes; }
TOrderlyTermination::~TOrderlyTermination() { --OrderlyScopes; }

int TerminationSignal() { return Received.load(); }

void RemoveOnTermination(const char* Path, const char* Directory) {
  FileToRemove = Path;
  DirectoryToRemove = Directory;
}

// A program started from this one shares its console and gets the same events itself.
void ForwardTerminationSignals(pid_t) {}

} // namespace quor
