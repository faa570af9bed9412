// The source tree's layers: each folder includes only folders below it, and only platform backends include system
// libraries and POSIX's interfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom layer first; a folder may include its own layer's folders only where it shares the
// layer with none (bitmaps, the world and audio stand side by side and include none of each other).
const std::vector<std::vector<std::string>> Layers = {
    {"platform"}, {"core"}, {"math"}, {"expr"}, {"geometry"}, {"bitmap", "world", "audio"}, {"render"}, {"app"}, {"tools"},
};

// Folders outside the engine and its tools.
const std::set<std::string> NotLayered = {"tests", "bench", "fuzz", "examples", "docs", "scripts", "cmake"};

// System libraries that only the platform's backends (its subfolders) may include. The tools,
// above the engine, write pictures with libpng.
const std::array<std::string_view, 7> BackendOnlyHeaders = {"SDL", "ft2build.h", "fontconfig/", "freetype",
                                                              "windows.h", "dsound.h", "mmsystem.h"};
constexpr std::string_view PictureLibrary = "png.h";
// The system interfaces of POSIX, whose forms live in platform/posix/ beside Windows' in
// platform/windows/. The tools, which run on Linux only, call them directly.
const std::array<std::string_view, 10> PosixHeaders = {"unistd.h", "elf.h", "signal.h", "fcntl.h", "poll.h",
                                                       "dlfcn.h", "pthread.h", "sys/stat.h", "sys/wait.h",
                                                       "sys/socket.h"};

struct TInclude {
  std::string From;  // the including file, relative to the source tree
  std::string Target;
};

int LayerOf(const std::string& Folder) {
  for (std::size_t Layer = 0; Layer < Layers.size(); ++Layer)
    if (std::ranges::find(Layers[Layer], Folder) != Layers[Layer].end()) return static_cast<int>(Layer);
  return -1;
}

std::vector<std::string> LayeredFolders() {
  std::vector<std::string> Folders;
  for (const fs::directory_entry& Entry : fs::directory_iterator(QUOR_SOURCE_DIR)) {
    const std::string Name = Entry.path().filename().string();
    if (Entry.is_directory() && Name[0] != '.' && !Name.starts_with("build") && !NotLayered.contains(Name))
      Folders.push_back(Name);
  }
  return Folders;
}

// Every #include in the folder's sources, quoted (Quoted) or angled.
std::vector<TInclude> IncludesIn(const std::string& Folder, bool Quoted) {
  static const std::regex QuotedInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  static const std::regex AngledInclude(R"(^\s*#\s*include\s*<([^>]+)>)");
  std::vector<TInclude> Includes;
  for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(fs::path(QUOR_SOURCE_DIR) / Folder)) {
    const std::string Extension = Entry.path().extension().string();
    if (!Entry.is_regular_file() || (Extension != ".cpp" && Extension != ".h")) continue;
    std::ifstream File(Entry.path());
    std::string Line;
    std::smatch Match;
    while (std::getline(File, Line))
      if (std::regex_search(Line, Match, Quoted ? QuotedInclude : AngledInclude))
        Includes.push_back({fs::relative(Entry.path(), QUOR_SOURCE_DIR).generic_string(), Match[1]});
  }
  return Includes;
}

std::string TopFolder(const std::string& Path) { return Path.substr(0, Path.find('/')); }

TEST(Layering, EveryFolderHasALayer) {
  for (const std::string& Folder : LayeredFolders())
    EXPECT_GE(LayerOf(Folder), 0) << Folder << "/ is in no layer: add it to the table here and to docs/architecture.md";
}

TEST(Layering, FoldersIncludeOnlyFoldersBelowThem) {
  for (const std::string& Folder : LayeredFolders()) {
    const int Layer = LayerOf(Folder);
    for (const TInclude& Include : IncludesIn(Folder, true)) {
      const std::string Target = TopFolder(Include.Target);
      if (Target == Folder || LayerOf(Target) < 0) continue;
      EXPECT_LT(LayerOf(Target), Layer) << Include.From << " includes " << Include.Target << ", which is not below "
                                        << Folder << "/";
    }
  }
}

TEST(Layering, OnlyPlatformBackendsIncludeTheSystemLibraries) {
  for (const std::string& Folder : LayeredFolders())
    for (const TInclude& Include : IncludesIn(Folder, false)) {
      const bool InBackend = Include.From.starts_with("platform/") && Include.From.find('/', 9) != std::string::npos;
      const bool BackendOnly = std::ranges::any_of(BackendOnlyHeaders, [&](std::string_view Header) {
        return Include.Target.starts_with(Header);
      }) || (Folder != "tools" && (Include.Target == PictureLibrary || std::ranges::count(PosixHeaders, Include.Target)));
      EXPECT_TRUE(InBackend || !BackendOnly) << Include.From << " includes <" << Include.Target
                                             << ">, which only the platform's backends may";
    }
}

} // namespace
