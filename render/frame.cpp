// The frame's camera, clear and present.
#include "render/frame.h"

#include "core/screen_size.h"
#include "platform/platform.h"
#include "render/material.h"
#include "render/perspective.h"

#include <GL/gl.h>

namespace quor {

// The translation sits on the projection matrix so that every model starts from an identity
// model-view matrix.
void BeginFrame() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  SetPerspective(45.0, static_cast<double>(ScreenWidth) / static_cast<double>(ScreenHeight), 0.1, 100.0);
  glTranslatef(0.0f, 0.0f, -10.0f);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_CULL_FACE);
}

void EndFrame() {
  ApplyMaterial(nullptr);
  glFlush();
  Platform().SwapWindowBuffers();
}

} // namespace quor
