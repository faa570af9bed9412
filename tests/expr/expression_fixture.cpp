// Registration of the expression tests' component class.
#include "tests/expr/expression_fixture.h"

namespace quor::test {

QUOR_REGISTER_TEST_CLASS(TCellsOfEveryKind, 210);

} // namespace quor::test
