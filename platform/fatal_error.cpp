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

// Standard error already has the text; where no box can be shown (no display, no fonts for it),
// it also says why.
void ShowInMessageBox(const char* Caption, const std::string& Text) {
  if (!MessageBoxMode) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Caption, Text.c_str(), nullptr) != 0)
    std::fprintf(stderr, "Cannot show the message box: %s\n", SDL_GetError());
}
} // namespace

void ThrowOnFatalError(bool Enabled) { ThrowMode = Enabled; }
void ShowFatalErrorsInMessageBox(bool Enabled) { MessageBoxMode = Enabled; }

void ShowErrorMessage(const std::string& Text) {
  std::fprintf(stderr, "Error: %s\n", Text.c_str());
  ShowInMessageBox("Error", Text);
}

void ShowFatalError(const std::string& Text) {
  if (ThrowMode) throw TQuorFatalError(Text);
  std::fprintf(stderr, "QUOR Error: %s\n", Text.c_str());
  std::fflush(stderr);
  ShowInMessageBox("QUOR Error", Text);
  // Exit status 1: a fatal error is a failure, never reported as success.
  std::_Exit(1);
}

} // namespace quor
