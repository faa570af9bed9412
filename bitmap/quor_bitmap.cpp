// Building, using and drawing into a bitmap's texture.
#include "bitmap/quor_bitmap.h"

#include "core/component_manager.h"
#include "platform/fatal_error.h"

#include <GL/gl.h>
#if defined(_WIN32)
#include <GL/glext.h>  // Windows' gl.h stops at OpenGL 1.1: GL_MIRRORED_REPEAT
#endif

#include <string>

namespace quor {
namespace {

// Beyond this code 32 << code leaves the 32-bit range.
constexpr std::uint8_t LargestSizeCode = 25;

// Each step doubles the side: code 0 gives 32, the default 1 gives 64, and 25 gives 1073741824,
// the largest power of two an std::int32_t holds.
std::int32_t PixelSize(std::uint8_t SizeCode) {
  if (SizeCode > LargestSizeCode) ShowFatalError("Bitmap size code " + std::to_string(SizeCode) + " is too large");
  return std::int32_t{32} << SizeCode;
}

// Needs a current OpenGL context; a side equal to the limit still passes.
void CheckTextureLimit(std::int32_t Width, std::int32_t Height) {
  GLint Limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &Limit);
  if (Width > Limit || Height > Limit)
    ShowFatalError("Bitmap size " + std::to_string(Width) + " x " + std::to_string(Height) +
                   " exceeds the texture limit of " + std::to_string(Limit));
}

// Records the calls that BeginRender replays: both axes -1..+1, identity model-view, no lighting
// and no face culling.
void RecordTwoDimensionalSetup(TDynamicTexture& Texture) {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  // A TFramebufferTexture only compiles the calls up to EndSetupList into its display list, so
  // they take effect at each BeginRender, not here.
  Texture.BeginSetupList();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1, 1, -1, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  Texture.EndSetupList();
  glPopAttrib();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

} // namespace

QUOR_REGISTER_CLASS(TQuorBitmap);

TQuorBitmap::~TQuorBitmap() = default;

void TQuorBitmap::DeclareProperties(TQuorPropertyList& List) {
  TContent::DeclareProperties(List);
  List.AddProperty<&TQuorBitmap::Height>("Height", PropByte).DefaultByte(1);
  List.AddProperty<&TQuorBitmap::Width>("Width", PropByte).DefaultByte(1);
}

std::int32_t TQuorBitmap::PixelWidth() const { return PixelSize(Width); }
std::int32_t TQuorBitmap::PixelHeight() const { return PixelSize(Height); }

// The texture is built on first use, at the size the codes give then, so they are copied before
// anyone draws into it.
TQuorBitmap* TQuorBitmap::CreateSizedLike(const TQuorBitmap& Source) {
  auto* Bitmap = CreateComponent<TQuorBitmap>();
  Bitmap->Width = Source.Width;
  Bitmap->Height = Source.Height;
  return Bitmap;
}

void TQuorBitmap::SetPixels(TBitmapPixels NewPixels) {
  // The upload reads Width x Height pixels, whatever the block holds.
  if (NewPixels.size() != static_cast<std::size_t>(PixelWidth()) * static_cast<std::size_t>(PixelHeight()))
    ShowFatalError("Bitmap pixels do not match the bitmap's size");
  Pixels = std::move(NewPixels);
}

// The flags are cleared after the build, so a change flagged while the producers run does not
// cause another one.
void TQuorBitmap::Update() {
  if (!Texture || Producers.Changed || Changed) {
    BuildTexture();
    Producers.Changed = false;
    Changed = false;
  }
}

// A produced bitmap that brings pixels but no texture leaves Texture null after Refresh;
// CreateTexture then uploads those pixels at the adopted size.
void TQuorBitmap::BuildTexture() {
  CheckTextureLimit(PixelWidth(), PixelHeight());
  if (Producers.GetCount() > 0) Refresh();
  // Producers that leave nothing keep the previous image; a bitmap that never had one gets
  // the empty image of a bitmap without producers.
  if (Producers.GetCount() == 0 || !Texture) CreateTexture();
  Changed = false;
}

void TQuorBitmap::CreateTexture() {
  Texture = std::make_unique<TFramebufferTexture>(PixelWidth(), PixelHeight(), std::move(Pixels));
  // With the block empty, a later build without new SetPixels uploads transparent black.
  Pixels = TBitmapPixels();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Only level 0 is uploaded, and OpenGL's default minifying filter expects mipmaps: without this
  // line the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Coordinates past 1 run backwards, so 1.25 samples the same place as 0.75; TBitmapZoomRotate
  // relies on this, as its coordinates reach 9.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_MIRRORED_REPEAT);
  RecordTwoDimensionalSetup(*Texture);
}

void TQuorBitmap::UseTexture() {
  if (!Texture) BuildTexture();
  Texture->Bind();
}

void TQuorBitmap::EndUseTexture() { Texture->Unbind(); }

void TQuorBitmap::BeginRenderTo() {
  if (!Texture) BuildTexture();
  Texture->BeginRender();
}

void TQuorBitmap::EndRenderTo() { Texture->EndRender(); }

// The texture is moved out before the delete, which would otherwise free it; the assignment frees
// the one held before. Size codes and pixels are taken together so that the upload still matches.
void TQuorBitmap::AdoptContent(TContent* Produced) {
  TQuorBitmap* const Bitmap = ContentAs<TQuorBitmap>(Produced, "A bitmap's producers made something that is not a bitmap");
  Texture = std::move(Bitmap->Texture);
  Width = Bitmap->Width;
  Height = Bitmap->Height;
  Pixels = std::move(Bitmap->Pixels);
  delete Bitmap;
}

} // namespace quor
