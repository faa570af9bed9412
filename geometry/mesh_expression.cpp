// The expression producer. The code sees only the position: not the index, normal or texture
// coordinate; normals are recomputed from the moved triangles afterwards.
#include "geometry/mesh_expression.h"

#include "core/component_manager.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"

namespace quor {

void TMeshExpression::DeclareProperties(TQuorPropertyList& List) {
  TMeshProducer::DeclareProperties(List);
  List.AddProperty<&TMeshExpression::Expression>("Expression", PropExpression).ElementsOf<TExpBase>();
  List.AddProperty<&TMeshExpression::Vertex>("Vertex", PropVector3).Runtime();
}

void TMeshExpression::Produce(TContent&, TContentStack& Stack) {
  TMesh& Mesh = MeshOnTop(Stack);
  for (TVector3& Position : Mesh.Vertices) {
    Vertex = Position;
    RunCode(Expression);
    Position = Vertex;
  }
  Mesh.ApplyScale(Scale);
  Mesh.ComputeNormals();
}

QUOR_REGISTER_CLASS(TMeshExpression);

} // namespace quor
