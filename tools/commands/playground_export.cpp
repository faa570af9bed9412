// Copying the playground page and the players it packs downloads from into one folder.
#include "tools/commands/playground_export.h"

#include "platform/fatal_error.h"
#include "platform/output_file.h"
#include "platform/platform.h"
#include "tools/commands/project_building.h"
#include "tools/commands/web_export.h"

#include <filesystem>

namespace quor::tools {
namespace {

namespace fs = std::filesystem;

// Assembles a static site by copying the built page tree, the web player's two files and the
// downloadable players into one folder. WritePlaygroundFolder looks up the page, the web player
// and the Linux player before it makes the folder, so a missing page or Linux player ends the
// command with nothing written. The Windows player is optional and looked up last.
fs::path PageFolder() {
  const fs::path Folder = fs::path(Platform().ExecutablePath()).parent_path() / "playground";
  std::error_code Error;
  if (!fs::is_regular_file(Folder / "index.html", Error))
    ShowFatalError("no playground page in " + Folder.string() +
                   ": the build makes it beside quor when emscripten, node and npm are installed");
  return Folder;
}

// The parent folder is made first, since a page file may lie in subfolders the target lacks. The
// whole file passes through memory.
void CopyFile(const fs::path& From, const fs::path& To, bool Executable = false) {
  std::error_code Error;
  fs::create_directories(To.parent_path(), Error);
  WriteOutputFile(To.string(), Platform().ReadWholeFile(From.string()), Executable);
}

} // namespace

void WritePlaygroundFolder(const std::string& Directory) {
  const fs::path Page = PageFolder();
  const fs::path WebPlayer = FindWebPlayer("");
  const std::string LinuxPlayer = FindPlayer("", TPlayerKind::Linux);
  std::error_code Error;
  fs::create_directories(Directory, Error);
  // This tests what now stands at the path, because create_directories also returns false for a
  // folder that already exists.
  if (!fs::is_directory(Directory, Error))
    ShowFatalError("cannot make the folder " + Directory + (Error ? ": " + Error.message() : ""));
  const fs::path Folder(Directory);
  for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Page))
    if (Entry.is_regular_file()) CopyFile(Entry.path(), Folder / fs::relative(Entry.path(), Page));
  for (const char* const Name : {"quor-web-player.js", "quor-web-player.wasm"}) CopyFile(WebPlayer / Name, Folder / Name);
  // The downloads are packed in the page from the very players quor build would take.
  CopyFile(LinuxPlayer, Folder / "players" / "quor-player-stripped", true);
  if (const std::optional<std::string> Windows = FindDefaultPlayer(TPlayerKind::Windows))
    CopyFile(*Windows, Folder / "players" / "quor-player.exe");
}

} // namespace quor::tools
