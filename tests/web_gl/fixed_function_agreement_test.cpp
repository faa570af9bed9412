// The web GL layer against the desktop's fixed-function OpenGL: each scenario runs through both,
// and the matrices, the raster position, the state the context keeps and every drawn corner
// (window position, lit colour, texture coordinates) must agree.
#include "tests/support/gl_test_context.h"
#include "tests/web_gl/fixed_function_calls.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace quor::test {
namespace {

using TCalls = TFixedFunctionCalls;

// One sequence of GL calls to run on both sides. Run receives nothing but the call table, so a
// scenario cannot tell which side it drives and must make its GL calls through that table. A plain
// function pointer is enough because the lambdas in the table below capture nothing.
struct TScenario {
  const char* Name;
  void (*Run)(const TCalls& GL);
};

// A triangle well inside the view with identity matrices, in the current colour.
void Triangle(const TCalls& GL, float Z = 0) {
  GL.Begin(GL_TRIANGLES);
  // A vertex takes the texture coordinates current when it is issued, so each TexCoord2f has to
  // come before its Vertex3f.
  GL.TexCoord2f(0.25f, 0.5f);
  GL.Vertex3f(-0.5f, -0.4f, Z);
  GL.TexCoord2f(0.75f, 0.1f);
  GL.Vertex3f(0.6f, -0.3f, Z);
  GL.TexCoord2f(0.4f, 0.9f);
  GL.Vertex3f(0.1f, 0.7f, Z);
  GL.End();
}

// Corners with normals that face the light, lean from it and are not of unit length.
void LitElements(const TCalls& GL) {
  static const float Positions[] = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0};
  static const float Normals[] = {0, 0, 1, 0.6f, 0, 0.8f, 0, -0.8f, 0.6f, 0, 0, 1.5f};
  static const float TexCoords[] = {0, 0, 1, 0, 1, 1, 0, 1};
  // Corners 0 and 2 belong to both triangles, so six indices give four distinct corners once
  // Corners has dropped the repeats.
  static const unsigned short Indices[] = {0, 1, 2, 0, 2, 3};
  GL.EnableClientState(GL_VERTEX_ARRAY);
  GL.EnableClientState(GL_NORMAL_ARRAY);
  GL.EnableClientState(GL_TEXTURE_COORD_ARRAY);
  GL.VertexPointer(3, GL_FLOAT, 0, Positions);
  GL.NormalPointer(GL_FLOAT, 0, Normals);
  GL.TexCoordPointer(2, GL_FLOAT, 0, TexCoords);
  GL.DrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, Indices);
  GL.DisableClientState(GL_VERTEX_ARRAY);
  GL.DisableClientState(GL_NORMAL_ARRAY);
  GL.DisableClientState(GL_TEXTURE_COORD_ARRAY);
}

// Two quads and a triangle from one interleaved array of positions, texture coordinates and
// colours, the way the effects hand them over, drawn from the second quad on.
void ColouredArrays(const TCalls& GL, unsigned Mode) {
  static const float Vertices[][8] = {
      {9, 9, 0, 0, 1, 1, 1, 1},                 {-0.9f, -0.9f, 0, 0, 1, 0, 0, 1},
      {-0.1f, -0.9f, 1, 0, 1, 0, 0, 1},         {-0.1f, -0.1f, 1, 1, 0, 1, 0, 0.5f},
      {-0.9f, -0.1f, 0, 1, 0, 1, 0, 0.5f},      {0.1f, 0.1f, 0.2f, 0.3f, 0.2f, 0.3f, 0.9f, 1},
      {0.9f, 0.2f, 0.7f, 0.1f, 0.9f, 0.8f, 0.1f, 1}, {0.5f, 0.9f, 0.5f, 0.9f, 0.4f, 0.4f, 0.4f, 0.7f},
      {0.2f, 0.8f, 0.1f, 0.6f, 1, 1, 1, 1}};
  // Eight floats, 32 bytes a row: position at float 0, texture coordinates at float 2, colour at
  // float 4.
  constexpr int Stride = sizeof Vertices[0];
  GL.EnableClientState(GL_VERTEX_ARRAY);
  GL.EnableClientState(GL_TEXTURE_COORD_ARRAY);
  GL.EnableClientState(GL_COLOR_ARRAY);
  GL.VertexPointer(2, GL_FLOAT, Stride, &Vertices[0][0]);
  GL.TexCoordPointer(2, GL_FLOAT, Stride, &Vertices[0][2]);
  GL.ColorPointer(4, GL_FLOAT, Stride, &Vertices[0][4]);
  // Starts at row 1. Row 0 lies at (9, 9), far outside the view, so a side that ignored the start
  // index would draw different corners. Quads use rows 1 to 8, two of them; triangles use rows 1
  // to 6, also two.
  GL.DrawArrays(Mode, 1, Mode == GL_QUADS ? 8 : 6);
  GL.DisableClientState(GL_VERTEX_ARRAY);
  GL.DisableClientState(GL_TEXTURE_COORD_ARRAY);
  // The colour array has to be turned off here: the desktop side's Reset turns off only the
  // vertex, normal and texture coordinate arrays.
  GL.DisableClientState(GL_COLOR_ARRAY);
}

