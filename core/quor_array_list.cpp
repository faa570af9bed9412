// The shared failure of every list index check.
#include "core/quor_array_list.h"

#include <string>

namespace quor {

void FailBadIndex() { ShowFatalError("QuorArrayList bad index"); }

void FailBadIndex(const char* Reading) { ShowFatalError(std::string("QuorArrayList bad index (reading ") + Reading + ")"); }

} // namespace quor
