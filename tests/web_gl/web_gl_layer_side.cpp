// The scenarios' calls through the web GL layer, compiled natively over the recording WebGL.
#include "platform/web/gl/fixed_function_contract.h"
#include "platform/web/gl/fixed_function_state.h"
#include "tests/web_gl/fixed_function_calls.h"
#include "tests/web_gl/layer_capabilities.h"
#include "tests/web_gl/recording_webgl/recording_webgl.h"

namespace quor::test {
namespace {

namespace gl = ::quor::webgl;

// Lets a scenario drive the web GL layer through a table of plain function pointers and read back
// what it would have drawn. Calls go through the table into the layer, and what it sends on lands
// in the recording WebGL, from which Drawn and ContextState build plain values to compare. A
// scenario resets, records, makes its calls and then asks for the triangles. The functions at the
// end list the contract's capabilities, so both sides can report them in one order.
constexpr TFixedFunctionCalls LayerCalls{
    .Enable = &gl::Enable, .Disable = &gl::Disable, .ShadeModel = &gl::ShadeModel, .BlendFunc = &gl::BlendFunc,
    .DepthFunc = &gl::DepthFunc, .DepthMask = &gl::DepthMask, .ColorMask = &gl::ColorMask,
    .ClearColor = &gl::ClearColor, .Viewport = &gl::Viewport, .MatrixMode = &gl::MatrixMode,
    .LoadIdentity = &gl::LoadIdentity, .LoadMatrixf = &gl::LoadMatrixf, .PushMatrix = &gl::PushMatrix,
    .PopMatrix = &gl::PopMatrix, .Translatef = &gl::Translatef, .Rotatef = &gl::Rotatef, .Scalef = &gl::Scalef,
    .Ortho = &gl::Ortho, .Frustum = &gl::Frustum, .Color4f = &gl::Color4f, .TexCoord2f = &gl::TexCoord2f,
    .Vertex3f = &gl::Vertex3f, .Begin = &gl::Begin, .End = &gl::End, .EnableClientState = &gl::EnableClientState,
    .DisableClientState = &gl::DisableClientState, .VertexPointer = &gl::VertexPointer,
    .NormalPointer = &gl::NormalPointer, .TexCoordPointer = &gl::TexCoordPointer, .DrawElements = &gl::DrawElements,
    .ColorPointer = &gl::ColorPointer, .DrawArrays = &gl::DrawArrays,
    .LightModelfv = &gl::LightModelfv, .ColorMaterial = &gl::ColorMaterial, .Materialfv = &gl::Materialfv,
    .TexGeni = &gl::TexGeni, .BindTexture = &gl::BindTexture, .PushAttrib = &gl::PushAttrib,
    .PopAttrib = &gl::PopAttrib, .GenLists = &gl::GenLists, .DeleteLists = &gl::DeleteLists,
    .NewList = &gl::NewList, .EndList = &gl::EndList, .CallList = &gl::CallList, .RasterPos2f = &gl::RasterPos2f,
    .GetFloatv = &gl::GetFloatv};

class TWebGLLayerSide final : public TFixedFunctionSide {
public:
  TWebGLLayerSide() : TFixedFunctionSide(LayerCalls) {}

  void Reset() override { gl::BeginContext(800, 600); }
  // Drops the draws only; the state, buffers and log stay, since ContextState and later draws
  // still read from them.
  void Record() override { RecordedWebGL().Draws.clear(); }

  std::vector<TDrawnVertex> Drawn() override {
    // The layer holds draws back to batch them, so without this flush the latest triangles would
    // be missing from the record.
    gl::FlushDraws();
    std::vector<TDrawnVertex> Vertices;
    for (const TRecordedDraw& Draw : RecordedWebGL().Draws)
      for (const TRecordedVertex& Corner : Draw.Corners) {
        const std::array<float, 4>& Clip = Corner.Clip;
        // The viewport stored with the draw, not the current one, which may have changed since.
        const std::array<int, 4>& View = Draw.Viewport;
        // Divides by w and maps -1..1 to the viewport, and depth to 0..1. With an 800 x 600
        // viewport at the origin, clip (1, 0, 0, 2) becomes x = 1.5 * 800 / 2 = 600, y = 300, z =
        // 0.5. Nothing is clipped, and w must not be 0.
        Vertices.push_back({{(Clip[0] / Clip[3] + 1) * static_cast<float>(View[2]) / 2 + static_cast<float>(View[0]),
                             (Clip[1] / Clip[3] + 1) * static_cast<float>(View[3]) / 2 + static_cast<float>(View[1]),
                             (Clip[2] / Clip[3] + 1) / 2},
                            Corner.Color,
                            Corner.TexCoord});
      }
    return Vertices;
  }

  TContextState ContextState() override {
    const TRecordedWebGL& WebGL = RecordedWebGL();
    TContextState State{};
    // Position in the vector is what identifies a capability, so the other side must go through
    // the same list in the same order.
    for (const unsigned Capability : LayerContextCapabilities()) State.Enabled.push_back(WebGL.Enabled.contains(Capability));
    State.Blend = {static_cast<int>(WebGL.BlendSource), static_cast<int>(WebGL.BlendDestination)};
    State.DepthFunction = static_cast<int>(WebGL.DepthFunction);
    State.DepthWrite = WebGL.DepthWrite;
    State.ColorWrite = WebGL.ColorWrite;
    State.ClearColor = WebGL.ClearColor;
    State.Viewport = WebGL.Viewport;
    // The layer keeps the binding itself: draws sample the array layer of the texture bound when
    // they were made (DrawBatching's texture cases).
    State.BoundTexture = static_cast<int>(gl::FixedFunctionState().Attributes.BoundTexture);
    return State;
  }
};

} // namespace

std::vector<unsigned> LayerContextCapabilities() {
// The contract's list applies this macro to each entry, leaving its name and a comma, and an
// initializer list allows the trailing comma. A capability added to the contract appears here by
// itself.
#define QUOR_CAPABILITY_NAME(Name, Flag) Name,
  return {QUOR_WEBGL_CONTEXT_CAPABILITIES(QUOR_CAPABILITY_NAME)};
#undef QUOR_CAPABILITY_NAME
}

std::vector<unsigned> LayerOwnCapabilities() {
#define QUOR_CAPABILITY_NAME(Name, Flag) Name,
  return {QUOR_WEBGL_LAYER_CAPABILITIES(QUOR_CAPABILITY_NAME)};
#undef QUOR_CAPABILITY_NAME
}

// Each call makes a new object, but the layer and the record behind it are shared, so two such
// sides would disturb each other.
std::unique_ptr<TFixedFunctionSide> WebGLLayerSide() { return std::make_unique<TWebGLLayerSide>(); }

} // namespace quor::test
