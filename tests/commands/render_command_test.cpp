// quor render: options, pictures written as PNG files, and errors that end with status 1.
#include "app/quor_application.h"
#include "core/command.h"
#include "core/component_manager.h"
#include "core/project_writer.h"
#include "core/quor_parent_component.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "tests/support/child_process.h"
#include "tests/support/fatal_error_capture.h"
#include "tests/support/png_reader.h"
#include "tools/commands/render_command.h"
#include "tools/script/key_names.h"

#include <GL/gl.h>

#include <filesystem>
#include <fstream>

namespace quor {
namespace {

using ::testing::HasSubstr;

// Tests quor render in two ways: inside the test process through RunRender, where EXPECT_FATAL
// catches the errors, and as the built program, where they become status 1 and text on standard
// error. For the runs inside the process, a small project is written whose update command turns
// the key or mouse state into the clear colour. One pixel of the resulting PNG then tells which
// input the pictured frame saw. The command classes are registered in this test program, so runs
// of the built program use the plain project without them.
const std::string QuorPath = QUOR_BUILD_DIR "/quor";

// Clears the frame green while space is down, red while the left button is, else blue.
class TClearByKeys : public TCommand {
public:
  // '{' has code 123, the one the key table gives the mouse button, so it stands for the button
  // here. The conditions become 0 or 1 per channel, and space and button together would give
  // yellow.
  void Execute() override { glClearColor(IsKeyDown('{'), IsKeyDown(' '), !IsKeyDown(' ') && !IsKeyDown('{'), 1); }
};
QUOR_REGISTER_TEST_CLASS(TClearByKeys, 230);

// Clears the frame red while the mouse is at X 640, green while it is at Y 120.
class TClearByMouse : public TCommand {
public:
  // Red and green are set independently: yellow means both coordinates match, black that neither
  // does.
  void Execute() override {
    std::int32_t X = 0, Y = 0;
    GetMousePosition(X, Y);
    glClearColor(X == 640, Y == 120, 0, 1);
  }
};
QUOR_REGISTER_TEST_CLASS(TClearByMouse, 231);

void WriteFile(const std::string& Path, const std::vector<std::uint8_t>& Bytes) {
  std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

// A raw project data file: an application whose update sets the clear colour from the input
// (the plain application alone when Keyed is false, which the quor program can read too).
template <class TClearByInput = TClearByKeys>
std::string WriteProject(const test::TTemporaryDirectory& Directory, bool Keyed = true) {
  std::unique_ptr<TQuorParentComponent> Root(CreateComponent<TQuorParentComponent>());
  auto* App = CreateComponent<TQuorApplication>(&Root->Children);
  if (Keyed) CreateComponent<TClearByInput>(&App->OnUpdate);
  // Both input commands share the name keyed.quor, so a second keyed project in the same directory
  // overwrites the first.
  const std::string Path = Directory.File(Keyed ? "keyed.quor" : "plain.quor");
  WriteFile(Path, WriteProjectData(*Root));
  return Path;
}

// Runs in this process, so the project reader knows the command classes registered above.
int Render(const std::vector<std::string>& Arguments) { return tools::RunRender(Arguments); }

// A missing picture returns black, which some cases expect, so the failure is recorded here and
// does not depend on the caller's comparison.
std::array<int, 3> CentrePixel(const std::string& Path) {
  const std::optional<TRgbImage> Picture = test::ReadPngFile(Path);
  if (!Picture) {
    ADD_FAILURE() << "no picture in " << Path;
    return {};
  }
  EXPECT_EQ(Picture->Width, 800);
  EXPECT_EQ(Picture->Height, 600);
  const std::uint8_t* Pixel = Picture->PixelAt(400, 300);
  return {Pixel[0], Pixel[1], Pixel[2]};
}

class RenderCommand : public test::ThrowingFatalErrors {
protected:
  test::TTemporaryDirectory Directory;
};

TEST_F(RenderCommand, WritesTheLastFramePictureWithTheKeysOfItsSchedule) {
  const std::string Project = WriteProject(Directory);
  // A key without an end frame stays down: 3:space still holds in frame 3. With 2-5:mouse the
  // button would be released before frame 5, so frame 4 is red. In the last case escape ends the
  // run in frame 2, long before the 9 frames asked for, and the picture is that of frame 2 with
  // space down.
  const struct {
    std::vector<std::string> Options;
    std::array<int, 3> Colour;
  } Cases[] = {
      {{}, {0, 0, 255}},
      {{"--frames", "3", "--key", "3:space"}, {0, 255, 0}},
      {{"--frames", "3", "--key", "1-3:space"}, {0, 0, 255}},  // released just before frame 3
      {{"--frames", "4", "--key", "2-5:mouse", "--dt", "0.5", "--no-sound"}, {255, 0, 0}},
      {{"--frames", "9", "--key", "1:space", "--key", "2-3:escape"}, {0, 255, 0}},  // ends after frame 2
  };
  for (const auto& Case : Cases) {
    const std::string Out = Directory.File("frame.png");
    // A picture left by the case before could otherwise pass for this one's if the run wrote none.
    std::filesystem::remove(Out);
    std::vector<std::string> Arguments = {Project, "--out", Out};
    Arguments.insert(Arguments.end(), Case.Options.begin(), Case.Options.end());
    EXPECT_EQ(Render(Arguments), 0);
    EXPECT_EQ(CentrePixel(Out), Case.Colour) << ::testing::PrintToString(Case.Options);
  }
}

TEST_F(RenderCommand, MouseMovesAtTheStartOfItsFrame) {
  const std::string Project = WriteProject<TClearByMouse>(Directory);
  // A later move replaces both coordinates. In the third case frame 1 puts the mouse at 640,5,
  // which is red, and frame 3 at 7,120, which leaves green alone.
  const struct {
    std::vector<std::string> Options;
    std::array<int, 3> Colour;
  } Cases[] = {
      {{"--frames", "2", "--mouse", "2:640,120"}, {255, 255, 0}},
      {{"--frames", "1", "--mouse", "2:640,120"}, {0, 0, 0}},  // not yet moved
      {{"--frames", "3", "--mouse", "1:640,5", "--mouse", "3:7,120"}, {0, 255, 0}},
  };
  for (const auto& Case : Cases) {
    const std::string Out = Directory.File("mouse.png");
    std::vector<std::string> Arguments = {Project, "--out", Out};
    Arguments.insert(Arguments.end(), Case.Options.begin(), Case.Options.end());
    EXPECT_EQ(Render(Arguments), 0);
    EXPECT_EQ(CentrePixel(Out), Case.Colour) << ::testing::PrintToString(Case.Options);
  }
}

TEST(KeyNames, NameTheKeysOfTheKeyTable) {
  // Letters map to their upper-case codes, so a and A are both 65. Names of several characters
  // must match in case: f1 is known, F1 is not. f12, mouse and { share code 123.
  const struct {
    const char* Name;
    int Code;
  } Cases[] = {
      {"space", 32}, {" ", 32},     {"enter", 13}, {"escape", 27}, {"tab", 9},    {"backspace", 8}, {"shift", 16},
      {"ctrl", 17},  {"left", 37},  {"up", 38},    {"right", 39},  {"down", 40},  {"insert", 45},   {"delete", 46},
      {"f1", 112},   {"f10", 121},  {"f12", 123},  {"mouse", 123}, {"{", 123},    {"a", 65},        {"A", 65},
      {"z", 90},     {"0", 48},     {"9", 57},
  };
  for (const auto& Case : Cases) EXPECT_EQ(tools::KeyCodeForName(Case.Name), Case.Code) << Case.Name;
  for (const char* Unknown : {"", "f0", "f13", "F1", "Space", "alt", "ab"})
    EXPECT_EQ(tools::KeyCodeForName(Unknown), std::nullopt) << Unknown;
}

TEST_F(RenderCommand, EveryKthFrameGoesToANumberedFile) {
  const std::string Project = WriteProject(Directory);
  // Of 5 frames, every second one is written: 2 and 4. In the pattern %% becomes one % and %03d
  // pads the number, giving 100%-002.png. Space goes down at frame 4, so the first picture is blue
  // and the second green.
  EXPECT_EQ(Render({Project, "--frames", "5", "--every", "2", "--key", "4:space", "--out", Directory.File("100%%-%03d.png")}), 0);
  EXPECT_EQ(CentrePixel(Directory.File("100%-002.png")), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(CentrePixel(Directory.File("100%-004.png")), (std::array<int, 3>{0, 255, 0}));
  // The last frame gets no picture of its own when it is not a multiple of --every.
  EXPECT_FALSE(std::filesystem::exists(Directory.File("100%-005.png")));
  EXPECT_FALSE(std::filesystem::exists(Directory.File("100%-001.png")));
}

TEST_F(RenderCommand, RefusesWhatItCannotDoBeforeRunning) {
  const std::string Project = WriteProject(Directory);
  // A named application gives the misspelt --watch references something near enough to suggest.
  const std::string Named = Directory.File("named.xml");
  std::ofstream(Named) << R"(<Project><Application Name="Application1"/></Project>)";
  // The end frame must be at least one past the start, so 5-5 asks for 6. A start of 2147483647
  // asks for 2147483648, which a signed 32-bit sum could not hold.
  const struct {
    std::vector<std::string> Arguments;
    const char* Message;
  } Cases[] = {
      {{}, "no INPUT given"},
      {{Project, Project}, "one INPUT only"},
      {{Project, "--frames"}, "--frames needs a value"},
      {{Project, "--frames", "0"}, "--frames must be a whole number of at least 1"},
      {{Project, "--frames", "2x"}, "not '2x'"},
      {{Project, "--dt", "-0.1"}, "--dt must be a positive number"},
      {{Project, "--dt", "nan"}, "--dt must be a positive number"},
      {{Project, "--dt", "1e-50"}, "--dt must be a positive number"},  // 0 as a float
      {{Project, "--out", ""}, "--out needs a file name"},
      {{Project, "--every", "2"}, "--every needs --out"},
      {{Project, "--every", "2", "--out", "shot.png"}, "must hold one %d"},
      {{Project, "--every", "2", "--out", "shot-%d-%d.png"}, "must hold one %d"},
      {{Project, "--every", "2", "--out", "shot-%s.png"}, "must hold one %d"},
      {{Project, "--key", "5-5:a"}, "--key's end frame must be a whole number of at least 6"},
      {{Project, "--key", "2147483647-5:a"}, "--key's end frame must be a whole number of at least 2147483648"},
      {{Project, "--key", "2:alt"}, "unknown key 'alt'"},
      {{Project, "--key", "space"}, "--key wants FROM[-TO]:KEY"},
      {{Project, "--mouse", "3:-1,4"}, "--mouse's X must be"},
      {{Project, "--mouse", "3:10"}, "--mouse wants FRAME:X,Y"},
      {{Project, "--watch", "Ship.Position.X"}, "no component is named 'Ship'"},
      {{Named, "--watch", "Applicaton1.Time"}, "no component is named 'Applicaton1'; did you mean Application1?"},
      {{Named, "--watch", "Application1.Tme"}, "not 'Tme'; did you mean Time?"},
      {{Project, "--key", "2:lfet"}, "f1-f12, mouse); did you mean left?"},
      {{Project, "--fast"}, "unknown option --fast"},
      {{Directory.File("missing.quor")}, "Unable to open"},
      {{Directory.File("")}, "Is a directory"},
  };
  for (const auto& Case : Cases) EXPECT_FATAL(Render(Case.Arguments), Case.Message);
}

TEST_F(RenderCommand, TheProgramExitsWithStatusOneOnErrors) {
  const std::string Plain = WriteProject(Directory, false);
  // The player program copied as built, with no project appended, is a valid program file but no
  // input to render.
  const std::string EmptyPlayer = Directory.File("player");
  std::filesystem::copy_file(QUOR_BUILD_DIR "/quor-player", EmptyPlayer);
  WriteFile(Directory.File("damaged.quor"), {1, 2, 3});
  // An empty Message matches any text, so for the successful runs the status is what counts; their
  // error text is printed if it differs.
  const struct {
    std::vector<std::string> Arguments;
    int Status;
    const char* Message;
  } Cases[] = {
      {{"--help"}, 0, ""},
      {{Plain, "--frames", "2", "--out", Directory.File("plain.png")}, 0, ""},
      {{}, 1, "quor render: no INPUT given"},
      {{EmptyPlayer}, 1, "is a program with no project appended"},
      {{Directory.File("damaged.quor")}, 1, "quor render: "},
      {{Plain, "--key", "1:nothing"}, 1, "unknown key 'nothing'"},
  };
  for (const auto& Case : Cases) {
    std::vector<std::string> CommandLine = {QuorPath, "render"};
    CommandLine.insert(CommandLine.end(), Case.Arguments.begin(), Case.Arguments.end());
    const test::TProgramResult Result = test::RunProgram(CommandLine);
    EXPECT_EQ(Result.ExitStatus, Case.Status) << ::testing::PrintToString(Case.Arguments) << Result.Errors;
    EXPECT_THAT(Result.Errors, HasSubstr(Case.Message));
  }
  // Nothing in the plain project sets a clear colour, so its picture is black.
  EXPECT_EQ(CentrePixel(Directory.File("plain.png")), (std::array<int, 3>{0, 0, 0}));
}

} // namespace
} // namespace quor
