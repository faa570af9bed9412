// Fatal errors: the one way the engine reports a failure it cannot go on from.
#pragma once

#include <stdexcept>
#include <string>

namespace quor {

// Shows Text and ends the process with exit status 1 (or, with the throwing
// mode on, throws TQuorFatalError). Never returns.
[[noreturn]] void ShowFatalError(const std::string& Text);

// What a fatal error throws when ThrowOnFatalError(true) is in force: tools,
// tests and the fuzzer turn fatal errors into exceptions they can report.
class TQuorFatalError : public std::runtime_error {
public:
  explicit TQuorFatalError(const std::string& Text) : std::runtime_error(Text) {}
};

// Throwing mode: fatal errors throw TQuorFatalError instead of ending the process.
void ThrowOnFatalError(bool Enabled);

// A problem that does not stop the program (while the window closes): shown captioned
// "Error" like a fatal error's text, and the caller goes on.
void ShowErrorMessage(const std::string& Text);

// The player shows fatal errors in a message box as well as on standard error;
// command-line tools leave it off.
void ShowFatalErrorsInMessageBox(bool Enabled);

} // namespace quor
