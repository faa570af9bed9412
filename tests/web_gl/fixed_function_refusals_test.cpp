// What the web GL layer does not emulate ends the game with a message that names it, rather than
// drawing something else; and every WebGL call the layer makes reaches the recording stand-in.
#include "platform/web/gl/fixed_function_contract.h"
#include "platform/web/gl/fixed_function_state.h"
#include "tests/support/fatal_error_capture.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace quor::test {
namespace {

namespace gl = ::quor::webgl;

// Each row of the table below pairs one unsupported call with words from the message it must end
// in, and a parameterised test runs every row as a case of its own. Each case begins a context,
// makes its call and checks the fatal error. The last test runs none of the layer: it reads the
// layer's sources as text and looks up each gl call it finds among the defines of webgl_names.h.
struct TRefusal {
  const char* Name;
  // A plain function pointer, so only a lambda that captures nothing fits; a case that needs data
  // builds it in its own body, as LightModelParameter does.
  void (*Call)();
  const char* Message;
};

// Desktop constants WebGL's header lacks.
constexpr GLenum Fog = 0x0B60, Lines = 0x0001, ColorMatrix = 0x80B1, Emission = 0x1600, ObjectLinear = 0x2401;
constexpr GLenum LightModelTwoSide = 0x0B52, R = 0x2002, IndexArray = 0x8077, CompileAndExecute = 0x1301;
constexpr GLbitfield LightingBit = 0x00000040, ClientVertexArrayBit = 0x00000002;

// The messages give constants in decimal while the code has them in hex: 0x0B60 is 2912, 0x80B1 is
// 32945 and 0x8077 is 32887. Apart from the argument under test, a row's arguments should be ones
// the layer takes, or another refusal could come first; ListMode generates a list for that reason.
const TRefusal Refusals[] = {
    {"Capability", [] { gl::Enable(Fog); }, "does not support OpenGL capability 2912"},
    {"PrimitiveMode", [] { gl::Begin(Lines); }, "triangles and quads only, not primitive mode 1"},
    {"MatrixMode", [] { gl::MatrixMode(ColorMatrix); }, "no matrix mode 32945"},
    {"ColourMaterialMode", [] { gl::ColorMaterial(GL_FRONT_AND_BACK, Emission); }, "ambient and diffuse only"},
    {"ColourMaterialOfTheBack", [] { gl::ColorMaterial(GL_BACK, GL_DIFFUSE); }, "tracks the front material"},
    {"MaterialParameter", [] { gl::Materiali(GL_FRONT, 0x1603, 1); }, "material parameter 5635"},
    {"LightModelParameter",
     [] {
       const GLfloat On[4] = {1, 0, 0, 0};
       gl::LightModelfv(LightModelTwoSide, On);
     },
     "only the light model's ambient colour"},
    {"GenerationMode", [] { gl::TexGeni(GL_S, GL_TEXTURE_GEN_MODE, ObjectLinear); }, "as a sphere map or eye-linear"},
    {"GeneratedCoordinate", [] { gl::TexGeni(R, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP); }, "only s and t"},
    {"ClientArray", [] { gl::EnableClientState(IndexArray); }, "no client array 32887"},
    {"ArrayType", [] { gl::VertexPointer(3, GL_SHORT, 0, nullptr); }, "floats only"},
    {"IndexType", [] { gl::DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr); }, "16-bit indices only"},
    {"PixelStorage", [] { gl::PixelStorei(GL_UNPACK_SKIP_ROWS, 1); }, "no pixel storage parameter"},
    {"TextureFormat", [] { gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr); }, "RGBA textures only"},
    {"TextureLevel", [] { gl::TexImage2D(GL_TEXTURE_2D, 1, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); },
     "first level of a two-dimensional texture only"},
    {"TextureParameter", [] { gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_R, GL_REPEAT); }, "filters and wrap modes only"},
    {"ReadBackFormat", [] { gl::ReadPixels(0, 0, 1, 1, GL_RGBA, GL_FLOAT, nullptr); }, "RGB or RGBA bytes only"},
    {"AttributeBits", [] { gl::PushAttrib(LightingBit); }, "pushes all attributes, or the colour-buffer and scissor"},
    {"ClientAttributeBits", [] { gl::PushClientAttrib(ClientVertexArrayBit); }, "pushes the pixel storage only"},
    {"ListMode", [] { gl::NewList(gl::GenLists(1), CompileAndExecute); }, "only with GL_COMPILE"},
    {"PolygonModeOfOneFace", [] { gl::PolygonMode(GL_FRONT, GL_LINE); }, "both faces only"},
};

// Google Test needs a fixture derived from its Test class, which comes in through the first base;
// the second adds only GetParam.
class FixedFunctionRefusal : public ThrowingFatalErrors, public ::testing::WithParamInterface<TRefusal> {};

TEST_P(FixedFunctionRefusal, EndsWithAMessageNamingIt) {
  // The layer's functions take no context argument, so all cases share its state; beginning a
  // context here keeps a case from resting on what the one before it left.
  gl::BeginContext(800, 600);
  EXPECT_FATAL(GetParam().Call(), GetParam().Message);
}

// Names a case after its row instead of its index, as in
// Calls/FixedFunctionRefusal.EndsWithAMessageNamingIt/MatrixMode. Names must therefore be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Calls, FixedFunctionRefusal, ::testing::ValuesIn(Refusals),
                         [](const ::testing::TestParamInfo<TRefusal>& Info) { return std::string(Info.param.Name); });

// A file that cannot be opened gives empty text and no error. For webgl_names.h that would report
// every call found as missing.
std::string FileText(const std::filesystem::path& Path) {
  std::ifstream File(Path);
  std::ostringstream Text;
  Text << File.rdbuf();
  return Text.str();
}

// A WebGL call the stand-in lacks would reach the desktop's OpenGL in these tests unseen.
TEST(RecordingWebGL, TakesEveryWebGLCallTheLayerMakes) {
  const std::filesystem::path Source = QUOR_SOURCE_DIR;
  const std::string Names = FileText(Source / "tests/web_gl/recording_webgl/webgl_names.h");
  // Takes gl, a capital letter and the rest of the name up to an opening bracket. It finds
  // glEnable( but not gl::Enable(, and it also matches inside comments.
  const std::regex Call(R"(\b(gl[A-Z]\w*)\s*\()");
  std::set<std::string> Missing;
  for (const auto& Entry : std::filesystem::directory_iterator(Source / "platform/web/gl")) {
    const std::string Text = FileText(Entry.path());
    // The iterator points into Text, which must outlive the loop. The space after the name in the
    // search stops "#define glEnableVertexAttribArray" from passing for glEnable.
    for (auto Match = std::sregex_iterator(Text.begin(), Text.end(), Call); Match != std::sregex_iterator(); ++Match)
      if (Names.find("#define " + (*Match)[1].str() + " ") == std::string::npos) Missing.insert((*Match)[1].str());
  }
  EXPECT_TRUE(Missing.empty()) << "not in webgl_names.h: " << ::testing::PrintToString(Missing);
}

} // namespace
} // namespace quor::test