// Leaves the light's own parameters at GL's defaults: white, directional, shining along the eye's
// z axis, with no ambient part of its own.
void LightZero(const TCalls& GL) {
  GL.Enable(GL_LIGHTING);
  GL.Enable(GL_LIGHT0);
}

// Gives the front material's components different values, so that one used in place of another
// shows in the lit colour. The diffuse alpha, 0.6, becomes the alpha of a lit corner. Shininess is
// a single number; the other three entries only fill the array.
void SetMaterial(const TCalls& GL) {
  const float Ambient[] = {0.3f, 0.1f, 0.2f, 1}, Diffuse[] = {0.5f, 0.7f, 0.2f, 0.6f};
  const float Specular[] = {0.4f, 0.4f, 0.1f, 1}, Emission[] = {0.05f, 0.1f, 0, 1}, Shininess[] = {5, 0, 0, 0};
  const float Scene[] = {0.4f, 0.3f, 0.5f, 1};
  GL.Materialfv(GL_FRONT, GL_AMBIENT, Ambient);
  GL.Materialfv(GL_FRONT, GL_DIFFUSE, Diffuse);
  GL.Materialfv(GL_FRONT, GL_SPECULAR, Specular);
  GL.Materialfv(GL_FRONT, GL_EMISSION, Emission);
  GL.Materialfv(GL_FRONT, GL_SHININESS, Shininess);
  GL.LightModelfv(GL_LIGHT_MODEL_AMBIENT, Scene);
}

