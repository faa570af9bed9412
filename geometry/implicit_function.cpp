// The implicit functions' shared property, and many points evaluated one by one.
#include "geometry/implicit_function.h"

namespace quor {

void TImplicitFunction::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TImplicitFunction::Offset>("Offset", PropVector3);
}

void TImplicitFunction::EvaluatePoints(const float* X, const float* Y, const float* Z, float* Values, std::size_t Count) {
  for (std::size_t N = 0; N < Count; ++N) Values[N] = Evaluate(*this, X[N], Y[N], Z[N]);
}

} // namespace quor
