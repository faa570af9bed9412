// The implicit-surface producer: nothing is kept between productions, so each refresh meshes the
// surface from scratch.
#include "geometry/mesh_implicit.h"

#include "core/component_manager.h"
#include "geometry/imp_process.h"
#include "math/random.h"

#include <utility>

namespace quor {

void TMeshImplicit::DeclareProperties(TQuorPropertyList& List) {
  TMeshProducer::DeclareProperties(List);
  List.AddProperty<&TMeshImplicit::Functions>("Functions", PropComponentList).ElementsOf<TImplicitFunction>();
  List.AddProperty<&TMeshImplicit::Function>("Function", PropComponentRef);
  List.AddProperty<&TMeshImplicit::CubeSize>("CubeSize", PropScalar).Default(0.05f);
  List.AddProperty<&TMeshImplicit::Bounds>("Bounds", PropInteger).DefaultInteger(10);
}

void TMeshImplicit::Produce(TContent&, TContentStack& Stack) {
  if (!Function) return;
  auto* Mesh = CreateComponent<TMesh>();
  // Pushed before the meshing starts, so once a Function is set the stack gains a mesh even if no
  // surface comes back.
  Stack.Push(Mesh);
  TImpMeshArrays Arrays;
  // The start point is the origin. The search draws from the program's shared generator, so its
  // draws depend on how many values were taken before.
  TImpProcess(*Function, CubeSize, Bounds, Arrays).Polygonize(0, 0, 0, RandomGenerator());
  // The buffers are moved, not copied. Normals arrive with the vertices, so ComputeNormals is not
  // called, and no texture coordinates are set.
  Mesh->Vertices = std::move(Arrays.Vertices);
  Mesh->Normals = std::move(Arrays.Normals);
  Mesh->Indices = std::move(Arrays.Indices);
}

QUOR_REGISTER_CLASS(TMeshImplicit);

} // namespace quor
