// The web GL layer's batching: consecutive draws reach WebGL as one draw while the state they are
// drawn with stays (also across textures of one size, layers of one array), and whatever changes
// that state, a texture image, or reads or clears the picture comes after the draws queued before it.
#include "platform/web/gl/fixed_function_contract.h"
#include "platform/web/gl/fixed_function_state.h"
#include "tests/web_gl/recording_webgl/recording_webgl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor::test {
namespace {

namespace gl = ::quor::webgl;

void Triangle() {
  gl::Begin(GL_TRIANGLES);
  gl::Vertex3f(-0.5f, -0.5f, 0);
  gl::Vertex3f(0.5f, -0.5f, 0);
  gl::Vertex3f(0, 0.5f, 0);
  gl::End();
}

void Quad() {
  gl::Begin(GL_QUADS);
  gl::Vertex2f(-0.5f, -0.5f);
  gl::Vertex2f(0.5f, -0.5f);
  gl::Vertex2f(0.5f, 0.5f);
  gl::Vertex2f(-0.5f, 0.5f);
  gl::End();
}

// A square of two triangles through shared corners: five edges, the diagonal in both.
void TwoTrianglesSharingAnEdge() {
  static const float Corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  static const unsigned short Triangles[] = {0, 1, 2, 0, 2, 3};
  gl::EnableClientState(GL_VERTEX_ARRAY);
  gl::VertexPointer(2, GL_FLOAT, 0, Corners);
  gl::DrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, Triangles);
  gl::DisableClientState(GL_VERTEX_ARRAY);
}

struct TBatching {
  const char* Name;
  void (*Calls)();
  std::vector<std::string> Log;  // what reaches WebGL, up to and including the end of the frame
};

const TBatching Cases[] = {
    {"DrawsWithOtherMatricesColoursAndLightingAreOne",
     [] {
       Triangle();
       gl::Translatef(0.1f, 0, 0);
       gl::Color4f(1, 0, 0, 1);
       gl::Enable(GL_LIGHTING);
       Quad();
       gl::Disable(GL_LIGHTING);
       gl::PushMatrix();
       Triangle();
       gl::PopMatrix();
     },
     {"draw 12"}},
    {"ACapabilityChangeSplitsThem",
     [] {
       Triangle();
       gl::Enable(GL_BLEND);
       Triangle();
     },
     {"draw 3", "enable 3042", "draw 3"}},
    {"StateSetToWhatItIsAlreadyDoesNotSplit",
     [] {
       gl::Enable(GL_DEPTH_TEST);
       Triangle();
       gl::Enable(GL_DEPTH_TEST);
       gl::BlendFunc(GL_ONE, GL_ZERO);
       gl::DepthFunc(GL_LESS);
       gl::DepthMask(GL_TRUE);
       gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
       gl::Viewport(0, 0, 800, 600);
       gl::BindTexture(GL_TEXTURE_2D, 0);
       Triangle();
     },
     {"enable 2929", "draw 6"}},
    {"ABlendFunctionChangeSplitsThem",
     [] {
       Triangle();
       gl::BlendFunc(GL_SRC_ALPHA, GL_ONE);
       Triangle();
     },
     {"draw 3", "blend 770", "draw 3"}},
    {"FlatAndSmoothShadingAreTwoDraws",
     [] {
       Triangle();
       gl::ShadeModel(GL_FLAT);
       Triangle();
     },
     {"draw 3", "draw 3"}},
    {"TrianglesThatCannotShowAreLeftOut",
     [] {
       Triangle();
       gl::Translatef(5, 0, 0);  // wholly right of the view
       Triangle();
       gl::LoadIdentity();
       gl::Enable(GL_CULL_FACE);
       gl::Rotatef(180, 0, 1, 0);  // its back towards the viewer
       Triangle();
       gl::LoadIdentity();
       Triangle();
       Triangle();
     },
     {"draw 3", "enable 2884", "draw 6"}},
    {"AWireframeDrawsAnEdgeTwoPolygonsShareOnceWhereASecondPassChangesNothing",
     [] {
       gl::PolygonMode(GL_FRONT_AND_BACK, GL_LINE);
       TwoTrianglesSharingAnEdge();
       gl::Enable(GL_BLEND);  // now the second pass adds to the first
       TwoTrianglesSharingAnEdge();
     },
     {"draw 30", "enable 3042", "draw 36"}},
    {"AClearComesAfterTheQueuedDraws",
     [] {
       Triangle();
       gl::Clear(GL_COLOR_BUFFER_BIT);
       Triangle();
     },
     {"draw 3", "clear 16384", "draw 3"}},
    {"AReadBackComesAfterTheQueuedDraws",
     [] {
       Triangle();
       unsigned char Pixel[4];
       gl::ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, Pixel);
     },
     {"draw 3", "read 0"}},
    {"FramebufferCallsComeAfterTheQueuedDraws",
     [] {
       Triangle();
       gl::BindFramebuffer(GL_FRAMEBUFFER, 5);
       Triangle();
       gl::BlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
       Triangle();
     },
     {"draw 3", "bind framebuffer 5", "draw 3", "blit 0", "draw 3"}},
};

class DrawBatching : public ::testing::TestWithParam<TBatching> {};

