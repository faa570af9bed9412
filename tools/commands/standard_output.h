// Standard output of the quor commands: a write that fails (a full disk, say) is an error, never a
// silent success with a short file.
#pragma once

#include <cstdio>
#include <string_view>

namespace quor::tools {

// Fatal when a write to Out has failed; called right after the write, so that the reason is known.
void CheckWritten(std::FILE* Out);

// Writes Text to standard output, checked.
void WriteStandardOutput(std::string_view Text);

// Flushes standard output; fatal when that or any earlier write to it failed.
void FlushStandardOutput();

} // namespace quor::tools
