// Code generation: values are pushed, conditions become jumps.
//
// Ordered comparisons are false when an operand is NaN. The machine's jumps only test "a > b" and
// "a >= b" that way, so "<" and "<=" push their operands right first and test the mirrored
// comparison. "==" and "!=" compare by order: a NaN is neither less nor greater than anything, so
// it counts as equal. A value used as a condition is true when it is not equal to 0.
#include "tools/language/expression_compiler.h"

#include "core/quor_component.h"
#include "core/project_format.h"
#include "tools/language/code_emitter.h"
#include "tools/language/expression_functions.h"
#include "tools/language/inline_functions.h"
#include "tools/language/local_scopes.h"
#include "tools/script/name_suggestions.h"
#include "tools/language/expression_parser.h"
#include "tools/schema/property_path.h"

namespace quor::tools {
namespace {

// Code is emitted in one walk over the tree, while jumps and cell uses are only noted with their
// label. Their targets are filled in at the end, since a label may be placed after it is used.
// Inline functions write into the same code through the TCodeEmitter interface. One object serves
// one Compile, which moves the code out.
class TCompiler final : public TCodeEmitter {
public:
  TCompiler(const TExpressionSource& Source, const TComponentNames& Names, TQuorComponent* This,
            TLocalVariables* Locals)
      : Source(Source), Names(Names), This(This), Scopes(Source, Names, Locals) {}

  TCode Compile(const TStatement& Program) {
    // Scopes must see the whole program before any code is emitted, because Resolve asks it which
    // local a name means.
    Scopes.Resolve(Program);
    const int End = NewLabel();
    // Set before the walk, since a return at any depth jumps to this label.
    EndOfCode = End;
    Statement(Program);
    Place(End);
    // Destination counts from the instruction after the jump. In "while (a > b) x = 1" the exit
    // jump at index 2 goes to End at 7 and gets 7 - 2 - 1 = 4; the jump back at 6 goes to Top at 0
    // and gets -7. A label placed last equals the code's size, one past the last instruction.
    for (const auto& [Index, Label] : Jumps)
      Code[Index].Destination = LabelPositions[static_cast<std::size_t>(Label)] - static_cast<std::int32_t>(Index) - 1;
    // Unlike a jump's Destination, Cell is the absolute index of the constant.
    for (const auto& [Index, Label] : CellUses) Code[Index].Cell = LabelPositions[static_cast<std::size_t>(Label)];
    return std::move(Code);
  }

private:
  void Statement(const TStatement& Node) {
    Where = Node.Offset;
    switch (Node.Kind) {
    case TStatement::Block:
      for (const auto& Inner : Node.Body) Statement(*Inner);
      break;
    case TStatement::Assign: Assignment(Node); break;
    case TStatement::Declare: {
      // A local starts at 0 when its declaration gives no value.
      const TPropertyRef Local = Resolve(*Node.Target);
      // The address goes below the value, the order OpAssign needs. The assignment is emitted even
      // without a value, so a declaration inside a loop sets its local back to 0 on each pass.
      Emit({.Op = TCodeOp::PropPtr, .Ref = Local});
      if (Node.Value)
        Value(*Node.Value);
      else
        Emit({.Op = TCodeOp::Constant, .Constant = 0.0f});
      Emit({.Op = TCodeOp::Binary, .Kind = OpAssign});
      break;
    }
    case TStatement::If: {
      const int Else = NewLabel();
      // A true condition falls through into the body, so only the false case needs a jump.
      Branch(*Node.Value, false, Else);
      Statement(*Node.Body[0]);
      if (Node.Body.size() > 1) {
        const int End = NewLabel();
        Jump(JumpAlways, End);
        Place(Else);
        Statement(*Node.Body[1]);
        Place(End);
      } else {
        Place(Else);
      }
      break;
    }
    case TStatement::While: {
      const int Top = NewLabel();
      const int End = NewLabel();
      // Top stands before the condition's code, so the jump back tests it again on each pass.
      Place(Top);
      Branch(*Node.Value, false, End);
      Statement(*Node.Body[0]);
      Jump(JumpAlways, Top);
      Place(End);
      break;
    }
    case TStatement::Return:
      Value(*Node.Value);
      // A return that ends the program still emits its jump, with Destination 0.
      Jump(JumpReturn, EndOfCode);
      break;
    }
  }