TEST_P(DrawBatching, ReachesWebGLInOrder) {
  gl::BeginContext(800, 600);
  // The layer's programs and buffers made first, by a draw of its own.
  Triangle();
  gl::FlushDraws();
  RecordedWebGL().Log.clear();
  GetParam().Calls();
  gl::FlushDraws();
  EXPECT_THAT(RecordedWebGL().Log, ::testing::ElementsAreArray(GetParam().Log));
}

INSTANTIATE_TEST_SUITE_P(Draws, DrawBatching, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TBatching>& Info) { return std::string(Info.param.Name); });

// Gives Texture a Size x Size image with linear filters.
void GiveImage(GLuint Texture, int Size) {
  const std::vector<unsigned char> Pixels(static_cast<std::size_t>(Size * Size * 4), 200);
  gl::BindTexture(GL_TEXTURE_2D, Texture);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Size, Size, 0, GL_RGBA, GL_UNSIGNED_BYTE, Pixels.data());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void DrawWith(GLuint Texture) {
  gl::BindTexture(GL_TEXTURE_2D, Texture);
  Quad();
}

// What reached WebGL of draws and texture images since the log was last cleared.
std::vector<std::string> DrawsAndImages() {
  std::vector<std::string> Kept;
  for (const std::string& Entry : RecordedWebGL().Log)
    if (Entry.starts_with("draw") || Entry.starts_with("copy") || Entry.starts_with("upload") || Entry.starts_with("delete"))
      Kept.push_back(Entry);
  return Kept;
}

TEST(DrawBatching, TexturesOfOneSizeAndParametersAreLayersOfOneDraw) {
  gl::BeginContext(800, 600);
  Triangle();
  gl::FlushDraws();
  constexpr GLuint First = 7001, Second = 7002, Larger = 7003;
  GiveImage(First, 2);
  GiveImage(Second, 2);
  GiveImage(Larger, 4);
  gl::Enable(GL_TEXTURE_2D);
  RecordedWebGL().Draws.clear();
  DrawWith(First);
  DrawWith(Second);
  DrawWith(Larger);
  gl::BindTexture(GL_TEXTURE_2D, Second);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  Quad();
  DrawWith(0);
  gl::FlushDraws();
  const std::vector<TRecordedDraw>& Draws = RecordedWebGL().Draws;
  ASSERT_EQ(Draws.size(), 4u);
  // The two small textures: one draw, each quad's corners sampling its own layer of one array.
  ASSERT_EQ(Draws[0].Corners.size(), 12u);
  EXPECT_EQ(Draws[0].Corners[0].Layer, Draws[0].Corners[5].Layer);
  EXPECT_NE(Draws[0].Corners[0].Layer, Draws[0].Corners[6].Layer);
  EXPECT_EQ(Draws[0].Corners[6].Layer, Draws[2].Corners[0].Layer);
  // Another size is another array; other parameters are another sampler of the same array.
  EXPECT_NE(Draws[1].Array, Draws[0].Array);
  EXPECT_EQ(Draws[2].Array, Draws[0].Array);
  EXPECT_NE(Draws[2].Sampler, Draws[0].Sampler);

  // A texture's image changes after the draws queued before, which may sample it.
  RecordedWebGL().Log.clear();
  DrawWith(First);
  gl::CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 2, 2);
  Quad();
  GiveImage(First, 2);
  Quad();
  gl::DeleteTextures(1, &First);
  const std::string Layer = std::to_string(static_cast<int>(Draws[0].Corners[0].Layer));
  EXPECT_THAT(DrawsAndImages(), ::testing::ElementsAre("draw 6", "copy to layer " + Layer, "draw 6",
                                                       "upload to layer " + Layer, "draw 6", "delete textures 0"));
  // Deleting the bound texture binds none, which draws untextured.
  EXPECT_EQ(gl::FixedFunctionState().Attributes.BoundTexture, 0u);
  const GLuint Others[2] = {Second, Larger};
  gl::DeleteTextures(2, Others);
  gl::Disable(GL_TEXTURE_2D);
}

// One draw larger than the streamed buffers still reaches WebGL whole, in parts.
TEST(DrawBatching, DrawsLargerThanTheBuffersInParts) {
  gl::BeginContext(800, 600);
  RecordedWebGL().Draws.clear();
  constexpr int Quads = 40000;
  gl::Begin(GL_QUADS);
  for (int I = 0; I < Quads; ++I) {
    const float X = static_cast<float>(I % 200) / 100 - 1, Y = static_cast<float>(I / 200) / 100 - 1;
    gl::Vertex2f(X, Y);
    gl::Vertex2f(X + 0.01f, Y);
    gl::Vertex2f(X + 0.01f, Y + 0.01f);
    gl::Vertex2f(X, Y + 0.01f);
  }
  gl::End();
  gl::FlushDraws();
  std::size_t Corners = 0;
  for (const TRecordedDraw& Draw : RecordedWebGL().Draws) Corners += Draw.Corners.size();
  EXPECT_GT(RecordedWebGL().Draws.size(), 1u);
  EXPECT_EQ(Corners, static_cast<std::size_t>(Quads) * 6);
  // The last triangle's last corner: the last quad's fourth.
  const TRecordedVertex& Last = RecordedWebGL().Draws.back().Corners.back();
  EXPECT_NEAR(Last.Clip[0], 0.99f, 1e-5f);
  EXPECT_NEAR(Last.Clip[1], 1.0f, 1e-5f);
}

} // namespace
} // namespace quor::test
