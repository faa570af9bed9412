// The baseline render state.
#include "render/render_state.h"

#include <GL/gl.h>

namespace quor {

void InitRenderState(std::int32_t Width, std::int32_t Height) {
  glClearColor(0, 0, 0, 0);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glViewport(0, 0, Width, Height);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The OpenGL defaults make counter-clockwise faces the front and cull the back.
  glEnable(GL_CULL_FACE);
  const GLfloat Ambient[4] = {0.4f, 0.4f, 0.4f, 1.0f};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Ambient);
  // Light 0 keeps every default parameter: a white light shining along -z from the viewer.
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  const GLfloat Specular[4] = {0.1f, 0.1f, 0.1f, 1.0f};
  glMaterialfv(GL_FRONT, GL_SPECULAR, Specular);
  glMateriali(GL_FRONT, GL_SHININESS, 5);
}

} // namespace quor