  void Assignment(const TStatement& Node) {
    const TPropertyRef Target = Resolve(*Node.Target);
    Emit({.Op = TCodeOp::PropPtr, .Ref = Target});
    // "x *= a + b" emits the address of x, the value of x, a, b, plus, multiply, assign. The right
    // side is complete before the operator is applied, so it acts as if in parentheses.
    if (Node.Operator != "=") {
      Emit({.Op = TCodeOp::PropValue, .Ref = Target});
      Value(*Node.Value);
      Emit({.Op = TCodeOp::Binary, .Kind = ArithmeticKind(Node.Operator.substr(0, 1))});
    } else {
      Value(*Node.Value);
    }
    Emit({.Op = TCodeOp::Binary, .Kind = OpAssign});
  }

  // Pushes the expression's value.
  void Value(const TExprNode& Node) {
    Where = Node.Offset;
    switch (Node.Kind) {
    case TExprNode::Number: Emit({.Op = TCodeOp::Constant, .Constant = Node.Value}); break;
    case TExprNode::Reference: Emit({.Op = TCodeOp::PropValue, .Ref = Resolve(Node)}); break;
    case TExprNode::Call: Call(Node); break;
    case TExprNode::Negate:
      Value(*Node.Operands[0]);
      Emit({.Op = TCodeOp::Constant, .Constant = -1.0f});
      Emit({.Op = TCodeOp::Binary, .Kind = OpMultiply});
      break;
    case TExprNode::Arithmetic:
      Value(*Node.Operands[0]);
      Value(*Node.Operands[1]);
      Emit({.Op = TCodeOp::Binary, .Kind = ArithmeticKind(Node.Operator)});
      break;
    // Just one arm runs, and each pushes one value, so the stack has the same height at End either
    // way.
    case TExprNode::Conditional: {
      const int Else = NewLabel();
      const int End = NewLabel();
      Branch(*Node.Operands[0], false, Else);
      Value(*Node.Operands[1]);
      Jump(JumpAlways, End);
      Place(Else);
      Value(*Node.Operands[2]);
      Place(End);
      break;
    }
    case TExprNode::Not:
    case TExprNode::Comparison:
    case TExprNode::And:
    case TExprNode::Or: {
      // A truth value: 1 or 0.
      const int False = NewLabel();
      const int End = NewLabel();
      // Passing Node itself is no endless recursion, because Branch has its own case for these
      // four kinds. A kind handled here but left to Branch's default would call Value again
      // without end.
      Branch(Node, false, False);
      Emit({.Op = TCodeOp::Constant, .Constant = 1.0f});
      Jump(JumpAlways, End);
      Place(False);
      Emit({.Op = TCodeOp::Constant, .Constant = 0.0f});
      Place(End);
      break;
    }
    }
  }

  void Call(const TExprNode& Node) {
    // Inline functions are looked up first, so one hides a machine function of the same name.
    if (const TInlineFunction* Inline = FindInlineFunction(Node.Name)) {
      CheckArgumentCount(Node, Inline->ArgumentCount);
      std::vector<TValueCode> Arguments;
      // Nothing is emitted yet: the argument's code is written each time Generate calls this, at
      // that place in the code. Calling it twice emits it twice.
      for (const auto& Argument : Node.Operands) Arguments.push_back([this, &Argument] { Value(*Argument); });
      Inline->Generate(*this, Arguments);
      return;
    }
    const TExpressionFunction* Function = FindFunctionByName(Node.Name);
    // The code below uses Function without another test, so it relies on Fail not returning.
    if (!Function) {
      std::vector<std::string> Names = MachineFunctionNames();
      const std::vector<std::string> Inline = InlineFunctionNames();
      Names.insert(Names.end(), Inline.begin(), Inline.end());
      std::string List;
      for (const std::string& Name : Names) List += (List.empty() ? "" : ", ") + Name;
      Source.Fail(Node.Offset, "unknown function '" + ShownName(Node.Name) + "': the functions are " + List +
                                   DidYouMean(Node.Name, Names));
    }
    CheckArgumentCount(Node, Function->ArgumentCount());
    for (const auto& Argument : Node.Operands) Value(*Argument);
    Emit({.Op = TCodeOp::Call, .Kind = Function->Kind});
  }

