// The material command.
#include "render/use_material.h"

#include "core/component_manager.h"

namespace quor {

// Execute forwards the Material pointer to ApplyMaterial without a null check, since null is how a
// list asks for none.
void TUseMaterial::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TUseMaterial::Material>("Material", PropComponentRef);
}

void TUseMaterial::Execute() { ApplyMaterial(Material); }

QUOR_REGISTER_CLASS(TUseMaterial);

} // namespace quor
