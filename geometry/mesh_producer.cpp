// The mesh producers' shared property and stack access.
#include "geometry/mesh_producer.h"

#include "platform/fatal_error.h"

namespace quor {

void TMeshProducer::DeclareProperties(TQuorPropertyList& List) {
  TContentProducer::DeclareProperties(List);
  List.AddProperty<&TMeshProducer::Scale>("Scale", PropVector3).Default(TVector3{1.0f, 1.0f, 1.0f});
}

TMesh& TMeshProducer::PopMesh(TContentStack& Stack) {
  TContent* Top = Stack.Pop();
  auto* Mesh = dynamic_cast<TMesh*>(Top);
  if (!Mesh) {
    delete Top;
    ShowFatalError("A mesh producer found no mesh to change");
  }
  return *Mesh;
}

} // namespace quor
