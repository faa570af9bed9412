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
// layer with none (bitmaps, the world and audio stand side by side and include none of each other,
// nor do the programs). The tools' folders stand in layers of their own; a file belongs to the
// deepest folder here that holds it.
const std::vector<std::vector<std::string>> Layers = {
    {"platform"}, {"core"}, {"math"}, {"expr"}, {"geometry"}, {"bitmap", "world", "audio"}, {"render"}, {"app"},
    {"tools/script"}, {"tools/schema"}, {"tools/language"}, {"tools/format"}, {"tools/reference", "tools/pictures"},
    {"tools/commands"},
    {"tools/programs/quor", "tools/programs/player", "tools/programs/web_player", "tools/programs/font_baker",
     "tools/programs/playground_compiler", "tools/programs/playground"},
};

// Folders outside the engine and its tools.
const std::set<std::string> NotLayered = {"tests", "bench", "fuzz", "examples", "docs", "scripts", "cmake"};

// System libraries that only the platform's backends (its subfolders) may include. Of the tools,
// only tools/pictures/ writes pictures with libpng, so that the rest builds without it.
const std::array<std::string_view, 7> BackendOnlyHeaders = {"SDL", "ft2build.h", "fontconfig/", "freetype",
                                                              "windows.h", "dsound.h", "mmsystem.h"};
constexpr std::string_view PictureLibrary = "png.h";
// The system interfaces of POSIX, whose forms live in platform/posix/ beside Windows' in
// platform/windows/. The tools, which run on Linux only, call them directly.
const std::array<std::string_view, 10> PosixHeaders = {"unistd.h", "elf.h", "signal.h", "fcntl.h", "poll.h",
                                                       "dlfcn.h", "pthread.h", "sys/stat.h", "sys/wait.h",
                                                       "sys/socket.h"};

// The folders that draw, and so include OpenGL's headers: the application above them drives the
// frame through render/.
const std::set<std::string> OpenGLFolders = {"platform", "bitmap", "render"};

struct TInclude {
  std::string From;  // the including file, relative to the source tree
  std::string Target;
};

int LayerOf(const std::string& Folder) {
  for (std::size_t Layer = 0; Layer < Layers.size(); ++Layer)
    if (std::ranges::find(Layers[Layer], Folder) != Layers[Layer].end()) return static_cast<int>(Layer);
  return -1;
}

// The deepest folder of the table that holds Path (a file or folder relative to the source
// tree), or empty when none does.
std::string FolderOf(const std::string& Path) {
  std::string Deepest;
  for (const std::vector<std::string>& Layer : Layers)
    for (const std::string& Folder : Layer)
      if ((Path == Folder || Path.starts_with(Folder + "/")) && Folder.size() > Deepest.size()) Deepest = Folder;
  return Deepest;
}

// Whether the folder's own folders stand in layers (tools/).
bool IsSplit(const std::string& Folder) {
  return std::ranges::any_of(Layers, [&](const std::vector<std::string>& Layer) {
    return std::ranges::any_of(Layer, [&](const std::string& Entry) { return Entry.starts_with(Folder + "/"); });
  });
}

bool IsSource(const fs::path& Path) { return Path.extension() == ".cpp" || Path.extension() == ".h"; }

std::string Relative(const fs::path& Path) { return fs::relative(Path, QUOR_SOURCE_DIR).generic_string(); }

// The folders that must stand in a layer: the top-level ones outside NotLayered, and in place of
// a split one, its own folders. Split ones go to Split.
void CollectFolders(const std::string& Folder, std::vector<std::string>& Folders, std::vector<std::string>& Split) {
  if (!IsSplit(Folder)) {
    Folders.push_back(Folder);
    return;
  }
  Split.push_back(Folder);
  for (const fs::directory_entry& Entry : fs::directory_iterator(fs::path(QUOR_SOURCE_DIR) / Folder))
    if (Entry.is_directory()) CollectFolders(Relative(Entry.path()), Folders, Split);
}

std::vector<std::string> LayeredFolders(std::vector<std::string>* SplitFolders = nullptr) {
  std::vector<std::string> Folders, Split;
  for (const fs::directory_entry& Entry : fs::directory_iterator(QUOR_SOURCE_DIR)) {
    const std::string Name = Entry.path().filename().string();
    if (Entry.is_directory() && Name[0] != '.' && !Name.starts_with("build") && !NotLayered.contains(Name))
      CollectFolders(Name, Folders, Split);
  }
  if (SplitFolders) *SplitFolders = Split;
  return Folders;
}

// Every #include in the folder's sources, quoted (Quoted) or angled.
std::vector<TInclude> IncludesIn(const std::string& Folder, bool Quoted) {
  static const std::regex QuotedInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  static const std::regex AngledInclude(R"(^\s*#\s*include\s*<([^>]+)>)");
  std::vector<TInclude> Includes;
  for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(fs::path(QUOR_SOURCE_DIR) / Folder)) {
    if (!Entry.is_regular_file() || !IsSource(Entry.path())) continue;
    std::ifstream File(Entry.path());
    std::string Line;
    std::smatch Match;
    while (std::getline(File, Line))
      if (std::regex_search(Line, Match, Quoted ? QuotedInclude : AngledInclude))
        Includes.push_back({Relative(Entry.path()), Match[1]});
  }
  return Includes;
}

