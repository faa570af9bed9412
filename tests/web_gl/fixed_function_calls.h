// The fixed-function calls a scenario makes, once through the web GL layer and once through the
// desktop's OpenGL (Mesa), and what each side then reports, in plain types so that neither side's
// GL header meets the other's.
#pragma once

#include <array>
#include <memory>
#include <vector>

namespace quor::test {

struct TFixedFunctionCalls {
  void (*Enable)(unsigned Capability);
  void (*Disable)(unsigned Capability);
  void (*ShadeModel)(unsigned Mode);
  void (*BlendFunc)(unsigned Source, unsigned Destination);
  void (*DepthFunc)(unsigned Function);
  void (*DepthMask)(unsigned char Flag);
  void (*ColorMask)(unsigned char Red, unsigned char Green, unsigned char Blue, unsigned char Alpha);
  void (*ClearColor)(float Red, float Green, float Blue, float Alpha);
  void (*Viewport)(int X, int Y, int Width, int Height);
  void (*MatrixMode)(unsigned Mode);
  void (*LoadIdentity)();
  void (*LoadMatrixf)(const float* Matrix);
  void (*PushMatrix)();
  void (*PopMatrix)();
  void (*Translatef)(float X, float Y, float Z);
  void (*Rotatef)(float Degrees, float X, float Y, float Z);
  void (*Scalef)(float X, float Y, float Z);
  void (*Ortho)(double Left, double Right, double Bottom, double Top, double Near, double Far);
  void (*Frustum)(double Left, double Right, double Bottom, double Top, double Near, double Far);
  void (*Color4f)(float Red, float Green, float Blue, float Alpha);
  void (*TexCoord2f)(float S, float T);
  void (*Vertex3f)(float X, float Y, float Z);
  void (*Begin)(unsigned Mode);
  void (*End)();
  void (*EnableClientState)(unsigned Array);
  void (*DisableClientState)(unsigned Array);
  void (*VertexPointer)(int Size, unsigned Type, int Stride, const void* Pointer);
  void (*NormalPointer)(unsigned Type, int Stride, const void* Pointer);
  void (*TexCoordPointer)(int Size, unsigned Type, int Stride, const void* Pointer);
  void (*DrawElements)(unsigned Mode, int Count, unsigned Type, const void* Indices);
  void (*ColorPointer)(int Size, unsigned Type, int Stride, const void* Pointer);
  void (*DrawArrays)(unsigned Mode, int First, int Count);
  void (*LightModelfv)(unsigned Name, const float* Values);
  void (*ColorMaterial)(unsigned Face, unsigned Mode);
  void (*Materialfv)(unsigned Face, unsigned Name, const float* Values);
  void (*TexGeni)(unsigned Coordinate, unsigned Name, int Mode);
  void (*BindTexture)(unsigned Target, unsigned Texture);
  void (*PushAttrib)(unsigned Mask);
  void (*PopAttrib)();
  unsigned (*GenLists)(int Range);
  void (*DeleteLists)(unsigned List, int Range);
  void (*NewList)(unsigned List, unsigned Mode);
  void (*EndList)();
  void (*CallList)(unsigned List);
  void (*RasterPos2f)(float X, float Y);
  void (*GetFloatv)(unsigned Name, float* Values);
};

// A drawn triangle corner in window coordinates, with its final colour and texture coordinates.
struct TDrawnVertex {
  std::array<float, 3> Window;
  std::array<float, 4> Color;
  std::array<float, 4> TexCoord;
};

// The state both the layer (in the WebGL context) and OpenGL keep for the context.
struct TContextState {
  std::vector<bool> Enabled;  // of the capabilities the layer sends on, in the contract's order
  std::array<int, 2> Blend;
  int DepthFunction;
  bool DepthWrite;
  std::array<bool, 4> ColorWrite;
  std::array<float, 4> ClearColor;
  std::array<int, 4> Viewport;
  int BoundTexture;
};

class TFixedFunctionSide {
public:
  virtual ~TFixedFunctionSide() = default;
  const TFixedFunctionCalls& Calls() const { return Table; }
  // OpenGL's initial state in an 800 x 600 window.
  virtual void Reset() = 0;
  // The triangles drawn from here on, until Drawn.
  virtual void Record() = 0;
  virtual std::vector<TDrawnVertex> Drawn() = 0;
  virtual TContextState ContextState() = 0;

protected:
  explicit TFixedFunctionSide(const TFixedFunctionCalls& Calls) : Table(Calls) {}

private:
  TFixedFunctionCalls Table;
};

std::unique_ptr<TFixedFunctionSide> WebGLLayerSide();
std::unique_ptr<TFixedFunctionSide> DesktopSide();

} // namespace quor::test
