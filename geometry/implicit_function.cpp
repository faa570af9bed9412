// The implicit functions' shared property.
#include "geometry/implicit_function.h"

namespace quor {

void TImplicitFunction::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TImplicitFunction::Offset>("Offset", PropVector3);
}

} // namespace quor
