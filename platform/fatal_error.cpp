// Fatal errors and shutdown problems: standard error and an optional message box.
#include "platform/fatal_error.h"

#include <SDL.h>   // simple message box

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
  // Fails quietly when no display is available; standard error already has the text.
  if (MessageBoxMode) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "QUOR Error", Text, nullptr);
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
  if (MessageBoxMode) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", Text.c_str(), nullptr);
}

void ShowFatalError(const std::string& Text) {
  if (ThrowMode && EndProcessScopes == 0 && std::uncaught_exceptions() == 0) throw TQuorFatalError(Text);
  EndProcess(Text.c_str());
}

void FailOutOfMemory() { EndProcess("Out of memory"); }

} // namespace quor
