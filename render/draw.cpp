// Mesh and sprite drawing.
#include "render/draw.h"

#include "geometry/mesh.h"

#include <GL/gl.h>

namespace quor {

// Draws with fixed-function OpenGL: a mesh goes through client-side arrays that are switched on
// for one indexed call and off again afterwards, a sprite through immediate mode.
void DrawMesh(TMesh& Mesh) {
  Mesh.MakeCurrent();
  // Tested only after MakeCurrent, which may be what fills the index list.
  if (Mesh.IndexCount() == 0) return;
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, Mesh.Vertices.data());
  glEnableClientState(GL_NORMAL_ARRAY);
  glNormalPointer(GL_FLOAT, 0, Mesh.Normals.data());
  if (Mesh.HasTextureCoords()) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, Mesh.TextureCoords.data());
  }
  glDrawElements(GL_TRIANGLES, Mesh.IndexCount(), GL_UNSIGNED_SHORT, Mesh.Indices.data());
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  // Disabling is harmless when the mesh had no texture coordinates and the array stayed off.
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void SetColorWhite() { glColor3f(1, 1, 1); }

void DrawSpriteQuad(float X, float Y) {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(X - 0.5f, Y - 0.5f);
  glTexCoord2f(1, 0);
  glVertex2f(X + 0.5f, Y - 0.5f);
  glTexCoord2f(1, 1);
  glVertex2f(X + 0.5f, Y + 0.5f);
  glTexCoord2f(0, 1);
  glVertex2f(X - 0.5f, Y + 0.5f);
  glEnd();
}

} // namespace quor
