// Declaring collision checks from command lists.
#include "world/collision/collision_define.h"

#include "core/component_manager.h"
#include "world/collision/collision_checks.h"

namespace quor {

// Executing this command copies its two categories and action into a new check for the per-frame
// pass, so later property changes leave that check as it was.
QUOR_REGISTER_CLASS(TCollisionDefine);

void TCollisionDefine::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TCollisionDefine::Cat1>("Cat1", PropInteger);
  List.AddProperty<&TCollisionDefine::Cat2>("Cat2", PropInteger);
  List.AddProperty<&TCollisionDefine::Action>("Action", PropByte);
}

// SetCollisionChecks must have supplied an object first. Each execution adds another check, so
// running a list twice responds twice to a lasting contact.
void TCollisionDefine::Execute() { GetCollisionChecks()->AddCheck(Cat1, Cat2, Action); }

} // namespace quor
