// Fatal errors and shutdown problems: standard error and an optional message box.
#include "platform/fatal_error.h"

#include <SDL.h>   // simple message box

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace quor {
namespace {
std::atomic<bool> ThrowMode{false};
std::atomic<bool> MessageBoxMode{false};
} // namespace

void ThrowOnFatalError(bool Enabled) { ThrowMode = Enabled; }
void ShowFatalErrorsInMessageBox(bool Enabled) { MessageBoxMode = Enabled; }

void ShowErrorMessage(const std::string& Text) {
  std::fprintf(stderr, "Error: %s\n", Text.c_str());
  if (MessageBoxMode) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", Text.c_str(), nullptr);
}

void ShowFatalError(const std::string& Text) {
  if (ThrowMode) throw TQuorFatalError(Text);
  std::fprintf(stderr, "QUOR Error: %s\n", Text.c_str());
  std::fflush(stderr);
  // Fails quietly when no display is available; standard error already has the text.
  if (MessageBoxMode) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "QUOR Error", Text.c_str(), nullptr);
  // Exit status 1: a fatal error is a failure, never reported as success.
  std::_Exit(1);
}

} // namespace quor
