// Located errors in expression code.
#include "tools/language/expression_source.h"

#include "platform/fatal_error.h"

namespace quor::tools {

void TExpressionSource::Fail(std::size_t Offset, const std::string& Message) const {
  ShowFatalError(Locate(Offset) + ": " + Message);
}

} // namespace quor::tools
