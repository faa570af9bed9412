// The desktop and headless backends' entry points that games reach only at their edges: a window
// and context made, used and given back twice over, GL entry points and extension names, the
// before-present hook, whole files, the program's own path, the clock, the sound output started
// and stopped twice, glyph ranges.
#include "platform/headless/headless_platform.h"
#include "tests/support/child_process.h"
#include "tests/support/fatal_error_capture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace quor {
namespace {

using test::ThrowingFatalErrors;

class DesktopBackend : public ThrowingFatalErrors {
protected:
  THeadlessPlatform& Headless = HeadlessPlatform();
};

// A mixing source that only counts its calls.
std::atomic<int> SourceCalls{0};
void CountingSource(std::int16_t* Samples, std::int32_t Frames) {
  std::fill(Samples, Samples + 2 * Frames, std::int16_t{0});
  ++SourceCalls;
}

TEST_F(DesktopBackend, AWindowsContextComesAndGoesWithItTwiceOver) {
  Headless.CloseWindow();  // none open: nothing happens
  EXPECT_EQ(Headless.CurrentGLContext(), nullptr);
  for (int Round = 0; Round < 2; ++Round) {
    SCOPED_TRACE(Round);
    Headless.OpenWindow(64, 48, false, "Backend Test");
    ASSERT_NE(Headless.CurrentGLContext(), nullptr);
    GLint Viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, Viewport);
    EXPECT_EQ(Viewport[2], 64);
    EXPECT_EQ(Viewport[3], 48);
    EXPECT_NE(Headless.GLFunction("glGenBuffers"), nullptr);
    // The first extension the context lists, and the same name cut short or run on.
    std::istringstream Names(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
    std::string First;
    ASSERT_TRUE(Names >> First);
    EXPECT_TRUE(Headless.GLExtensionSupported(First.c_str()));
    EXPECT_FALSE(Headless.GLExtensionSupported((First + "_and_more").c_str()));
    EXPECT_FALSE(Headless.GLExtensionSupported("GL_no_such_extension"));
    // Presents of a second window wait for its own frames, not for the first window's.
    for (int Frame = 0; Frame < 3; ++Frame) Headless.SwapWindowBuffers();
    Headless.CloseWindow();
    EXPECT_EQ(Headless.CurrentGLContext(), nullptr);
    Headless.CloseWindow();
  }
}

TEST_F(DesktopBackend, TheBeforePresentHookRunsOncePerPresentUntilRemoved) {
  Headless.OpenWindow(32, 32, false, "Backend Test");
  int Calls = 0;
  Headless.SetBeforePresent([&] { ++Calls; });
  for (int Frame = 0; Frame < 3; ++Frame) Headless.SwapWindowBuffers();
  EXPECT_EQ(Calls, 3);
  Headless.SetBeforePresent({});
  Headless.SwapWindowBuffers();
  EXPECT_EQ(Calls, 3) << "an empty hook removes the last one";
  Headless.CloseWindow();
}

TEST_F(DesktopBackend, WholeFilesComeBackByteForByteAndAMissingOneIsFatal) {
  const test::TTemporaryDirectory Directory;
  const std::string Path = Directory.File("data ä.bin");
  const std::string Bytes("\0\x01\xff\r\n\x1a end", 10);
  std::ofstream(Path, std::ios::binary) << Bytes;
  const std::vector<std::uint8_t> Read = Headless.ReadWholeFile(Path);
  EXPECT_EQ(std::string(Read.begin(), Read.end()), Bytes);
  std::ofstream(Directory.File("empty"), std::ios::binary).close();
  EXPECT_TRUE(Headless.ReadWholeFile(Directory.File("empty")).empty());
  EXPECT_FATAL(Headless.ReadWholeFile(Directory.File("missing")), "missing");
}

TEST_F(DesktopBackend, TheProgramsOwnFileAndTheClock) {
  EXPECT_EQ(std::filesystem::path(Headless.ExecutablePath()),
            std::filesystem::canonical(QUOR_BUILD_DIR "/tests/quor_platform_tests"));
  const float Start = Headless.Seconds();
  EXPECT_GE(Start, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const float Later = Headless.Seconds();
  EXPECT_GE(Later - Start, 0.049f);
  EXPECT_LT(Later - Start, 10.0f);
}

// SDL's dummy audio driver (the tests' environment) is a device that plays.
TEST_F(DesktopBackend, TheSoundOutputStartsOnceAndStopsWhenAsked) {
  Headless.StopSoundOutput();  // none running: nothing happens
  EXPECT_FALSE(Headless.SoundOutputRunning());
  ASSERT_EQ(Headless.StartSoundOutput(&CountingSource), "");
  EXPECT_EQ(Headless.StartSoundOutput(&CountingSource), "") << "a second start keeps the running output";
  EXPECT_TRUE(Headless.SoundOutputRunning());
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (SourceCalls < 3 && std::chrono::steady_clock::now() < Deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(SourceCalls, 3) << "the mixing thread pulls from the source";
  Headless.StopSoundOutput();
  EXPECT_FALSE(Headless.SoundOutputRunning());
  const int Stopped = SourceCalls;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(SourceCalls, Stopped) << "nothing pulls once stopped";
  Headless.StopSoundOutput();
}

TEST_F(DesktopBackend, GlyphsCoverFirstToBeforeEnd) {
  const struct {
    std::int32_t First, End;
  } Ranges[] = {{65, 65}, {65, 66}, {32, 127}};
  for (const auto& Range : Ranges) {
    const std::vector<TGlyphBitmap> Glyphs = Headless.RasteriseGlyphs(12, Range.First, Range.End);
    ASSERT_EQ(Glyphs.size(), std::size_t(Range.End - Range.First)) << Range.First << "-" << Range.End;
    for (const TGlyphBitmap& Glyph : Glyphs) {
      EXPECT_GT(Glyph.Advance, 0);
      EXPECT_EQ(Glyph.Bits.size(), std::size_t((Glyph.Width + 7) / 8 * Glyph.Rows));
    }
  }
  const std::vector<TGlyphBitmap> SpaceAndA = Headless.RasteriseGlyphs(12, 32, 66);
  const std::vector<std::uint8_t>& Space = SpaceAndA.front().Bits;
  EXPECT_TRUE(std::all_of(Space.begin(), Space.end(), [](std::uint8_t Byte) { return Byte == 0; })) << "a space has no ink";
  EXPECT_GT(SpaceAndA.back().Rows, 8) << "an A at 16 pixels is most of that high";
}

} // namespace
} // namespace quor
