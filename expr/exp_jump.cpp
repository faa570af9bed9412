// The jump instruction's properties.
#include "expr/exp_jump.h"

#include "core/component_manager.h"

namespace quor {

// Makes the jump's condition and relative distance available as properties.
void TExpJump::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpJump::Kind>("Kind", PropByte);
  // Signed, so a loop can go back: at index 5, -3 continues at 5 - 3 + 1 = 3.
  List.AddProperty<&TExpJump::Destination>("Destination", PropInteger);
}

QUOR_REGISTER_CLASS(TExpJump);

} // namespace quor
