// The blobs example, rendered headless: the smooth union is there, the timer's refresh of its
// producer makes the moving shapes again, and the key's refresh shows a new blending.
#include "tests/support/child_process.h"
#include "tests/support/picture_area.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quor {
namespace {

const std::string QuorPath = QUOR_BUILD_DIR "/quor";
const std::string ExamplePath = QUOR_SOURCE_DIR "/examples/blobs.xml";

// The lit pink of the blob's material, unlike the black background.
bool IsBlob(int R, int G, int B) { return R > 80 && R > G && B > G; }

int BlobPixels(const TRgbImage& Picture) {
  return test::CountPixels(Picture, {0, 0, Picture.Width, Picture.Height}, IsBlob);
}

int DifferentPixels(const TRgbImage& A, const TRgbImage& B) {
  int Count = 0;
  for (int Y = 0; Y < A.Height; ++Y)
    for (int X = 0; X < A.Width; ++X) Count += std::memcmp(A.PixelAt(X, Y), B.PixelAt(X, Y), 3) != 0 ? 1 : 0;
  return Count;
}

TEST(BlobsExample, RebuildsTheMovingUnionOnItsTimerAndItsKey) {
  const test::TTemporaryDirectory Directory;
  const test::TProgramResult Run = test::RunProgram(
      {QuorPath, "render", ExamplePath, "--frames", "90", "--every", "45", "--out", Directory.File("shot-%d.png")});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  const test::TProgramResult Keyed = test::RunProgram(
      {QuorPath, "render", ExamplePath, "--frames", "90", "--key", "80-85:b", "--out", Directory.File("keyed.png")});
  ASSERT_EQ(Keyed.ExitStatus, 0) << Keyed.Errors;
  const std::optional<TRgbImage> Early = test::ReadPngFile(Directory.File("shot-45.png"));
  const std::optional<TRgbImage> Late = test::ReadPngFile(Directory.File("shot-90.png"));
  const std::optional<TRgbImage> Tight = test::ReadPngFile(Directory.File("keyed.png"));
  ASSERT_TRUE(Early && Late && Tight);

  for (const TRgbImage* Picture : {&*Early, &*Late, &*Tight}) {
    // Three unit spheres around a unit rounded cube: a large lit shape in the middle, black around.
    EXPECT_GT(BlobPixels(*Picture), 40000);
    const std::uint8_t* const Centre = Picture->PixelAt(400, 300);
    EXPECT_TRUE(IsBlob(Centre[0], Centre[1], Centre[2]));
    for (const auto& [X, Y] : {std::pair{5, 5}, {794, 594}, {100, 300}, {700, 300}})
      EXPECT_LT(Picture->PixelAt(X, Y)[0], 10) << X << ", " << Y;
  }
  // The model stands still: only making the mesh again changes the picture.
  EXPECT_GT(DifferentPixels(*Early, *Late), 5000) << "the timer rebuilt the moved shapes";
  EXPECT_GT(DifferentPixels(*Late, *Tight), 1000) << "the key rebuilt them with tight blending";
}

} // namespace
} // namespace quor
