// TBitmapRenderArea: the one off-screen area that bitmaps are drawn in, standing in for the
// lower-left corner of the back buffer.
#pragma once

#include <cstdint>

namespace quor {

// Every bitmap draws into the same area and its image is copied out of the area's lower-left
// corner, so what one bitmap drew is still there for the next (a producer that does not clear
// draws over it). The area never shows on screen and grows to the largest bitmap drawn, keeping
// what it holds. Where the context has no framebuffer objects, the back buffer is the area.
class TBitmapRenderArea {
public:
  // Directs drawing and reading into the area, which then covers at least Width x Height pixels.
  void Enter(std::int32_t Width, std::int32_t Height);
  // Returns drawing and reading to the framebuffers that were bound at Enter.
  void Leave();

  // Draw in the back buffer even where framebuffer objects exist (the path of contexts without them).
  void UseBackBuffer(bool Enabled) { BackBufferForced = Enabled; }
  // Whether the area currently is an off-screen framebuffer (false before the first Enter).
  bool IsOffscreen() const { return Framebuffer != 0 && !BackBufferForced; }

private:
  // Makes the area exist in the current context and cover Width x Height.
  void Reserve(std::int32_t Width, std::int32_t Height);

  const void* Context = nullptr;
  std::uint32_t Framebuffer = 0;
  std::uint32_t Renderbuffer = 0;
  std::int32_t AreaWidth = 0;
  std::int32_t AreaHeight = 0;
  std::int32_t SavedDrawFramebuffer = 0;
  std::int32_t SavedReadFramebuffer = 0;
  bool Entered = false;
  bool BackBufferForced = false;
};

// The area shared by every bitmap.
TBitmapRenderArea& BitmapRenderArea();

} // namespace quor
