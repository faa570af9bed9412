// Fixture for rendering tests: the baseline state, a scene that owns its components, and frames
// drawn as the player's render pass draws them.
#pragma once

#include "core/component_manager.h"
#include "geometry/mesh.h"
#include "render/material.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/screen_pixels.h"

namespace quor::test {

class RenderTest : public GLContextTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Renders one frame: camera and clear, the render list, then the end-of-frame material reset.
  void RenderFrame();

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

  TQuorComponentList Scene;       // meshes and materials the commands refer to
  TQuorComponentList RenderList;  // what one frame draws
};

} // namespace quor::test