  void CheckArgumentCount(const TExprNode& Node, int Expected) const {
    if (static_cast<int>(Node.Operands.size()) != Expected)
      Source.Fail(Node.Offset, Node.Name + " expects " + std::to_string(Expected) + " argument" +
                                   (Expected == 1 ? "" : "s") + ", found " + std::to_string(Node.Operands.size()));
  }

  // Jumps to Label when the condition's truth equals JumpWhen; falls through otherwise.
  void Branch(const TExprNode& Node, bool JumpWhen, int Label) {
    switch (Node.Kind) {
    case TExprNode::Not: Branch(*Node.Operands[0], !JumpWhen, Label); return;
    case TExprNode::And:
    case TExprNode::Or: {
      // Or jumps as soon as one side is true, And as soon as one side is false.
      const bool Decides = Node.Kind == TExprNode::Or;
      // For "a && b" with JumpWhen false, either side being false settles it, so both jump to
      // Label. For "a || b" with JumpWhen false, a true a must not reach Label: it jumps to Skip,
      // just past the test of b, and only a false b jumps to Label.
      if (JumpWhen == Decides) {
        Branch(*Node.Operands[0], JumpWhen, Label);
        Branch(*Node.Operands[1], JumpWhen, Label);
      } else {
        const int Skip = NewLabel();
        Branch(*Node.Operands[0], Decides, Skip);
        Branch(*Node.Operands[1], JumpWhen, Label);
        Place(Skip);
      }
      return;
    }
    case TExprNode::Comparison: {
      const std::string& Operator = Node.Operator;
      const bool Mirrored = Operator == "<" || Operator == "<=";
      Value(*Node.Operands[Mirrored ? 1 : 0]);
      Value(*Node.Operands[Mirrored ? 0 : 1]);
      // "x < 4" with JumpWhen false pushes 4, then x, and emits JumpLessEqual: the jump is taken
      // when "4 > x" does not hold.
      Jump(ComparisonJump(Mirrored ? (Operator == "<" ? ">" : ">=") : Operator, JumpWhen), Label);
      return;
    }
    // "if (x)" ends up here with JumpWhen false and emits x, 0, JumpEqual.
    default:
      Value(Node);
      Emit({.Op = TCodeOp::Constant, .Constant = 0.0f});
      Jump(ComparisonJump("!=", JumpWhen), Label);
    }
  }

  // The jump taken exactly when "a Operator b" has the truth JumpWhen (Operator: > >= == !=).
  static TJumpKind ComparisonJump(const std::string& Operator, bool JumpWhen) {
    // JumpLessEqual serves as the exact opposite of JumpGreater, so a NaN operand makes "a > b"
    // false and this jump is taken. It must not be used to test "a <= b" itself.
    if (Operator == ">") return JumpWhen ? JumpGreater : JumpLessEqual;
    if (Operator == ">=") return JumpWhen ? JumpGreaterEqual : JumpLess;
    if (Operator == "==") return JumpWhen ? JumpEqual : JumpNotEqual;
    return JumpWhen ? JumpNotEqual : JumpEqual;
  }

  // Whatever is not + - or * becomes a division, so callers must pass a single arithmetic
  // operator; Assignment cuts "+=" down to "+" first.
  static std::uint8_t ArithmeticKind(const std::string& Operator) {
    if (Operator == "+") return OpPlus;
    if (Operator == "-") return OpMinus;
    if (Operator == "*") return OpMultiply;
    return OpDivide;
  }

