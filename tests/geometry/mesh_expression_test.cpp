// The expression producer and what a mesh does with producers that leave no mesh.
#include "core/component_manager.h"
#include "expr/code_builder.h"
#include "geometry/mesh_box.h"
#include "geometry/mesh_expression.h"
#include "geometry/mesh_noise.h"
#include "tests/support/fatal_error_capture.h"

namespace quor {
namespace {

// Content of another kind, as a producer of another content class would push.
class TOtherContent : public TContent {
public:
  // Adopting includes taking ownership, so the produced content is freed here even though nothing
  // of it is kept.
  void AdoptContent(TContent* Produced) override { delete Produced; }
};
QUOR_REGISTER_TEST_CLASS(TOtherContent, 202);

class TOtherProducer : public TContentProducer {
public:
  // Pushes without looking at the stack, so whatever runs next finds this content on top.
  void Produce(TContent&, TContentStack& Stack) override { Stack.Push(CreateComponent<TOtherContent>()); }
};
QUOR_REGISTER_TEST_CLASS(TOtherProducer, 203);

class MeshExpressionTest : public test::ThrowingFatalErrors {};

// The code triples Z and then Scale doubles X, so the outcome must equal a plain box scaled by {2,
// 1, 3}.
TEST_F(MeshExpressionTest, CodeMovesEachVertexThenScaleAppliesAndNormalsFollow) {
  TMesh Mesh;
  CreateComponent<TMeshBox>(&Mesh.Producers);
  auto* Stretch = CreateComponent<TMeshExpression>(&Mesh.Producers);
  Stretch->Scale = {2, 1, 1};
  const TPropertyRef Z = PropertyRefByName(*Stretch, "Vertex", 2);
  // Postfix order: the target's address goes first, then the value, and the assignment consumes
  // both. No return is needed, as the result is read from the vertex itself.
  TCodeBuilder(Stretch->Expression).Ptr(Z).Value(Z).Constant(3).Op(OpMultiply).Op(OpAssign);
  Mesh.MakeCurrent();

  TMesh Expected;
  CreateComponent<TMeshBox>(&Expected.Producers)->Scale = {2, 1, 3};
  Expected.MakeCurrent();
  ASSERT_EQ(Mesh.VertexCount(), 8);
  EXPECT_EQ(Mesh.Vertices, Expected.Vertices);
  // Normals get a tolerance, unlike the vertices, because the two meshes reach them by different
  // calculations.
  for (int I = 0; I < 8; ++I) {
    EXPECT_NEAR(Mesh.Normals[I].X, Expected.Normals[I].X, 1e-6f) << I;
    EXPECT_NEAR(Mesh.Normals[I].Y, Expected.Normals[I].Y, 1e-6f) << I;
    EXPECT_NEAR(Mesh.Normals[I].Z, Expected.Normals[I].Z, 1e-6f) << I;
  }
}

TEST_F(MeshExpressionTest, ContentOfAnotherKindIsFatal) {
  TMesh Adopting;
  CreateComponent<TOtherProducer>(&Adopting.Producers);
  EXPECT_FATAL(Adopting.MakeCurrent(), "other than a mesh");

  // Here the noise producer fails first, since it needs a mesh on top of the stack; the mesh never
  // gets to adopt anything.
  TMesh Changing;
  CreateComponent<TOtherProducer>(&Changing.Producers);
  CreateComponent<TMeshNoise>(&Changing.Producers);
  EXPECT_FATAL(Changing.MakeCurrent(), "no mesh to change");
}

} // namespace
} // namespace quor