// Takes GL_S or GL_T; anything other than GL_S switches on generation for T. Texturing is enabled
// as well because Mesa generates coordinates only for a unit that textures something.
void SphereMap(const TCalls& GL, unsigned Coordinate) {
  GL.Enable(GL_TEXTURE_2D);
  GL.Enable(Coordinate == GL_S ? GL_TEXTURE_GEN_S : GL_TEXTURE_GEN_T);
  GL.TexGeni(Coordinate, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
}

// Each entry starts from the state Reset leaves. Entries that draw nothing are still compared by
// matrices, raster position and context state. Display lists are deleted by the entry that makes
// them, since the desktop side's Reset does not do so. An entry that draws twice must not put
// differing corners at the same window position, because Corners keeps only one of them.
const TScenario Scenarios[] = {
    // Matrices and their stacks.
    {"TranslateRotateScale",
     [](const TCalls& GL) {
       GL.Translatef(1, 2, 3);
       GL.Rotatef(30, 1, 1, 0);
       GL.Scalef(2, 3, 4);
     }},
    {"RotationAboutAnAxisNotOfUnitLength", [](const TCalls& GL) { GL.Rotatef(-75, 0, 0, 3); }},
    {"RotationAboutNoAxis", [](const TCalls& GL) { GL.Rotatef(40, 0, 0, 0); }},
    {"OrthographicAndFrustumProjections",
     [](const TCalls& GL) {
       GL.MatrixMode(GL_PROJECTION);
       // Both calls multiply the current matrix, so the result is the product of the two
       // projections and not the frustum alone.
       GL.Ortho(-1, 3, -2, 2, 0.5, 10);
       GL.Frustum(-1, 1, -0.75, 0.75, 1, 100);
       GL.MatrixMode(GL_MODELVIEW);
     }},
    {"LoadedMatrixThenMultiplied",
     [](const TCalls& GL) {
       // Stored column by column, so 5, 6, 7 is the translation. Translating by (1, 1, 1) adds the
       // first three columns to the last, which becomes (10, 9, 11, 1).
       const float Matrix[16] = {1, 2, 0, 0, 0, 1, 3, 0, 4, 0, 1, 0, 5, 6, 7, 1};
       GL.LoadMatrixf(Matrix);
       GL.Translatef(1, 1, 1);
     }},
    {"PushChangePop",
     [](const TCalls& GL) {
       GL.Translatef(1, 0, 0);
       GL.PushMatrix();
       GL.Scalef(5, 5, 5);
       GL.PopMatrix();
       GL.Rotatef(90, 0, 1, 0);
     }},
    {"PushesPastTheDepthAreIgnored",
     [](const TCalls& GL) {
       // With a stack limit of 32, 31 pushes succeed and the other 9 only raise errors, while the
       // translations go on adding to the top matrix. Twenty pops then leave depth 12, whose
       // matrix has x = 11; had the 40 pushes all counted, it would be 20.
       for (int I = 0; I < 40; ++I) {
         GL.PushMatrix();
         GL.Translatef(1, 0, 0);
       }
       for (int I = 0; I < 20; ++I) GL.PopMatrix();
     }},
    {"PopOfTheLastMatrixIsIgnored",
     [](const TCalls& GL) {
       GL.Translatef(0, 2, 0);
       // The stack holds only its base matrix, so both pops fail and the translation by 2 must
       // survive.
       GL.PopMatrix();
       GL.PopMatrix();
     }},
    {"EachModeKeepsItsOwnStack",
     [](const TCalls& GL) {
       GL.MatrixMode(GL_PROJECTION);
       GL.PushMatrix();
       GL.Scalef(2, 2, 2);
       GL.MatrixMode(GL_TEXTURE);
       GL.Translatef(0.5f, 0.25f, 0);
       GL.MatrixMode(GL_MODELVIEW);
       GL.Translatef(3, 0, 0);
       GL.MatrixMode(GL_PROJECTION);
       // Pops only the projection stack: its scale is undone, while the texture and model-view
       // translations made in between stay.
       GL.PopMatrix();
       GL.MatrixMode(GL_MODELVIEW);
     }},
    {"DrawnThroughModelViewProjectionAndViewport",
     [](const TCalls& GL) {
       GL.Viewport(100, 50, 400, 300);
       GL.MatrixMode(GL_PROJECTION);
       GL.Frustum(-1, 1, -0.75, 0.75, 1, 10);
       GL.MatrixMode(GL_MODELVIEW);
       // At distance 3 the frustum reaches 3 to each side and 2.25 up and down, so the triangle is
       // not clipped. The offset viewport puts the middle of the view at window position (300,
       // 200).
       GL.Translatef(0, 0, -3);
       GL.Rotatef(20, 0, 1, 0);
       GL.Color4f(0.2f, 0.4f, 0.6f, 0.8f);
       Triangle(GL);
     }},
    {"Quads",
     [](const TCalls& GL) {
       GL.Begin(GL_QUADS);
       GL.Color4f(1, 0, 0, 1);
       GL.Vertex3f(-0.5f, -0.5f, 0);
       GL.Color4f(0, 1, 0, 1);
       GL.Vertex3f(0.5f, -0.5f, 0);
       GL.Color4f(0, 0, 1, 1);
       GL.Vertex3f(0.5f, 0.5f, 0);
       GL.Color4f(1, 1, 0, 1);
       GL.Vertex3f(-0.5f, 0.5f, 0);
       GL.End();
     }},
    {"QuadsFromArraysWithAColourEach", [](const TCalls& GL) { ColouredArrays(GL, GL_QUADS); }},
    {"TrianglesFromArraysWithAColourEach", [](const TCalls& GL) { ColouredArrays(GL, GL_TRIANGLES); }},
    {"ColoursBeyondTheRangeAreClamped",
     [](const TCalls& GL) {
       // Clamped to the range from 0 to 1, this is (1, 0, 0.5, 1).
       GL.Color4f(2, -1, 0.5f, 1.5f);
       Triangle(GL);
     }},
    {"RasterPositionThroughTheMatrices",
     [](const TCalls& GL) {
       GL.MatrixMode(GL_PROJECTION);
       // One unit is one pixel of the 800 x 600 viewport, so the raster position comes out at
       // (110.5, 220.25).
       GL.Ortho(0, 800, 0, 600, -1, 1);
       GL.MatrixMode(GL_MODELVIEW);
       GL.Translatef(10, 20, 0);
       GL.RasterPos2f(100.5f, 200.25f);
     }},
    {"RasterPositionOutsideTheViewKeepsTheLastOne",
     [](const TCalls& GL) {
       // Lands at window position (600, 450). The next call asks for x = 3, past the view's edge
       // at 1, and must leave that position in place.
       GL.RasterPos2f(0.5f, 0.5f);
       GL.RasterPos2f(3, 0);
     }},

    // Display lists.
    {"ListReplaysMatricesColoursAndVertices",
     [](const TCalls& GL) {
       const unsigned List = GL.GenLists(1);
       GL.NewList(List, GL_COMPILE);
       GL.Scalef(0.5f, 0.5f, 0.5f);
       GL.Color4f(0.3f, 0.6f, 0.9f, 1);
       Triangle(GL);
       GL.EndList();
       GL.Translatef(0.25f, 0, 0);
       GL.CallList(List);
       // The list's scale stays in the matrix after the first call, so the second triangle is
       // drawn at a quarter of the size, not at half.
       GL.CallList(List);
       GL.DeleteLists(List, 1);
     }},
    {"CompilingDoesNotExecute",
     [](const TCalls& GL) {
       const unsigned List = GL.GenLists(1);
       GL.NewList(List, GL_COMPILE);
       // Only recorded, and the list is never called: the model-view matrix must stay the identity
       // and no corner may be drawn.
       GL.Translatef(4, 0, 0);
       GL.Color4f(1, 0, 0, 1);
       Triangle(GL);
       GL.EndList();
       GL.DeleteLists(List, 1);
     }},
    {"ListKeepsTheMatrixItWasGiven",
     [](const TCalls& GL) {
       float Matrix[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 0, 0, 1};
       const unsigned List = GL.GenLists(1);
       GL.NewList(List, GL_COMPILE);
       GL.LoadMatrixf(Matrix);
       GL.EndList();
       // The list must hold a copy of the sixteen values made while compiling, so the call gives x
       // = 1 and not 9.
       Matrix[12] = 9;
       GL.CallList(List);
       GL.DeleteLists(List, 1);
     }},
    {"NestedListsAndStateInside",
     [](const TCalls& GL) {
       const unsigned Lists = GL.GenLists(2);
       GL.NewList(Lists, GL_COMPILE);
       GL.Enable(GL_BLEND);
       GL.BlendFunc(GL_SRC_ALPHA, GL_ONE);
       GL.Rotatef(10, 0, 0, 1);
       GL.EndList();
       GL.NewList(Lists + 1, GL_COMPILE);
       GL.PushMatrix();
       // While compiling, this records a call and runs nothing. When the outer list runs,
       // PopMatrix undoes the inner rotation, but blending and its function stay changed.
       GL.CallList(Lists);
       Triangle(GL);
       GL.PopMatrix();
       GL.EndList();
       GL.CallList(Lists + 1);
       GL.DeleteLists(Lists, 2);
     }},
    {"ListThatCallsItselfStopsAtTheNestingLimit",
     [](const TCalls& GL) {
       const unsigned List = GL.GenLists(1);
       GL.NewList(List, GL_COMPILE);
       GL.Translatef(0.01f, 0, 0);
       // The list calls itself, and only the nesting limit ends it. Each level moves x by 0.01
       // first, so the matrix counts the levels that ran: a limit of 64 gives about 0.64.
       GL.CallList(List);
       GL.EndList();
       GL.CallList(List);
       GL.DeleteLists(List, 1);
     }},
    {"DeletedListDoesNothing",
     [](const TCalls& GL) {
       const unsigned List = GL.GenLists(1);
       GL.NewList(List, GL_COMPILE);
       GL.Translatef(1, 0, 0);
       GL.EndList();
       GL.DeleteLists(List, 1);
       GL.CallList(List);
     }},

    // Attribute stacks.
    {"PopAllRestoresEveryContextState",
     [](const TCalls& GL) {
       GL.PushAttrib(GL_ALL_ATTRIB_BITS);
       GL.Enable(GL_BLEND);
       GL.Enable(GL_DEPTH_TEST);
       GL.Enable(GL_CULL_FACE);
       GL.Enable(GL_SCISSOR_TEST);
       GL.BlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE);
       GL.DepthFunc(GL_GEQUAL);
       GL.DepthMask(GL_FALSE);
       GL.ColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
       GL.ClearColor(0.1f, 0.2f, 0.3f, 0.4f);
       GL.Viewport(10, 20, 30, 40);
       GL.PopAttrib();
     }},
    {"PopAllTurnsBackOnWhatWasOn",
     [](const TCalls& GL) {
       // The reverse of the entry before: these are on when pushed and off when popped, which
       // catches a restore that can only turn things off.
       GL.Enable(GL_BLEND);
       GL.Enable(GL_DEPTH_TEST);
       GL.DepthFunc(GL_LEQUAL);
       GL.PushAttrib(GL_ALL_ATTRIB_BITS);
       GL.Disable(GL_BLEND);
       GL.Disable(GL_DEPTH_TEST);
       GL.DepthFunc(GL_ALWAYS);
       GL.PopAttrib();
     }},
    {"ColourBufferBitRestoresBlendingButNotDepth",
     [](const TCalls& GL) {
       GL.PushAttrib(GL_COLOR_BUFFER_BIT);
       GL.Enable(GL_BLEND);
       GL.BlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
       GL.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
       GL.ClearColor(1, 1, 0, 1);
       // Depth state is outside the pushed group, so the depth test must still be on, with
       // GL_GREATER, after the pop.
       GL.Enable(GL_DEPTH_TEST);
       GL.DepthFunc(GL_GREATER);
       GL.PopAttrib();
     }},
    {"ScissorBitRestoresTheScissorTestOnly",
     [](const TCalls& GL) {
       GL.PushAttrib(GL_SCISSOR_BIT);
       GL.Enable(GL_SCISSOR_TEST);
       GL.Enable(GL_BLEND);
       GL.PopAttrib();
     }},
    {"PopAllRestoresLightingColourAndMatrixMode",
     [](const TCalls& GL) {
       LightZero(GL);
       GL.Color4f(1, 0, 0, 1);
       GL.PushAttrib(GL_ALL_ATTRIB_BITS);
       GL.Disable(GL_LIGHTING);
       GL.Color4f(0, 1, 0, 1);
       GL.MatrixMode(GL_PROJECTION);
       GL.PopAttrib();
       // Moves the model-view matrix only if the pop brought the matrix mode back; otherwise the
       // projection would change. The corner colours show whether lighting came back.
       GL.Translatef(0, 0, -0.5f);
       Triangle(GL);
     }},
    {"PopAllRestoresTheMaterialAndTextureGeneration",
     [](const TCalls& GL) {
       LightZero(GL);
       GL.PushAttrib(GL_ALL_ATTRIB_BITS);
       SetMaterial(GL);
       SphereMap(GL, GL_S);
       GL.PopAttrib();
       LitElements(GL);
     }},

    // Lighting and colour material.
    {"LightingWithoutLightZero",
     [](const TCalls& GL) {
       GL.Enable(GL_LIGHTING);
       // With no light on, a corner's colour is emission plus scene ambient times material
       // ambient: (0.17, 0.13, 0.1), with the diffuse alpha 0.6.
       SetMaterial(GL);
       Triangle(GL);
     }},
    {"LightZeroOnTheDefaultMaterial",
     [](const TCalls& GL) {
       LightZero(GL);
       // Triangle gives no normals, so the current one, (0, 0, 1), is used. Tilted by 60 degrees
       // it receives half the light: 0.2 x 0.2 + 0.8 x 0.5 = 0.44 in each colour channel.
       GL.Rotatef(60, 1, 0, 0);
       Triangle(GL);
     }},
    {"LightZeroOnEveryMaterialComponent",
     [](const TCalls& GL) {
       LightZero(GL);
       SetMaterial(GL);
       // No scenario enables GL_NORMALIZE, so the normal of length 1.5 counts one and a half times
       // in the diffuse term.
       LitElements(GL);
     }},
    {"NormalsThroughAScaledRotation",
     [](const TCalls& GL) {
       LightZero(GL);
       SetMaterial(GL);
       GL.Rotatef(35, 0, 1, 1);
       // An uneven scale separates the proper normal transform, the inverse transpose, from the
       // model-view matrix itself: halving y doubles a normal's y.
       GL.Scalef(1, 0.5f, 1);
       LitElements(GL);
     }},
    {"BackMaterialLightsNothing",
     [](const TCalls& GL) {
       LightZero(GL);
       const float Red[] = {1, 0, 0, 1};
       // Lighting is one-sided and uses the front material, so none of this red may show in the
       // corners.
       GL.Materialfv(GL_BACK, GL_DIFFUSE, Red);
       GL.Materialfv(GL_BACK, GL_EMISSION, Red);
       LitElements(GL);
     }},
    {"ColourMaterialTracksAmbientAndDiffuse",
     [](const TCalls& GL) {
       LightZero(GL);
       SetMaterial(GL);
       // Has to follow SetMaterial: while tracking is on, the tracked components follow the
       // current colour and setting them directly has no effect. Specular and emission keep
       // SetMaterial's values.
       GL.Enable(GL_COLOR_MATERIAL);
       GL.Color4f(0.9f, 0.2f, 0.4f, 0.5f);
       LitElements(GL);
     }},
    {"ColourMaterialTracksAmbientOnly",
     [](const TCalls& GL) {
       LightZero(GL);
       SetMaterial(GL);
       // Chosen before tracking is enabled, because enabling copies the current colour at once. In
       // the other order, the white left by Reset would also overwrite the diffuse colour.
       GL.ColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT);
       GL.Enable(GL_COLOR_MATERIAL);
       GL.Color4f(0.9f, 0.2f, 0.4f, 0.5f);
       LitElements(GL);
     }},
    {"ColourMaterialTracksDiffuseOnly",
     [](const TCalls& GL) {
       LightZero(GL);
       SetMaterial(GL);
       GL.ColorMaterial(GL_FRONT, GL_DIFFUSE);
       GL.Enable(GL_COLOR_MATERIAL);
       // The lit alpha comes from the diffuse colour, so here it becomes 0.5; with ambient
       // tracking alone it stays at 0.6.
       GL.Color4f(0.9f, 0.2f, 0.4f, 0.5f);
       LitElements(GL);
     }},
    {"ColourMaterialOffKeepsTheLastTrackedColour",
     [](const TCalls& GL) {
       LightZero(GL);
       GL.Enable(GL_COLOR_MATERIAL);
       GL.Color4f(0.1f, 0.8f, 0.3f, 1);
       GL.Disable(GL_COLOR_MATERIAL);
       // No longer tracked, so the material must keep (0.1, 0.8, 0.3) as its ambient and diffuse
       // colour.
       GL.Color4f(1, 0, 1, 1);
       LitElements(GL);
     }},
    {"ColourMaterialModeChangedWhileTracking",
     [](const TCalls& GL) {
       LightZero(GL);
       GL.ColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT);
       GL.Enable(GL_COLOR_MATERIAL);
       GL.Color4f(0.7f, 0.1f, 0.1f, 1);
       LitElements(GL);
       // From here the diffuse colour follows the current one, while ambient keeps the last value
       // it tracked, (0.7, 0.1, 0.1).
       GL.ColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
       GL.Color4f(0.1f, 0.1f, 0.7f, 1);
       // Moves the second square from window depth 0.5 to 0.75. At the same depth its corners
       // would count as repeats of the first square's and half of the result would be dropped.
       GL.Translatef(0, 0, 0.5f);
       LitElements(GL);
     }},
    {"LightZeroTurnedOffWhileLightingStaysOn",
     [](const TCalls& GL) {
       LightZero(GL);
       SetMaterial(GL);
       GL.Disable(GL_LIGHT0);
       LitElements(GL);
     }},
    {"LightingTurnedOffAgain",
     [](const TCalls& GL) {
       LightZero(GL);
       SetMaterial(GL);
       GL.Disable(GL_LIGHTING);
       // With lighting off, corners take the current colour and the material must play no part.
       GL.Color4f(0.3f, 0.3f, 0.9f, 1);
       LitElements(GL);
     }},

    // Texture coordinates.
    {"SphereMapOnBothCoordinates",
     [](const TCalls& GL) {
       SphereMap(GL, GL_S);
       SphereMap(GL, GL_T);
       GL.Translatef(0.2f, 0, -0.5f);
       // Sphere mapping works from the position and normal in eye space, so the model-view matrix
       // has to affect the generated coordinates.
       GL.Rotatef(25, 1, 0, 0);
       LitElements(GL);
     }},
    {"SphereMapOnSOnly",
     [](const TCalls& GL) {
       SphereMap(GL, GL_S);
       GL.Translatef(0, 0.1f, -0.5f);
       // Only S is generated; T must still come from the texture coordinate array.
       LitElements(GL);
     }},
    {"EyeLinearByDefault",
     [](const TCalls& GL) {
       GL.Enable(GL_TEXTURE_2D);
       GL.Enable(GL_TEXTURE_GEN_S);
       GL.Enable(GL_TEXTURE_GEN_T);
       // The default planes give s = x and t = y in eye space, so the corner at (-0.5, -0.4) gets
       // (-0.4, -0.6) instead of the coordinates Triangle passes.
       GL.Translatef(0.1f, -0.2f, -0.3f);
       Triangle(GL);
     }},
    {"GenerationTurnedOffAgain",
     [](const TCalls& GL) {
       SphereMap(GL, GL_S);
       SphereMap(GL, GL_T);
       GL.Disable(GL_TEXTURE_GEN_S);
       GL.Disable(GL_TEXTURE_GEN_T);
       Triangle(GL);
     }},
    {"TextureMatrixOnGivenAndGeneratedCoordinates",
     [](const TCalls& GL) {
       GL.Enable(GL_TEXTURE_2D);
       GL.MatrixMode(GL_TEXTURE);
       GL.Translatef(0.5f, 0.25f, 0);
       // Given coordinates become 0.5 + 2s and 0.25 + 3t, so Triangle's first corner, (0.25, 0.5),
       // gets (1, 1.75). In the second drawing T is generated first and then goes through the same
       // matrix.
       GL.Scalef(2, 3, 1);
       GL.MatrixMode(GL_MODELVIEW);
       Triangle(GL);
       SphereMap(GL, GL_T);
       LitElements(GL);
     }},
};

