// Resolving an animator's target to the float it writes.
#include "world/animators/animator_with_target_base.h"

#include "expr/property_cell.h"

namespace quor {
namespace {

// Only a float cell of one of the component's own properties can be written: a reference to
// anything else (none, a text, a byte, a cell past the end) resolves to none.
float* FloatCellAddress(const TPropertyRef& Ref) {
  if (!Ref.Property || PropertyFloatCells(Ref.Property->PropertyType) == 0) return nullptr;
  const TResolvedCell Resolved = ResolveCell(Ref, "stores");
  return Resolved.Error.empty() ? static_cast<float*>(Resolved.Cell.Address) : nullptr;
}

} // namespace

void TAnimatorWithTargetBase::DeclareProperties(TQuorPropertyList& List) {
  TAnimatorBase::DeclareProperties(List);
  List.AddProperty<&TAnimatorWithTargetBase::Target>("Target", PropPropertyRef);
}

void TAnimatorWithTargetBase::Start() {
  TAnimatorBase::Start();
  TargetAddress = FloatCellAddress(Target);
  if (TargetAddress) Target.Component->NoteDirectStore(*Target.Property);
}

} // namespace quor
