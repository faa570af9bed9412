// Writing the files the tools make without ever destroying what was there before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor {

// Writes Bytes to Path; a failure is fatal. A symbolic link is written through to its target. A
// regular file there (or none) is replaced through a temporary file beside it, so that a failure
// leaves nothing behind and the old file untouched; anything else (a device, a pipe) is written
// directly, never replaced. A read-only file (no write permission for anyone, even for root) and
// the running program's own file are refused with the reason, and nothing is written.
void WriteOutputFile(const std::string& Path, const std::vector<std::uint8_t>& Bytes, bool Executable);

// Fatal, with the message writing would give, when Path cannot be written now: checked before long
// work, so that it fails at once rather than at its end. Leaves nothing behind.
void RefuseUnwritableOutput(const std::string& Path);

// Fatal when Output is the file Input is, however either is spelt (relative, through links), so
// that writing a result never replaces its source. Nothing to check when either does not exist.
void RefuseOutputOverInput(const std::string& Output, const std::string& Input);

} // namespace quor
