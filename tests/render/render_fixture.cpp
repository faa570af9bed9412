// The rendering test fixture.
#include "tests/render/render_fixture.h"

#include "geometry/mesh_box.h"
#include "render/render_mesh.h"
#include "render/render_state.h"
#include "render/use_material.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace quor::test {

void RenderTest::SetUp() {
  GLContextTest::SetUp();
  InitRenderState(ScreenWidth, ScreenHeight);
  ApplyMaterial(nullptr);
}

void RenderTest::TearDown() {
  ApplyMaterial(nullptr);
  GLContextTest::TearDown();
}

void RenderTest::RenderFrame() {
  constexpr double Near = 0.1, Far = 100, FieldOfView = 45;
  const double Top = Near * std::tan(FieldOfView / 360 * std::numbers::pi);
  const double Right = Top * ScreenWidth / ScreenHeight;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-Right, Right, -Top, Top, Near, Far);
  glTranslatef(0, 0, -10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_CULL_FACE);
  RenderList.ExecuteAll();
  ApplyMaterial(nullptr);
  glFlush();
}

TMesh& RenderTest::Box(const TVector3& Scale) {
  auto* Mesh = CreateComponent<TMesh>(&Scene);
  CreateComponent<TMeshBox>(&Mesh->Producers)->Scale = Scale;
  return *Mesh;
}

TMaterial& RenderTest::Material() { return *CreateComponent<TMaterial>(&Scene); }

void RenderTest::UseMaterial(TMaterial* Material) { Add<TUseMaterial>().Material = Material; }

void RenderTest::DrawMesh(TMesh& Mesh) { Add<TRenderMesh>().Mesh = &Mesh; }

} // namespace quor::test
