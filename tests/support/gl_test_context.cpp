// The shared test window and context.
#include "tests/support/gl_test_context.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace quor::test {
namespace {

[[noreturn]] void FailSetup(const char* What) {
  std::fprintf(stderr, "OpenGL test context: %s: %s\n", What, SDL_GetError());
  std::exit(1);
}

void CreateContext() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailSetup("no video");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_Window* Window = SDL_CreateWindow("quor test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!Window) FailSetup("no window");
  if (!SDL_GL_CreateContext(Window)) FailSetup("no context");
}

} // namespace

void GLContextTest::SetUpTestSuite() {
  static const bool Created = (CreateContext(), true);
  (void)Created;
}

} // namespace quor::test