// Corners compared as a set: the two sides may split and order polygons differently.
std::vector<TDrawnVertex> Corners(std::vector<TDrawnVertex> Vertices) {
  // Position alone identifies a corner: x and y to a hundredth of a pixel, depth to a thousandth.
  // Colour and texture coordinates are not part of the key, so of several corners at one place
  // just one is kept, whatever its colour.
  const auto Key = [](const TDrawnVertex& V) {
    return std::make_tuple(std::lround(V.Window[0] * 100), std::lround(V.Window[1] * 100), std::lround(V.Window[2] * 1000));
  };
  // Sorting has to come first, as std::unique removes only neighbouring repeats. It also gives
  // both sides the same order for the comparison by index.
  std::sort(Vertices.begin(), Vertices.end(), [&](const TDrawnVertex& A, const TDrawnVertex& B) { return Key(A) < Key(B); });
  Vertices.erase(std::unique(Vertices.begin(), Vertices.end(),
                             [&](const TDrawnVertex& A, const TDrawnVertex& B) { return Key(A) == Key(B); }),
                 Vertices.end());
  return Vertices;
}

template <typename T>
std::string Text(const T& Values) {
  std::ostringstream Out;
  for (const auto Value : Values) Out << Value << ' ';
  return Out.str();
}

// The tolerance is absolute up to a magnitude of 1 and grows with B beyond that: at 2e-3, a window
// x of 600 may differ by 1.2 pixels. B is the reference, so the desktop's values go second. Both
// must have the same size.
template <typename T>
bool Near(const T& A, const T& B, float Tolerance) {
  for (std::size_t I = 0; I < A.size(); ++I)
    if (std::fabs(A[I] - B[I]) > Tolerance * std::max(1.0f, std::fabs(B[I]))) return false;
  return true;
}

