// The property read's one property.
#include "expr/exp_prop_value.h"

#include "core/component_manager.h"

namespace quor {

// Holds the reference to the cell being read, settable as a property or through SetSource.
void TExpPropValue::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpPropValue::Source>("Source", PropPropertyRef);
}

void TExpPropValue::SetSource(const TPropertyRef& Ref) {
  Source = Ref;
  // A translated operation keeps the resolved cell address, so assigning Source alone would leave
  // it reading the old cell.
  Change();
}

QUOR_REGISTER_CLASS(TExpPropValue);

} // namespace quor
