// A stand-in for WebGL 2 under the web GL layer's native tests: it keeps the state the layer sets
// and records the triangles it draws, vertex by vertex, as they were sent.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quor::test {

// One vertex as the layer hands it to WebGL: attribute 0 (clip position), 1 (colour), 2 (texture
// coordinates), 3 (the layer of the array texture).
struct TRecordedVertex {
  std::array<float, 4> Clip;
  std::array<float, 4> Color;
  std::array<float, 4> TexCoord;
  float Layer;
};

// One draw call: its triangles' corners in order, the viewport it was drawn in, and the array
// texture and sampler unit 0 had.
struct TRecordedDraw {
  std::vector<TRecordedVertex> Corners;
  std::array<int, 4> Viewport;
  unsigned Array;
  unsigned Sampler;
};

struct TRecordedWebGL {
  std::set<unsigned> Enabled;
  unsigned BlendSource = 1;  // GL_ONE
  unsigned BlendDestination = 0;
  unsigned DepthFunction = 0x0201;  // GL_LESS
  bool DepthWrite = true;
  std::array<bool, 4> ColorWrite{true, true, true, true};
  std::array<float, 4> ClearColor{};
  std::array<int, 4> Viewport{};
  unsigned BoundTexture = 0;  // the two-dimensional texture of the active unit
  unsigned ActiveUnit = 0;
  unsigned BoundArray = 0;  // of unit 0
  unsigned BoundSampler = 0;
  std::vector<TRecordedDraw> Draws;
  // What reached the context in order: draws ("draw" and the count of indices), state changes and
  // what reads or clears the picture.
  std::vector<std::string> Log;
  // What the draws read from.
  struct TAttribute {
    bool Enabled = false;
    int Size = 4;
    int Stride = 0;
    std::uintptr_t Offset = 0;
    unsigned Buffer = 0;
  };
  std::array<TAttribute, 4> Attributes{};
  std::map<unsigned, std::vector<std::uint8_t>> Buffers;
  unsigned ArrayBuffer = 0;
  unsigned ElementBuffer = 0;
  unsigned NextName = 1;
};

TRecordedWebGL& RecordedWebGL();

} // namespace quor::test
