// The Windows player's test mode: fixed steps in a hidden window, the last frame and the sound written to files.
#pragma once

#include <string>
#include <vector>

namespace quor::tools {

// Whether the player's arguments (the program's path first) ask for a test run.
bool IsTestRun(const std::vector<std::string>& Arguments);

// GAME.exe --frames N [--dt D] [--out FILE.ppm] [--audio FILE.wav] [--key SPEC]... [--mouse SPEC]...:
// runs the appended project as quor render does, ignoring the real keyboard and mouse. Returns 0;
// a fatal error prints its message and ends the process with 1, without a message box.
int RunTest(const std::vector<std::string>& Arguments);

} // namespace quor::tools
