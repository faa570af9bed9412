// The material and render command classes keep the ids, property order and types that project data relies on.
#include "tests/support/class_layout.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// Keeps the expected layouts in one table and passes every row through the same check, so covering
// another class takes a new row and no new code. Since saved project data depends on these values,
// a row that stops matching points at the class that changed, and editing the row alone would only
// hide the difference.
TEST(RenderClasses, KeepTheirIdsPropertyOrderAndTypes) {
  // Names and types pair up by position: the third name of TMaterial, TextureScale, goes with the
  // third type, PropFloat. A property put in the middle therefore needs an entry at the same place
  // in both lists. The list that ends some rows repeats names from the first list, as Vertex and
  // TexCoord do for TRenderNet. Rows need not follow the order of the ids.
  const test::TClassLayout Layouts[] = {
      {7, "TMaterial",
       {"ObjectId", "Texture", "TextureScale", "TextureX", "TextureY", "Shading", "Color", "Lighting", "Blend",
        "TexCoords", "DepthBuffer", "DrawBackFace"},
       {PropInteger, PropComponentRef, PropFloat, PropFloat, PropFloat, PropByte, PropColor, PropBoolean, PropByte,
        PropByte, PropBoolean, PropBoolean}},
      {29, "TUseMaterial", {"ObjectId", "Material"}, {PropInteger, PropComponentRef}},
      {30, "TRenderMesh", {"ObjectId", "Mesh"}, {PropInteger, PropComponentRef}},
      {31, "TRenderTransform", {"ObjectId", "Scale", "Translate", "Rotate"},
       {PropInteger, PropVector3, PropVector3, PropVector3}},
      {32, "TRenderSprite", {"ObjectId"}, {PropInteger}},
      {34, "TRenderTransformGroup", {"ObjectId", "Scale", "Translate", "Rotate", "Children"},
       {PropInteger, PropVector3, PropVector3, PropVector3, PropComponentList}},
      {36, "TRenderSetColor", {"ObjectId", "Color"}, {PropInteger, PropColor}},
      {33, "TRenderBeams", {"ObjectId", "BeamCount", "Length", "BeamWidth", "Speed"},
       {PropInteger, PropInteger, PropFloat, PropFloat, PropFloat}},
      {37, "TRenderNet", {"ObjectId", "XCount", "YCount", "VertexExpression", "Vertex", "TexCoord"},
       {PropInteger, PropInteger, PropInteger, PropExpression, PropVector3, PropVector3},
       {"Vertex", "TexCoord"}},
      {38, "TRenderParticles",
       {"ObjectId", "ParticlesPerSecond", "Direction", "Spread", "ParticleWidth", "ParticleHeight", "Speed", "Radius",
        "ParticleLifetime", "AnimateAlpha", "Duration", "BeginTime", "OnEmitExpression", "Color"},
       {PropInteger, PropFloat, PropFloat, PropFloat, PropFloat, PropFloat, PropFloat, PropFloat, PropFloat, PropFloat,
        PropFloat, PropFloat, PropExpression, PropColor},
       {"Color"}},
      {20, "TFont", {"ObjectId", "Glyphs"}, {PropInteger, PropComponentList}, {"Glyphs"}},
      {35, "TRenderText",
       {"ObjectId", "Text", "TextFloatRef", "X", "Y", "Scale", "RenderCharExpression", "CharX", "CharY", "CharI",
        "CharRotate", "CharScale"},
       {PropInteger, PropString, PropPropertyRef, PropFloat, PropFloat, PropFloat, PropExpression, PropFloat, PropFloat,
        PropFloat, PropFloat, PropFloat},
       {"CharX", "CharY", "CharI", "CharRotate", "CharScale"}},
  };
  // Each row is checked by its own call, so a mismatch in one class does not keep the later ones
  // from being checked.
  for (const test::TClassLayout& Layout : Layouts) test::ExpectClassLayout(Layout);
}

} // namespace
} // namespace quor
