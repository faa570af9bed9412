// The page releases every key when it loses the focus: a key held then is not left down for ever.
#include "tests/support/child_process.h"
#include "tests/support/key_lamp_project.h"
#include "tests/support/png_reader.h"
#include "tests/web_player/browser_page.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quor {
namespace {

// The page with a script that presses A on the canvas half a second in and then, unless Held,
// takes the focus away (the user switches to another window), so that A's release goes elsewhere.
std::string PageThatPressesA(const std::string& Page, bool Held) {
  const std::string Script = std::string(R"(<script>
addEventListener('load', function () {
  var canvas = document.getElementById('canvas');
  setTimeout(function () {
    var press = new KeyboardEvent('keydown', {bubbles: true});
    Object.defineProperty(press, 'keyCode', {value: 65});
    canvas.dispatchEvent(press);
  }, 500);
)") + (Held ? "" : "  setTimeout(function () { canvas.dispatchEvent(new FocusEvent('blur')); window.dispatchEvent(new FocusEvent('blur')); }, 1000);\n") +
                             "});\n</script>\n";
  const std::size_t End = Page.rfind("</body>");
  return Page.substr(0, End) + Script + Page.substr(End);
}

bool CentreLit(const std::string& Shot) {
  const std::optional<TRgbImage> Picture = test::ReadPngFile(Shot);
  if (!Picture || Picture->Width != 800) return false;
  return Picture->Pixels[(300 * 800 + 400) * 3] > 128;
}

TEST(WebFocus, LosingTheFocusReleasesTheKeysHeld) {
  const test::TTemporaryDirectory Site;
  const std::string Source = Site.File("lamp.xml"), Folder = Site.File("lamp");
  std::ofstream(Source) << test::KeyLampProject;
  const test::TProgramResult Build = test::RunProgram({QUOR_BUILD_DIR "/quor", "build", "--web", Source, "-o", Folder});
  ASSERT_EQ(Build.ExitStatus, 0) << Build.Errors;
  const std::string Page = test::ReadTextFile(Folder + "/index.html");
  std::ofstream(Folder + "/held.html") << PageThatPressesA(Page, true);
  std::ofstream(Folder + "/blurred.html") << PageThatPressesA(Page, false);
  const test::TWebServer Server(Folder);
  test::RunPage(Server.Address("held.html"), Site.File("held.png"), 3);
  test::RunPage(Server.Address("blurred.html"), Site.File("blurred.png"), 3);
  ASSERT_TRUE(CentreLit(Site.File("held.png"))) << "A pressed on the canvas lights the page";
  EXPECT_FALSE(CentreLit(Site.File("blurred.png"))) << "A stayed down after the page lost the focus";
}

} // namespace
} // namespace quor
