// The page, the generic web player and the game's data, written into one folder.
#include "tools/commands/web_export.h"

#include "app/program_entry.h"
#include "core/project_reader.h"
#include "platform/fatal_error.h"
#include "platform/output_file.h"
#include "platform/platform.h"

#include <filesystem>

namespace quor::tools {
namespace {

// Assembles a folder that a web server can serve as a playable game: the two player files copied
// unchanged, the game's data, and a page with the game's title. FindWebPlayer settles where the
// player files come from and checks that they exist; WriteWebFolder then copies them from the
// folder it is given. Both go through the same list of names, so a file added there is checked and
// copied alike.
constexpr const char* WebPlayerFiles[] = {"quor-web-player.js", "quor-web-player.wasm"};

// Text for HTML: the title is the game's caption or file name, which may hold anything.
std::string EscapedHtml(const std::string& Text) {
  // Each character is looked at once, so the ampersands of the replacements are not escaped again.
  // Bytes of UTF-8 sequences pass through unchanged.
  std::string Escaped;
  for (const char Character : Text) {
    switch (Character) {
    case '&': Escaped += "&amp;"; break;
    case '<': Escaped += "&lt;"; break;
    case '>': Escaped += "&gt;"; break;
    case '"': Escaped += "&quot;"; break;
    default: Escaped += Character;
    }
  }
  return Escaped;
}

// The canvas centred on a dark page; in the test mode (html.quor-test) it is the only content,
// at the top-left corner. Messages (a fatal error) cover the canvas. On a touch screen
// (html.quor-touch) the canvas fits the screen's width and the key buttons are under it. The
// canvas has an alpha channel for the drawing; over its own black background the picture shows
// opaque.
std::string PageHtml(const std::string& Title) {
  return R"(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>)" + EscapedHtml(Title) + R"(</title>
<link rel="icon" href="data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'%3E%3Crect width='16' height='16' rx='3' fill='%23222'/%3E%3Ccircle cx='8' cy='8' r='5' fill='%23e8a020'/%3E%3C/svg%3E">
<style>
html, body { margin: 0; padding: 0; background: #000; color: #ccc; font-family: sans-serif; }
body { display: flex; flex-direction: column; align-items: center; justify-content: center; min-height: 100vh; }
#frame { position: relative; width: 800px; height: 600px; }
canvas { display: block; width: 800px; height: 600px; outline: none; background: #000; }
#quor-message { position: absolute; left: 0; top: 0; width: 800px; height: 600px; box-sizing: border-box;
  padding: 24px; background: #f0f0f0; color: #000; overflow: auto; }
#quor-message h1 { font-size: 18px; margin: 0 0 12px; }
#quor-message pre { white-space: pre-wrap; font-size: 14px; margin: 0; }
#hint { margin: 12px; font-size: 14px; }
#quor-touch { display: none; }
html.quor-touch #hint { display: none; }
html.quor-touch #frame, html.quor-touch canvas { width: min(800px, 100vw); height: auto; aspect-ratio: 4 / 3; }
html.quor-touch #quor-touch { display: flex; justify-content: space-between; align-items: flex-end; gap: 12px;
  width: min(800px, 100vw); box-sizing: border-box; padding: 12px; user-select: none; -webkit-user-select: none; }
.quor-pad { display: grid; grid-template-columns: repeat(3, 64px); grid-template-rows: repeat(2, 64px); gap: 6px;
  grid-template-areas: ". up ." "left down right"; }
.quor-up { grid-area: up; } .quor-left { grid-area: left; } .quor-down { grid-area: down; } .quor-right { grid-area: right; }
.quor-keys { display: flex; flex-wrap: wrap; justify-content: flex-end; gap: 6px; }
.quor-key { min-width: 64px; height: 64px; padding: 0 12px; border: 2px solid #666; border-radius: 12px;
  background: #222; color: #ddd; font-size: 20px; touch-action: none; }
.quor-key.quor-held { background: #555; }
html.quor-test body { display: block; min-height: 0; }
html.quor-test #frame { position: absolute; left: 0; top: 0; }
html.quor-test #hint { display: none; }
</style>
</head>
<body>
<div id="frame"><canvas id="canvas" width="800" height="600" tabindex="0"></canvas></div>
<p id="hint">Click the picture for keys and sound. Escape ends the game.</p>
<script src="quor-web-player.js"></script>
</body>
</html>
)";
}

std::vector<std::uint8_t> Bytes(const std::string& Text) { return {Text.begin(), Text.end()}; }

// The application's caption, as the desktop player's window shows it; GameName without one.
std::string PageTitle(const std::vector<std::uint8_t>& Data, const std::string& GameName) {
  const std::unique_ptr<TQuorComponent> Root = ReadProjectData(Data.data(), Data.size());
  const TQuorApplication* const Application = Root ? FindApplication(*Root) : nullptr;
  return Application && Application->Caption && *Application->Caption ? Application->Caption : GameName;
}

} // namespace

std::string FindWebPlayer(const std::string& WebPlayerPath) {
  const std::filesystem::path Folder = WebPlayerPath.empty()
                                           ? std::filesystem::path(Platform().ExecutablePath()).parent_path() / "web"
                                           : std::filesystem::path(WebPlayerPath);
  std::error_code Error;
  for (const char* const Name : WebPlayerFiles)
    if (!std::filesystem::is_regular_file(Folder / Name, Error))
      ShowFatalError("no web player (" + std::string(Name) + ") in " + Folder.string() +
                     (WebPlayerPath.empty() ? ": run scripts/build, which installs emscripten and makes it there, "
                                              "or give its folder with --player PATH"
                                            : ""));
  return Folder.string();
}

void WriteWebFolder(const std::string& Directory, const std::vector<std::uint8_t>& Data, const std::string& GameName,
                    const std::string& WebPlayerDirectory) {
  std::error_code Error;
  std::filesystem::create_directories(Directory, Error);
  if (!std::filesystem::is_directory(Directory, Error))
    ShowFatalError("cannot make the folder " + Directory + (Error ? ": " + Error.message() : ""));
  const std::filesystem::path Folder(Directory);
  for (const char* const Name : WebPlayerFiles)
    WriteOutputFile((Folder / Name).string(), Platform().ReadWholeFile((std::filesystem::path(WebPlayerDirectory) / Name).string()),
                    false);
  WriteOutputFile((Folder / "game.quor").string(), Data, false);
  WriteOutputFile((Folder / "index.html").string(), Bytes(PageHtml(PageTitle(Data, GameName))), false);
}

} // namespace quor::tools
