// Instruction equality.
#include "tools/language/code_instruction.h"

#include <cstring>

namespace quor::tools {

// Compares field by field, so the same code stored in two lists is equal although its cells are
// different constant components.
bool TCodeInstruction::operator==(const TCodeInstruction& Other) const {
  return Op == Other.Op && Kind == Other.Kind && std::memcmp(&Constant, &Other.Constant, sizeof Constant) == 0 &&
         Cell == Other.Cell && (Cell >= 0 || Ref == Other.Ref) && Destination == Other.Destination;
}

} // namespace quor::tools
