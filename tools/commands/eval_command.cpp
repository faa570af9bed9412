// quor eval: compiles one expression, runs it through the machine and prints its value.
#include "expr/expression_machine.h"
#include "platform/fatal_error.h"
#include "tools/language/code_components.h"
#include "tools/commands/command_arguments.h"
#include "tools/language/expression_compiler.h"
#include "tools/language/local_variables.h"
#include "tools/format/source_file.h"
#include "tools/commands/standard_output.h"
#include "tools/commands/tool_command.h"

#include <cstdio>

namespace quor::tools {
namespace {

// Compiles the argument to instructions, converts them to components, runs those on the expression
// machine and prints what is left in the result register. Code that never returns a value is
// refused before it runs.
constexpr const char* Usage =
    "usage: quor eval 'EXPRESSION'\n\n"
    "Compiles the expression, runs it through the expression machine and prints the result with\n"
    "9 significant digits, e.g. quor eval 'noise3(0.5, 0.25, 0.125)'. Numbers, operators and\n"
    "functions are available; there are no components to name. Statements ending in return work too,\n"
    "with local variables: 'var A = 3; return A * A;'.\n";

// Op is tested along with Kind because each operation numbers its kinds from 0, so a call could
// carry the same number as JumpReturn.
bool Returns(const TCode& Code) {
  for (const TCodeInstruction& I : Code)
    if (I.Op == TCodeOp::Jump && I.Kind == JumpReturn) return true;
  return false;
}

int RunEval(const std::vector<std::string>& Arguments) {
  const TCommandArguments Parsed = ParseCommandArguments(Arguments, {}, 1, 1, "eval");
  if (Parsed.Help) return PrintCommandHelp(Usage);
  const TSourceFile Text("expression", Parsed.Positional[0]);
  // The lambda holds Text by reference to turn offsets into positions for error messages, so Text
  // must outlive Source.
  const TExpressionSource Source{Text.GetText(), [&](std::size_t Offset) { return Text.Locate(Offset); }};
  TQuorComponentList Variables;
  TVariablesInList Locals(Variables);
  const TCode Code = CompileExpression(Source, {}, nullptr, &Locals);
  if (!Returns(Code)) Source.Fail(0, "expected an expression or code that returns a value");
  TQuorComponentList List;
  AppendCodeComponents(Code, List);
  RunCode(List);
  // Nine significant digits are enough to tell any two float values apart.
  std::printf("%.9g\n", static_cast<double>(ResultRegister));
  // The result of printf is not looked at, so a failed write has to be caught here.
  CheckWritten(stdout);
  return 0;
}

} // namespace

QUOR_TOOL_COMMAND(eval, "compiles one expression, runs it and prints the result", RunEval);

} // namespace quor::tools
