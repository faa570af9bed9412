// Fatal errors and shutdown problems: standard error and an optional message box.
#include "platform/fatal_error.h"

#include "platform/platform.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace quor {
namespace {
std::atomic<bool> ThrowMode{false};
std::atomic<bool> MessageBoxMode{false};
std::atomic<int> EndProcessScopes{0};

// Standard error already has the text; where a box fails (no fonts for it, a display that does
// not answer), it also says why. Without a display none is tried.
void ShowInMessageBox(const char* Caption, const char* Text) {
  if (!MessageBoxMode || !Platform().CanShowMessageBox()) return;
  const std::string Failure = Platform().ShowMessageBox(Caption, Text);
  if (!Failure.empty()) std::fprintf(stderr, "Cannot show the message box: %s\n", Failure.c_str());
}

// Set while memory is plentiful, so that printing it later allocates nothing.
std::string& FatalErrorPrefix() {
  static std::string Prefix = "QUOR Error: ";
  return Prefix;
}

[[noreturn]] void EndProcess(const char* Text) {
  std::fputs(FatalErrorPrefix().c_str(), stderr);
  std::fputs(Text, stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  ShowInMessageBox("QUOR Error", Text);
  // Exit status 1: a fatal error is a failure, never reported as success.
  std::_Exit(1);
}
} // namespace

void ThrowOnFatalError(bool Enabled) { ThrowMode = Enabled; }
void ShowFatalErrorsInMessageBox(bool Enabled) { MessageBoxMode = Enabled; }
void SetFatalErrorPrefix(const std::string& Prefix) { FatalErrorPrefix() = Prefix; }

TFatalErrorsEndProcess::TFatalErrorsEndProcess() { ++EndProcessScopes; }
TFatalErrorsEndProcess::~TFatalErrorsEndProcess() { --EndProcessScopes; }

void ShowErrorMessage(const std::string& Text) {
  std::fprintf(stderr, "Error: %s\n", Text.c_str());
  ShowInMessageBox("Error", Text.c_str());
}

void ShowFatalError(const std::string& Text) {
#if __cpp_exceptions
  if (ThrowMode && EndProcessScopes == 0 && std::uncaught_exceptions() == 0) throw TQuorFatalError(Text);
#endif
  EndProcess(Text.c_str());
}

void FailOutOfMemory() { EndProcess("Out of memory"); }

} // namespace quor
