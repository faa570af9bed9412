// Located errors in expression code.
#include "tools/language/expression_source.h"

#include "core/project_format.h"
#include "platform/fatal_error.h"

namespace quor::tools {

// Ends the run with one message that starts with the place Locate gives for the offset; the
// instruction limit's error goes through Fail for the same form.
void TExpressionSource::Fail(std::size_t Offset, const std::string& Message) const {
  ShowFatalError(Locate(Offset) + ": " + Message);
}

void TExpressionSource::FailTooManyInstructions(std::size_t Offset) const {
  Fail(Offset, "the code compiles to more than the " + std::to_string(MaxListCount) +
                   " instructions a code list holds");
}

} // namespace quor::tools
