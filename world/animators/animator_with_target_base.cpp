// Resolving an animator's target to the float it writes.
#include "world/animators/animator_with_target_base.h"

#include <algorithm>

namespace quor {
namespace {

// Only a float cell of one of the component's own properties can be written: a reference to
// anything else (none, a text, a byte, a cell past the end) resolves to none.
float* FloatCellAddress(const TPropertyRef& Ref) {
  if (!Ref.Component || !Ref.Property) return nullptr;
  const TQuorPropertyList& Properties = Ref.Component->GetProperties();
  if (std::find(Properties.begin(), Properties.end(), Ref.Property) == Properties.end()) return nullptr;
  const std::int32_t Cell = std::max<std::int32_t>(Ref.Index, 0);  // cells at or below 0 are the first
  if (Cell >= PropertyFloatCells(Ref.Property->PropertyType)) return nullptr;
  return static_cast<float*>(Ref.Component->GetPropertyAddress(*Ref.Property, Ref.Index));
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
