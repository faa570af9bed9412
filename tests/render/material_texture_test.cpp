// Textured materials: the bitmap on the mesh, generated or the mesh's own coordinates, and the
// texture matrix.
#include "bitmap/bitmap_rect.h"
#include "render/render_transform.h"
#include "tests/render/render_fixture.h"

#include <GL/gl.h>

#include <array>

namespace quor::test {
namespace {

using TMatrix = std::array<GLfloat, 16>;

TMatrix TextureMatrix() {
  TMatrix Matrix{};
  glGetFloatv(GL_TEXTURE_MATRIX, Matrix.data());
  return Matrix;
}

constexpr TMatrix Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

class TexturedMaterials : public RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    Bitmap = CreateComponent<TQuorBitmap>(&Scene);
    AddRect({-1, -1, 0, 1}, {1, 0, 0, 1});
    AddRect({0, -1, 1, 1}, {0, 1, 0, 1});
    Bitmap->Update();  // produced before the first frame, as the start-up update of the tree does
  }
  void AddRect(const TRect4& Rect, const TColor4& Colour) {
    auto* Producer = CreateComponent<TBitmapRect>(&Bitmap->Producers);
    Producer->Rect = Rect;
    Producer->Color = Colour;
  }
  TMaterial& Textured(std::uint8_t TexCoords) {
    TMaterial& Made = Material();
    Made.Texture = Bitmap;
    Made.Lighting = 0;
    Made.TexCoords = TexCoords;
    return Made;
  }
  // Counts the red and the green pixels along the middle row of the window.
  std::pair<int, int> RedAndGreenAcross() const {
    int Red = 0, Green = 0;
    for (std::int32_t X = 0; X < ScreenWidth; X += 4) {
      const TScreenPixel Pixel = FramePixel(X, ScreenHeight / 2);
      Red += Pixel.R > 200 && Pixel.G < 50;
      Green += Pixel.G > 200 && Pixel.R < 50;
    }
    return {Red, Green};
  }

  TQuorBitmap* Bitmap = nullptr;
};

TEST_F(TexturedMaterials, MeshTextureCoordinatesPutTheBitmapAcrossAGrid) {
  TMesh& Grid = *CreateComponent<TMesh>(&Scene);
  Grid.BuildGrid(1, 1);
  UseMaterial(&Textured(1));
  Add<TRenderTransform>().Scale = {4, 4, 1};
  DrawMesh(Grid);
  RenderFrame();
  const TScreenPixel Left = FrameFromCentre(-100, 0), Right = FrameFromCentre(100, 0);
  EXPECT_GT(Left.R, 200) << Left;
  EXPECT_LT(Left.G, 50) << Left;
  EXPECT_GT(Right.G, 200) << Right;
  EXPECT_LT(Right.R, 50) << Right;
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(TexturedMaterials, SphereMappingTexturesAMeshWithoutCoordinatesWhileOwnCoordinatesGiveOneTexel) {
  TMaterial& Tested = Textured(0);
  UseMaterial(&Tested);
  Add<TRenderTransform>().Rotate = {0.1f, 0.1f, 0};
  DrawMesh(Box({2, 2, 2}));
  RenderFrame();
  const auto [MappedRed, MappedGreen] = RedAndGreenAcross();
  EXPECT_GT(MappedRed, 0);
  EXPECT_GT(MappedGreen, 0);

  Tested.TexCoords = 1;
  RenderFrame();
  const auto [Red, Green] = RedAndGreenAcross();
  EXPECT_TRUE((Red == 0) != (Green == 0)) << Red << " red, " << Green << " green";
}

TEST_F(TexturedMaterials, TextureMatrixIsTouchedOnlyAwayFromTheDefaults) {
  TMaterial& Tested = Textured(1);
  ApplyMaterial(&Tested);
  EXPECT_EQ(TextureMatrix(), Identity);
  ApplyMaterial(nullptr);

  Tested.TextureScale = 2;
  ApplyMaterial(&Tested);
  EXPECT_EQ(TextureMatrix(), (TMatrix{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 1, 0, 1}));
  // Code may move the values while the material is current; the matrix still comes back.
  Tested.TextureScale = 1;
  ApplyMaterial(nullptr);
  EXPECT_EQ(TextureMatrix(), Identity);
  GLint Depth = 0;
  glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &Depth);
  EXPECT_EQ(Depth, 1);
}

} // namespace
} // namespace quor::test
