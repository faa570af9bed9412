// Fatal errors: the one way the engine reports a failure it cannot go on from.
#pragma once

#include <stdexcept>
#include <string>

namespace quor {

// Shows Text and ends the process with exit status 1 (or, with the throwing
// mode on, throws TQuorFatalError). Never returns.
[[noreturn]] void ShowFatalError(const std::string& Text);

// Out of memory: the message and exit status 1 at once, in every mode. Nothing is unwound (the
// destructors on the way would need memory too) and nothing is allocated.
[[noreturn]] void FailOutOfMemory();

// How a fatal error that ends the process begins its line on standard error: "QUOR Error: " unless
// set (the quor tool names its command).
void SetFatalErrorPrefix(const std::string& Prefix);

// While one exists, fatal errors end the process even in throwing mode: for code that runs in a
// destructor, which cannot pass an exception on. Fatal errors while an exception already unwinds
// the stack end the process in any case.
class TFatalErrorsEndProcess {
public:
  TFatalErrorsEndProcess();
  ~TFatalErrorsEndProcess();
  TFatalErrorsEndProcess(const TFatalErrorsEndProcess&) = delete;
  TFatalErrorsEndProcess& operator=(const TFatalErrorsEndProcess&) = delete;
};

// What a fatal error throws when ThrowOnFatalError(true) is in force: tools,
// tests and the fuzzer turn fatal errors into exceptions they can report.
class TQuorFatalError : public std::runtime_error {
public:
  explicit TQuorFatalError(const std::string& Text) : std::runtime_error(Text) {}
};

// Throwing mode: fatal errors throw TQuorFatalError instead of ending the process. Code built
// without exceptions (the player) ends the process in every mode.
void ThrowOnFatalError(bool Enabled);

// A problem that does not stop the program (while the window closes): shown captioned
// "Error" like a fatal error's text, and the caller goes on.
void ShowErrorMessage(const std::string& Text);

// The player shows fatal errors in a message box as well as on standard error;
// command-line tools leave it off.
void ShowFatalErrorsInMessageBox(bool Enabled);

} // namespace quor