TEST(Layering, EveryFolderHasALayer) {
  std::vector<std::string> Split;
  for (const std::string& Folder : LayeredFolders(&Split))
    EXPECT_GE(LayerOf(Folder), 0) << Folder << "/ is in no layer: add it to the table here and to docs/architecture.md";
  // A split folder's sources would stand in no layer.
  for (const std::string& Folder : Split)
    for (const fs::directory_entry& Entry : fs::directory_iterator(fs::path(QUOR_SOURCE_DIR) / Folder))
      EXPECT_FALSE(IsSource(Entry.path())) << Relative(Entry.path()) << " is in no layer: move it into a folder of "
                                           << Folder << "/";
}

TEST(Layering, FoldersIncludeOnlyFoldersBelowThem) {
  for (const std::string& Folder : LayeredFolders()) {
    const int Layer = LayerOf(Folder);
    for (const TInclude& Include : IncludesIn(Folder, true)) {
      const std::string Target = FolderOf(Include.Target);
      if (Target == Folder || Target.empty()) continue;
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
      }) || (!Folder.starts_with("tools/") && std::ranges::count(PosixHeaders, Include.Target));
      EXPECT_TRUE(InBackend || !BackendOnly) << Include.From << " includes <" << Include.Target
                                             << ">, which only the platform's backends may";
      EXPECT_TRUE(Include.Target != PictureLibrary || Folder == "tools/pictures")
          << Include.From << " includes <" << Include.Target << ">, which only tools/pictures/ may";
    }
}

TEST(Layering, OnlyTheDrawingFoldersIncludeOpenGL) {
  for (const std::string& Folder : LayeredFolders())
    for (const TInclude& Include : IncludesIn(Folder, false))
      EXPECT_TRUE(OpenGLFolders.contains(Folder) || !Include.Target.starts_with("GL/"))
          << Include.From << " includes <" << Include.Target << ">, which only platform/, bitmap/ and render/ may";
}

// Every CMakeLists.txt and *.cmake of the source tree, outside the build directories.
std::vector<fs::path> BuildFiles() {
  std::vector<fs::path> Files;
  for (auto Entry = fs::recursive_directory_iterator(QUOR_SOURCE_DIR); Entry != fs::recursive_directory_iterator(); ++Entry) {
    const std::string Name = Entry->path().filename().string();
    if (Entry->is_directory() && Entry.depth() == 0 && (Name[0] == '.' || Name.starts_with("build")))
      Entry.disable_recursion_pending();
    else if (Entry->is_regular_file() && (Name == "CMakeLists.txt" || Entry->path().extension() == ".cmake"))
      Files.push_back(Entry->path());
  }
  return Files;
}

// A source file that the build file names (a path ending in .cpp or .c, not a pattern or a file the
// build makes), relative to the source tree; empty for one it cannot place. Relative names are the
// build file's folder's; the top-level build files (CMakeLists.txt and cmake/) speak for the top.
std::string NamedSource(std::string Name, const std::string& Folder, bool TopLevel) {
  const auto Strip = [&](std::string_view Prefix) {
    if (!Name.starts_with(Prefix)) return false;
    Name.erase(0, Prefix.size());
    return true;
  };
  const auto Normal = [](const std::string& Path) { return fs::path(Path).lexically_normal().generic_string(); };
  if (Strip("${CMAKE_SOURCE_DIR}/")) return Normal(Name);
  if (Strip("${CMAKE_CURRENT_SOURCE_DIR}/") || Strip("${CMAKE_CURRENT_LIST_DIR}/") || !Name.starts_with("${"))
    return Normal(TopLevel ? Name : Folder + "/" + Name);
  return "";
}

TEST(Layering, BuildFilesNameTheSourcesOfTheirOwnFolderOnly) {
  static const std::regex Source(R"(([A-Za-z0-9_./${}-]+)\.(cpp|c)(?![A-Za-z0-9_]))");
  for (const fs::path& File : BuildFiles()) {
    const std::string Folder = Relative(File.parent_path());
    const bool TopLevel = Folder == "." || Folder == "cmake";
    std::ifstream Stream(File);
    std::string Line;
    while (std::getline(Stream, Line)) {
      Line = Line.substr(0, Line.find('#'));
      for (auto Match = std::sregex_iterator(Line.begin(), Line.end(), Source); Match != std::sregex_iterator(); ++Match) {
        const std::string Name = Match->str();
        if (Name.find('*') != std::string::npos || Name.starts_with("${CMAKE_BINARY_DIR}") ||
            Name.starts_with("${CMAKE_CURRENT_BINARY_DIR}"))
          continue;
        const std::string Named = NamedSource(Name, Folder, TopLevel);
        EXPECT_TRUE(!TopLevel && Named.starts_with(Folder + "/"))
            << Relative(File) << " names " << Name << ", a source of another folder: link that folder's target instead";
      }
    }
  }
}

} // namespace