struct TReport {
  std::vector<TDrawnVertex> Drawn;
  std::array<std::array<float, 16>, 3> Matrices;
  std::array<float, 4> Raster;
  TContextState State;
};

// Leaves a report made of copies, which outlives the side it came from.
TReport RunScenario(TFixedFunctionSide& Side, const TScenario& Scenario) {
  Side.Reset();
  Side.Record();
  Scenario.Run(Side.Calls());
  // Braced initialisers run from left to right, so Drawn ends the recording before ContextState
  // reads the context. The two empty members are filled in below.
  TReport Report{Corners(Side.Drawn()), {}, {}, Side.ContextState()};
  // The same order as MatrixNames in the test, which labels the matrices by index.
  const GLenum Matrices[] = {GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX, GL_TEXTURE_MATRIX};
  for (std::size_t I = 0; I < 3; ++I) Side.Calls().GetFloatv(Matrices[I], Report.Matrices[I].data());
  Side.Calls().GetFloatv(GL_CURRENT_RASTER_POSITION, Report.Raster.data());
  return Report;
}

// Takes the parameter through WithParamInterface because the fixture already has a test base
// class, the one that supplies the GL context.
class FixedFunctionAgreement : public GLContextTest, public ::testing::WithParamInterface<TScenario> {};

TEST_P(FixedFunctionAgreement, LayerDoesWhatTheDesktopDoes) {
  // Each side lives just for its own run, so the two never record at the same time.
  const TReport Layer = RunScenario(*WebGLLayerSide(), GetParam());
  const TReport Desktop = RunScenario(*DesktopSide(), GetParam());
  const char* const MatrixNames[] = {"model-view", "projection", "texture"};
  for (std::size_t I = 0; I < 3; ++I)
    EXPECT_TRUE(Near(Layer.Matrices[I], Desktop.Matrices[I], 1e-5f))
        << MatrixNames[I] << " matrix\n layer:   " << Text(Layer.Matrices[I]) << "\n desktop: " << Text(Desktop.Matrices[I]);
  EXPECT_TRUE(Near(Layer.Raster, Desktop.Raster, 1e-4f))
      << "raster position\n layer:   " << Text(Layer.Raster) << "\n desktop: " << Text(Desktop.Raster);
  // Context state is stored and not calculated, so it is compared exactly, without a tolerance.
  EXPECT_EQ(Layer.State.Enabled, Desktop.State.Enabled) << "capabilities in the context";
  EXPECT_EQ(Layer.State.Blend, Desktop.State.Blend);
  EXPECT_EQ(Layer.State.DepthFunction, Desktop.State.DepthFunction);
  EXPECT_EQ(Layer.State.DepthWrite, Desktop.State.DepthWrite);
  EXPECT_EQ(Layer.State.ColorWrite, Desktop.State.ColorWrite);
  EXPECT_EQ(Layer.State.ClearColor, Desktop.State.ClearColor);
  EXPECT_EQ(Layer.State.Viewport, Desktop.State.Viewport);
  EXPECT_EQ(Layer.State.BoundTexture, Desktop.State.BoundTexture);
  // Stops the test on a mismatch, since the loop below uses one index for both lists.
  ASSERT_EQ(Layer.Drawn.size(), Desktop.Drawn.size()) << "drawn corners";
  for (std::size_t I = 0; I < Layer.Drawn.size(); ++I) {
    const TDrawnVertex& L = Layer.Drawn[I];
    const TDrawnVertex& D = Desktop.Drawn[I];
    EXPECT_TRUE(Near(L.Window, D.Window, 2e-3f) && Near(L.Color, D.Color, 2e-3f) && Near(L.TexCoord, D.TexCoord, 2e-3f))
        << "corner " << I << "\n layer:   " << Text(L.Window) << "| " << Text(L.Color) << "| " << Text(L.TexCoord)
        << "\n desktop: " << Text(D.Window) << "| " << Text(D.Color) << "| " << Text(D.TexCoord);
  }
}

// The scenario's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenarios, FixedFunctionAgreement, ::testing::ValuesIn(Scenarios),
                         [](const ::testing::TestParamInfo<TScenario>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quor::test
