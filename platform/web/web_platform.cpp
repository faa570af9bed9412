// The browser backend's clock, files, message and glyphs, and the build's default backend.
#include "platform/web/web_platform.h"

#include "platform/baked_font/baked_font.h"
#include "platform/posix/whole_file.h"

#include <emscripten.h>

namespace quor {
namespace {

const double StartMilliseconds = emscripten_get_now();

} // namespace

float TWebPlatform::Seconds() const { return static_cast<float>((emscripten_get_now() - StartMilliseconds) / 1000); }

std::vector<std::uint8_t> TWebPlatform::ReadWholeFile(const std::string& Path) const {
  return ReadWholeFileOrFail(Path);
}

// The page stands for the program: its project data is the file the page loaded.
std::string TWebPlatform::ExecutablePath() const { return WebProjectPath; }

// The page is always there to show a message in.
bool TWebPlatform::CanShowMessageBox() const { return true; }

// The page shows the message over the canvas (quor-web.js); the console has it as well.
std::string TWebPlatform::ShowMessageBox(const char* Caption, const char* Text) {
  EM_ASM({ QuorPage.showMessage(UTF8ToString($0), UTF8ToString($1)); }, Caption, Text);
  return {};
}

std::vector<TGlyphBitmap> TWebPlatform::RasteriseGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) {
  return RasteriseBakedGlyphs(Size, First, End);
}

TPlatform& DefaultPlatform() {
  static TWebPlatform Browser;
  return Browser;
}

} // namespace quor
