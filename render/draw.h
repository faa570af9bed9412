// The drawing primitives that render commands share: a mesh, a unit sprite quad and white.
#pragma once

namespace quor {

class TMesh;

// Produces the mesh when needed and draws it with client-side arrays and one glDrawElements.
void DrawMesh(TMesh& Mesh);
// The current colour becomes opaque white.
void SetColorWhite();
// A unit square centred on (X, Y) in the z = 0 plane, front face towards +z, texture (0, 0) at
// its lower left; sets no normal and no colour.
void DrawSpriteQuad(float X, float Y);

} // namespace quor
