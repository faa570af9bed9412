// The scenarios' calls through the desktop's OpenGL: Mesa's fixed-function pipeline, whose
// transformed and lit vertices come back through feedback mode.
#include "tests/web_gl/fixed_function_calls.h"
#include "tests/web_gl/layer_capabilities.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace quor::test {
namespace {

// Runs a scenario's calls on the real OpenGL context and reads back what they did. The table below
// only holds the addresses of the GL functions; the class passes it to its base, and scenarios
// call through it. A run goes Reset, Record, the scenario's calls, Drawn, then ContextState: Reset
// clears what an earlier run left, Record switches to feedback mode, and Drawn leaves that mode
// and decodes the buffer. Both the context and the feedback buffer are state shared between these
// steps, so the order matters.
constexpr TFixedFunctionCalls DesktopCalls{
    .Enable = &glEnable, .Disable = &glDisable, .ShadeModel = &glShadeModel, .BlendFunc = &glBlendFunc,
    .DepthFunc = &glDepthFunc, .DepthMask = &glDepthMask, .ColorMask = &glColorMask, .ClearColor = &glClearColor,
    .Viewport = &glViewport, .MatrixMode = &glMatrixMode, .LoadIdentity = &glLoadIdentity,
    .LoadMatrixf = &glLoadMatrixf, .PushMatrix = &glPushMatrix, .PopMatrix = &glPopMatrix,
    .Translatef = &glTranslatef, .Rotatef = &glRotatef, .Scalef = &glScalef, .Ortho = &glOrtho,
    .Frustum = &glFrustum, .Color4f = &glColor4f, .TexCoord2f = &glTexCoord2f, .Vertex3f = &glVertex3f,
    .Begin = &glBegin, .End = &glEnd, .EnableClientState = &glEnableClientState,
    .DisableClientState = &glDisableClientState, .VertexPointer = &glVertexPointer,
    .NormalPointer = &glNormalPointer, .TexCoordPointer = &glTexCoordPointer, .DrawElements = &glDrawElements,
    .ColorPointer = &glColorPointer, .DrawArrays = &glDrawArrays,
    .LightModelfv = &glLightModelfv, .ColorMaterial = &glColorMaterial, .Materialfv = &glMaterialfv,
    .TexGeni = &glTexGeni, .BindTexture = &glBindTexture, .PushAttrib = &glPushAttrib, .PopAttrib = &glPopAttrib,
    .GenLists = &glGenLists, .DeleteLists = &glDeleteLists, .NewList = &glNewList, .EndList = &glEndList,
    .CallList = &glCallList, .RasterPos2f = &glRasterPos2f, .GetFloatv = &glGetFloatv};

// Feedback values a vertex takes with GL_4D_COLOR_TEXTURE: window x y z w, RGBA, s t r q.
constexpr int FeedbackVertexFloats = 12;

// Owns no GL context: it works on whichever one is current, so one must be current before Reset is
// called.
class TDesktopSide final : public TFixedFunctionSide {
public:
  TDesktopSide() : TFixedFunctionSide(DesktopCalls) {}

