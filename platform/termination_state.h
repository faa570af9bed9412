// What the termination handlers share with the program: the signal that asked it to end, whether an
// orderly close is under way, and what to remove when it ends outright.
#pragma once

namespace quor {

// Records Signal as the one that asked the program to end; false when one already had.
// Lock-free, for signal handlers and handler threads.
bool RecordTerminationSignal(int Signal);
// Whether some TOrderlyTermination lives.
bool OrderlyTerminationInForce();
// What RemoveOnTermination named (none: nothing).
const char* TerminationFileToRemove();
const char* TerminationDirectoryToRemove();

} // namespace quor
