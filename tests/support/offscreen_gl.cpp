// The shared offscreen window for rendering tests.
#include "tests/support/offscreen_gl.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>

namespace quor::test {

// Opens one hidden SDL window with a compatibility OpenGL context and reads its pixels back for
// rendering tests. The suite setup has to run before either read, since glReadPixels works on the
// current context. Pixels print as numbers in failure messages, because int{} keeps the 8-bit
// channels from being streamed as characters.
std::ostream& operator<<(std::ostream& Out, const TPixel& Pixel) {
  return Out << '(' << int{Pixel.R} << ", " << int{Pixel.G} << ", " << int{Pixel.B} << ", " << int{Pixel.A} << ')';
}

void OffscreenGL::SetUpTestSuite() {
  static SDL_Window* Window = nullptr;
  // A later suite finds Window set and goes on with the context of the first.
  if (Window) return;
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Window = SDL_CreateWindow("Quor test", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth, WindowHeight,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  ASSERT_NE(Window, nullptr) << SDL_GetError();
  ASSERT_NE(SDL_GL_CreateContext(Window), nullptr) << SDL_GetError();
}

TPixel OffscreenGL::ReadPixel(std::int32_t X, std::int32_t Y) {
  TPixel Pixel;
  glReadPixels(X, Y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &Pixel);
  return Pixel;
}

std::vector<TPixel> OffscreenGL::ReadImage() {
  std::vector<TPixel> Image(static_cast<std::size_t>(WindowWidth) * WindowHeight);
  // A row takes 800 x 4 = 3200 bytes, a multiple of OpenGL's default pack alignment of 4, so no
  // padding separates the rows.
  glReadPixels(0, 0, WindowWidth, WindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, Image.data());
  return Image;
}

} // namespace quor::test