  // The order decides which meaning wins: "this" first, then a local, then a component, so a local
  // hides a component of the same name.
  TPropertyRef Resolve(const TExprNode& Node) const {
    const std::vector<std::string>& Path = Node.Path;
    TQuorComponent* Component = nullptr;
    if (Path[0] == "this") {
      if (Path.size() == 1) Source.Fail(Node.Offset, "expected a property after 'this.'");
      if (!This) Source.Fail(Node.Offset, "'this' has no component here: expected a name");
      Component = This;
    } else if (TQuorComponent* Local = Scopes.LocalOf(Node)) {
      Component = Local;
    } else {
      const auto Found = Names.find(Path[0]);
      if (Found == Names.end()) {
        // A bare name can only be a variable or a constant; a path starts with any component.
        const bool Bare = Path.size() == 1;
        std::vector<std::string> Candidates = NamesWhere(Names, [Bare](const TQuorComponent& Candidate) {
          return !Bare || Candidate.GetProperties().FindByName("Value") != nullptr;
        });
        const std::vector<std::string> Locals = Scopes.DeclaredBefore(Node.Offset);
        Candidates.insert(Candidates.end(), Locals.begin(), Locals.end());
        Source.Fail(Node.Offset, "expected the name of a component or a variable, not '" + ShownName(Path[0]) + "'" +
                                     DidYouMean(Path[0], Candidates));
      }
      Component = Found->second;
    }
    // A bare name stands for a variable's or constant's Value.
    const std::string Property = Path.size() > 1 ? Path[1] : "Value";
    const std::string Element = Path.size() > 2 ? Path[2] : "";
    TPropertyRef Ref;
    if (const auto Error = ResolvePropertyElement(*Component, Property, Element, Ref)) {
      // The general message would speak of a property the source never mentions, since "Value" was
      // filled in for the bare name.
      if (Path.size() == 1) Source.Fail(Node.Offset, "expected a variable or constant, '" + Path[0] + "' has no Value");
      Source.Fail(Node.Offset, *Error);
    }
    return Ref;
  }

  int NewLabel() override {
    // -1 marks a label not yet placed. Each label that is used must be placed before Compile fills
    // in the targets, or they would be computed from -1.
    LabelPositions.push_back(-1);
    return static_cast<int>(LabelPositions.size()) - 1;
  }
  void Place(int Label) override {
    LabelPositions[static_cast<std::size_t>(Label)] = static_cast<std::int32_t>(Code.size());
  }
  void Jump(TJumpKind Kind, int Label) override {
    // The index is noted before Emit, while the code's size is still the index of the jump itself.
    Jumps.emplace_back(Code.size(), Label);
    Emit({.Op = TCodeOp::Jump, .Kind = Kind});
  }
  // Code past the limit of a code list is refused at once, before the rest is compiled.
  void Emit(const TCodeInstruction& Instruction) override {
    // Code may reach exactly MaxListCount instructions; the next one fails. Testing for equality
    // is enough because the code grows here by one at a time.
    if (Code.size() == static_cast<std::size_t>(MaxListCount)) Source.FailTooManyInstructions(Where);
    Code.push_back(Instruction);
  }

  // A cell is a label whose instruction is a constant.
  int NewCell() override { return NewLabel(); }
  void PlaceCell(int Cell) override {
    // Placed before the constant is emitted, so the label is the constant's own index and not that
    // of the instruction after it.
    Place(Cell);
    Emit({.Op = TCodeOp::Constant, .Constant = 0.0f});
  }
  void StoreCell(int Cell, const TValueCode& Value) override {
    UseCell(TCodeOp::PropPtr, Cell);
    // This runs the parameter, which hides the method of the same name. It must push exactly one
    // value, or OpAssign would not find the address beneath it.
    Value();
    Emit({.Op = TCodeOp::Binary, .Kind = OpAssign});
  }
  void ReadCell(int Cell) override { UseCell(TCodeOp::PropValue, Cell); }
  void UseCell(TCodeOp Op, int Cell) {
    // Compile fills in the index later, so a cell can be stored or read in code that comes before
    // its constant.
    CellUses.emplace_back(Code.size(), Cell);
    Emit({.Op = Op});
  }

  const TExpressionSource& Source;
  const TComponentNames& Names;
  TQuorComponent* const This;
  TLocalScopes Scopes;
  TCode Code;
  // Indexed by label and shared by jump labels and cells.
  std::vector<std::int32_t> LabelPositions;
  // Pairs of the jump's index in Code and the label it goes to.
  std::vector<std::pair<std::size_t, int>> Jumps;
  std::vector<std::pair<std::size_t, int>> CellUses;
  int EndOfCode = 0;
  std::size_t Where = 0;  // offset of the source being compiled, for the error at the limit
};

} // namespace

TCode CompileExpression(const TExpressionSource& Source, const TComponentNames& Names, TQuorComponent* This,
                        TLocalVariables* Locals) {
  // The whole source is parsed before any code is generated, and the tree stays alive until
  // Compile returns, as the compiler only refers to its nodes.
  const auto Program = ParseExpressionProgram(Source);
  return TCompiler(Source, Names, This, Locals).Compile(*Program);
}

} // namespace quor::tools
