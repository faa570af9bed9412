// Fixture for rendering tests: the baseline state, a scene that owns its components, and frames
// drawn by the application's own render pass, captured just before they are presented.
#pragma once

#include "app/quor_application.h"
#include "core/component_manager.h"
#include "geometry/mesh.h"
#include "render/material.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/screen_pixels.h"
#include "world/model.h"

#include <memory>
#include <string>

namespace quor::test {

class RenderTest : public GLContextTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the application's render pass, whose one live model renders RenderList, and keeps the
  // finished picture.
  void RenderFrame();
  // Pixels of the last frame's picture; (0, 0) is the lower left, as OpenGL counts.
  TScreenPixel FramePixel(std::int32_t X, std::int32_t Y) const;
  TScreenPixel FrameFromCentre(std::int32_t DX, std::int32_t DY) const {
    return FramePixel(ScreenWidth / 2 + DX, ScreenHeight / 2 + DY);
  }
  const std::vector<TScreenPixel>& FramePicture() const { return Picture; }

  // Destroys every command of the render list.
  void ClearRenderList() {
    while (RenderList.GetCount() > 0) delete RenderList.Last();
  }
  // Appends a command to the render list.
  template <class T>
  T& Add() {
    return *CreateComponent<T>(&RenderList);
  }
  template <class T>
  T& AddTo(TQuorComponentList& List) {
    return *CreateComponent<T>(&List);
  }
  // A mesh owned by the scene, produced by a box scaled by Scale.
  TMesh& Box(const TVector3& Scale = {1, 1, 1});
  // A material owned by the scene, with the class defaults.
  TMaterial& Material();
  void UseMaterial(TMaterial* Material);
  void DrawMesh(TMesh& Mesh);
  // Compiles Source in the expression language into Code, with "this" meaning This.
  static void CompileInto(TQuorComponentList& Code, const std::string& Source, TQuorComponent& This);

  // The application whose render pass draws the frames; it is the running application.
  TQuorApplication& App() { return *Application; }

  TQuorComponentList Scene;  // meshes, materials and the model the commands belong to
  // The live model at the origin; its render list is what one frame draws.
  TModel& Viewer = *CreateComponent<TModel>(&Scene);
  TQuorComponentList& RenderList = Viewer.OnRender;

private:
  std::unique_ptr<TQuorApplication> Application;
  std::vector<TScreenPixel> Picture;
};

} // namespace quor::test
