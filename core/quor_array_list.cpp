// The shared failure of every list index check.
#include "core/quor_array_list.h"

namespace quor {

void FailBadIndex() { ShowFatalError("QuorArrayList bad index"); }

} // namespace quor
