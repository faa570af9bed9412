// The rendering test fixture.
#include "tests/render/render_fixture.h"

#include "geometry/mesh_box.h"
#include "platform/perspective.h"
#include "render/render_mesh.h"
#include "render/render_state.h"
#include "render/use_material.h"

#include <GL/gl.h>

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
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  SetPerspective(45, static_cast<double>(ScreenWidth) / ScreenHeight, 0.1, 100);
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