  void Reset() override {
    // The model-view stack comes last, so the loop also leaves GL_MODELVIEW as the matrix mode,
    // which is where a scenario expects to start.
    constexpr GLenum Stacks[][2] = {{GL_TEXTURE, GL_TEXTURE_STACK_DEPTH},
                                    {GL_PROJECTION, GL_PROJECTION_STACK_DEPTH},
                                    {GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH}};
    for (const auto& [Mode, Depth] : Stacks) {
      glMatrixMode(Mode);
      GLint Pushed = 0;
      glGetIntegerv(Depth, &Pushed);
      // A stack holding just its base matrix reports depth 1, so a depth of 3 means two pops. One
      // more would raise an underflow error.
      for (; Pushed > 1; --Pushed) glPopMatrix();
      glLoadIdentity();
    }
    for (const unsigned Capability : LayerContextCapabilities()) glDisable(Capability);
    for (const unsigned Capability : LayerOwnCapabilities()) glDisable(Capability);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glViewport(0, 0, 800, 600);
    const GLfloat Ambient[] = {0.2f, 0.2f, 0.2f, 1}, Diffuse[] = {0.8f, 0.8f, 0.8f, 1}, Black[] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, Ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, Diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, Black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, Black);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Ambient);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    // The default texture complete, so that a scenario that enables texturing has the unit's
    // coordinates generated and transformed (Mesa skips both for a unit that textures nothing).
    glBindTexture(GL_TEXTURE_2D, 0);
    const GLubyte White[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, White);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glColor4f(1, 1, 1, 1);
    glTexCoord4f(0, 0, 0, 1);
    glNormal3f(0, 0, 1);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // Sets the raster position in window coordinates, past the matrices. glRasterPos2f(0, 0) would
    // give the middle of the viewport, (400, 300), instead.
    glWindowPos2f(0, 0);
    // Each call returns one pending error and clears it, hence the loop. Some scenarios raise
    // errors on purpose, such as popping the last matrix.
    while (glGetError() != GL_NO_ERROR) {}
  }

  void Record() override {
    // Room for 65536 values; an unclipped triangle takes 38 (token, count, 3 x 12). GL keeps the
    // pointer and writes through it until Drawn, so the vector must not be resized in between.
    Feedback.assign(1 << 16, 0);
    glFeedbackBuffer(static_cast<GLsizei>(Feedback.size()), GL_4D_COLOR_TEXTURE, Feedback.data());
    glRenderMode(GL_FEEDBACK);
  }

  std::vector<TDrawnVertex> Drawn() override {
    // Leaving feedback mode returns the number of values written, or a negative number if the
    // buffer overflowed; then the loop does not run and the result is empty.
    const GLint Values = glRenderMode(GL_RENDER);
    std::vector<TDrawnVertex> Vertices;
    for (GLint At = 0; At < Values;) {
      // Records differ in length, so the body moves At, not the loop header. Tokens are stored as
      // floats like the rest.
      const auto Token = static_cast<GLenum>(Feedback[At++]);
      int Count = 0;
      if (Token == GL_POLYGON_TOKEN) Count = static_cast<int>(Feedback[At++]);
      else if (Token == GL_LINE_TOKEN || Token == GL_LINE_RESET_TOKEN) Count = 2;
      else if (Token == GL_POINT_TOKEN || Token == GL_BITMAP_TOKEN || Token == GL_DRAW_PIXEL_TOKEN ||
               Token == GL_COPY_PIXEL_TOKEN)
        Count = 1;
      else if (Token == GL_PASS_THROUGH_TOKEN) ++At;
      for (int I = 0; I < Count; ++I, At += FeedbackVertexFloats) {
        // Lines, points and the like are not reported, but the loop still steps over their
        // vertices to reach the next token.
        if (Token != GL_POLYGON_TOKEN) continue;
        const GLfloat* const V = &Feedback[static_cast<std::size_t>(At)];
        // V[3], the window w, is left out.
        Vertices.push_back({{V[0], V[1], V[2]}, {V[4], V[5], V[6], V[7]}, {V[8], V[9], V[10], V[11]}});
      }
    }
    return Vertices;
  }

  TContextState ContextState() override {
    TContextState State{};
    // Pushed in the order of the capability list, so that two states can be compared entry by
    // entry.
    for (const unsigned Capability : LayerContextCapabilities()) State.Enabled.push_back(glIsEnabled(Capability) != 0);
    glGetIntegerv(GL_BLEND_SRC, &State.Blend[0]);
    glGetIntegerv(GL_BLEND_DST, &State.Blend[1]);
    glGetIntegerv(GL_DEPTH_FUNC, &State.DepthFunction);
    GLboolean DepthWrite = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &DepthWrite);
    State.DepthWrite = DepthWrite != GL_FALSE;
    GLboolean ColorWrite[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, ColorWrite);
    for (int I = 0; I < 4; ++I) State.ColorWrite[static_cast<std::size_t>(I)] = ColorWrite[I] != GL_FALSE;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, State.ClearColor.data());
    glGetIntegerv(GL_VIEWPORT, State.Viewport.data());
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &State.BoundTexture);
    return State;
  }

private:
  std::vector<GLfloat> Feedback;
};

} // namespace

std::unique_ptr<TFixedFunctionSide> DesktopSide() { return std::make_unique<TDesktopSide>(); }

} // namespace quor::test
