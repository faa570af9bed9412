// The rendering test fixture.
#include "tests/render/render_fixture.h"

#include "geometry/mesh_box.h"
#include "platform/unattended_platform.h"
#include "render/render_mesh.h"
#include "render/render_state.h"
#include "render/use_material.h"
#include "tools/format/source_file.h"
#include "tools/language/code_components.h"
#include "tools/language/expression_compiler.h"
#include "world/models.h"

#include <GL/gl.h>

namespace quor::test {

void RenderTest::SetUp() {
  GLContextTest::SetUp();
  // The baseline again on the context the tests share, as a fresh context would take it. A colour
  // an earlier test set without a material stays current, and Mesa keeps the colour material it
  // gave the lighting then, however the colour changes later, when the baseline enables colour
  // material again while it is still on: the next test's first frame would be tinted.
  glDisable(GL_COLOR_MATERIAL);
  glColor4f(1, 1, 1, 1);
  InitRenderState(ScreenWidth, ScreenHeight);
  ApplyMaterial(nullptr);
  Application.reset(CreateComponent<TQuorApplication>());
  SetAppInstance(Application.get());
  // Live as itself, as a model spawned without copying: the live set never frees it.
  Viewer.KeepOnRemove = true;
  Application->Models->AddModel(&Viewer);
}

void RenderTest::TearDown() {
  SetAppInstance(nullptr);
  Application.reset();
  ApplyMaterial(nullptr);
  GLContextTest::TearDown();
}

void RenderTest::RenderFrame() {
  const TBeforeUnattendedPresentScope Capture([this] { Picture = ReadBackBufferPixels(); });
  Application->RenderPass();
}

TScreenPixel RenderTest::FramePixel(std::int32_t X, std::int32_t Y) const {
  return Picture.at(static_cast<std::size_t>(Y) * ScreenWidth + static_cast<std::size_t>(X));
}

TMesh& RenderTest::Box(const TVector3& Scale) {
  auto* Mesh = CreateComponent<TMesh>(&Scene);
  CreateComponent<TMeshBox>(&Mesh->Producers)->Scale = Scale;
  return *Mesh;
}

TMaterial& RenderTest::Material() { return *CreateComponent<TMaterial>(&Scene); }

void RenderTest::UseMaterial(TMaterial* Material) { Add<TUseMaterial>().Material = Material; }

void RenderTest::DrawMesh(TMesh& Mesh) { Add<TRenderMesh>().Mesh = &Mesh; }

void RenderTest::CompileInto(TQuorComponentList& Code, const std::string& Source, TQuorComponent& This) {
  const tools::TSourceFile File("code", Source);
  const tools::TExpressionSource Text{File.GetText(), [&](std::size_t Offset) { return File.Locate(Offset); }};
  tools::AppendCodeComponents(tools::CompileExpression(Text, {}, &This), Code);
}

} // namespace quor::test
