// Test helpers: programs started from a test, their output and exit status, and temporary directories.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace quor::test {

// A program running beside the test; killed when the object goes while it still runs.
class TChildProcess {
public:
  // CommandLine[0] is searched on PATH. Environment entries ("NAME=value") are added to the
  // test's own. Standard output and error go to the files named (none: inherited).
  TChildProcess(const std::vector<std::string>& CommandLine, const std::vector<std::string>& Environment = {},
                const std::string& OutputPath = "", const std::string& ErrorsPath = "");
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // The exit status once the program has ended within TimeoutSeconds (128 + signal when a
  // signal ended it); none when it still runs then.
  std::optional<int> WaitForExit(double TimeoutSeconds);
  // The process id, for sending signals and looking into /proc.
  pid_t GetId() const { return Id; }

  // Sends Number to the program while it runs.
  void Signal(int Number) const;

private:
  pid_t Id = -1;
  std::optional<int> Status;
};

struct TProgramResult {
  int ExitStatus = -1;  // -1 when it did not end within the time allowed and was killed
  std::string Output;
  std::string Errors;
};

// Runs the program to its end, allowing it TimeoutSeconds.
TProgramResult RunProgram(const std::vector<std::string>& CommandLine, const std::vector<std::string>& Environment = {},
                          double TimeoutSeconds = 120);

// Whether an executable of that name is on PATH.
bool ProgramAvailable(const std::string& Name);

// The whole file as text (empty when it cannot be read).
std::string ReadTextFile(const std::string& Path);

// A fresh temporary directory, removed with everything in it when the object goes.
class TTemporaryDirectory {
public:
  TTemporaryDirectory();
  ~TTemporaryDirectory();
  TTemporaryDirectory(const TTemporaryDirectory&) = delete;
  TTemporaryDirectory& operator=(const TTemporaryDirectory&) = delete;
  std::string File(const std::string& Name) const { return Path + "/" + Name; }

private:
  std::string Path;
};

} // namespace quor::test
