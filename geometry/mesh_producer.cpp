// The mesh producers' shared property and stack access.
#include "geometry/mesh_producer.h"

namespace quor {

void TMeshProducer::DeclareProperties(TQuorPropertyList& List) {
  TContentProducer::DeclareProperties(List);
  List.AddProperty<&TMeshProducer::Scale>("Scale", PropVector3).Default(TVector3{1.0f, 1.0f, 1.0f});
}

TMesh& TMeshProducer::MeshOnTop(const TContentStack& Stack) {
  return ContentOnTop<TMesh>(Stack, "A mesh producer found no mesh to change");
}

} // namespace quor
