// The star catcher example as quor render pictures it: a waving title, the score from its
// variable, the net sky, the sun's beams, and stars caught.
#include "tests/support/child_process.h"
#include "tests/support/picture_area.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quor {
namespace {

// Runs the built quor program on the star catcher example for 400 frames with scripted keys, then
// judges the run by its printed score and two pictures. Colour counts inside fixed rectangles show
// that something of the right colour is drawn there, and comparing the same rectangle in both
// pictures shows that it changed. The exit status is asserted first, because the score and the
// pictures are only worth reading after a run that worked.
const std::string QuorPath = QUOR_BUILD_DIR "/quor";
const std::string ExamplePath = QUOR_SOURCE_DIR "/examples/star_catcher.xml";

// The Score column of the last line of quor render's --watch output.
float FinalScore(const std::string& Output) {
  // Starting the search at size - 2 skips the newline that ends the output: in "a,1\nb,2\n" it
  // starts at 6, finds the newline at 3 and leaves "b,2\n".
  const std::string Last = Output.substr(Output.rfind('\n', Output.size() - 2) + 1);
  return std::stof(Last.substr(Last.rfind(',') + 1));
}

TEST(StarCatcherExample, ShowsAWavingTitleTheScoreTheSkyAndTheSun) {
  const test::TTemporaryDirectory Directory;
  // Both key spans begin after frame 200, so the first picture is taken before any scripted key.
  const test::TProgramResult Run = test::RunProgram({QuorPath, "render", ExamplePath, "--frames", "400", "--every",
                                                     "200", "--key", "250-275:right", "--key", "330-370:left",
                                                     "--watch", "Score.Value", "--out", Directory.File("shot-%d.png")});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  EXPECT_GE(FinalScore(Run.Output), 1.0f) << "the ship catches stars on its way";
  const std::optional<TRgbImage> Early = test::ReadPngFile(Directory.File("shot-200.png"));
  const std::optional<TRgbImage> Late = test::ReadPngFile(Directory.File("shot-400.png"));
  ASSERT_TRUE(Early && Late);

  const test::TPictureArea Title{20, 15, 780, 110}, Score{200, 555, 250, 585}, Sun{520, 120, 700, 260};
  for (const TRgbImage* Picture : {&*Early, &*Late}) {
    EXPECT_GT(test::CountPixels(*Picture, Title, [](int R, int G, int B) { return R > 200 && G > 180 && B < 150; }), 2000)
        << "yellow title";
    EXPECT_GT(test::CountPixels(*Picture, Score, [](int R, int G, int B) { return R > 200 && G > 200 && B > 200; }), 30)
        << "white score digits";
    // Blue must exceed red by more than 60, so white digits and yellow letters do not count
    // towards the net.
    EXPECT_GT(test::CountPixels(*Picture, {0, 0, 800, 600}, [](int R, int, int B) { return B > R + 60; }), 20000)
        << "the blue net";
    EXPECT_GT(test::CountPixels(*Picture, Sun, [](int R, int, int B) { return R > B + 60; }), 300) << "orange beams";
  }
  EXPECT_FALSE(test::SameArea(*Early, *Late, Title)) << "the title waves";
  EXPECT_FALSE(test::SameArea(*Early, *Late, Score)) << "the score has grown";
}

} // namespace
} // namespace quor
