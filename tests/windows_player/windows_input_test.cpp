// The Windows player's shown window under Wine, steered by real X key and pointer events: holding
// a key or the mouse button moves a game, releasing it stops it, the pointer is followed.
#include "tests/support/child_process.h"
#include "tests/support/x_window_capture.h"
#include "tests/windows_player/wine_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

namespace quor {
namespace {

// A blue box that moves right while the right arrow is held and up while the left button is,
// and a red box that follows the pointer.
constexpr const char* InputGame = R"(<Project>
  <Mesh Name="BoxMesh"><Producers><MeshBox Scale="0.5 0.5 0.3"/></Producers></Mesh>
  <Material Name="Blue" Color="#3080E0"/>
  <Material Name="Red" Color="#E03020"/>
  <Model Name="Mover">
    <OnRender><UseMaterial Material="Blue"/><RenderMesh Mesh="BoxMesh"/></OnRender>
    <OnUpdate>
      <Expression Expression="Mover.Velocity.X = 0; Mover.Velocity.Y = 0;"/>
      <KeyPress Keys="[right]"><OnPressed><Expression Expression="Mover.Velocity.X = 2;"/></OnPressed></KeyPress>
      <KeyPress Keys="[mouse]"><OnPressed><Expression Expression="Mover.Velocity.Y = 2;"/></OnPressed></KeyPress>
    </OnUpdate>
  </Model>
  <Model Name="Follower">
    <OnRender><UseMaterial Material="Red"/><RenderMesh Mesh="BoxMesh"/></OnRender>
    <OnUpdate><MouseModelController Model="Follower" ScaleX="5.52" ScaleY="4.14"/></OnUpdate>
  </Model>
  <Application Name="App" Caption="Input Test">
    <OnLoaded>
      <SpawnModel Model="Mover" SpawnStyle="itself" Position="-4 -3 0"/>
      <SpawnModel Model="Follower" SpawnStyle="itself" Position="0 0 0"/>
    </OnLoaded>
  </Application>
</Project>)";

struct TPoint {
  int X = 0, Y = 0;
  bool operator==(const TPoint&) const = default;
};

bool IsBlue(const std::uint8_t* P) { return P[2] > 100 && P[2] > P[0] + 40; }
bool IsRed(const std::uint8_t* P) { return P[0] > 100 && P[0] > P[2] + 40; }

// The centre of the pixels Matches picks, in window pixels from the top left; none when there are none.
std::optional<TPoint> Centre(const TRgbImage& Picture, bool (*Matches)(const std::uint8_t*)) {
  long SumX = 0, SumY = 0, Count = 0;
  for (int Y = 0; Y < Picture.Height; ++Y)
    for (int X = 0; X < Picture.Width; ++X)
      if (Matches(Picture.PixelAt(X, Y))) {
        SumX += X;
        SumY += Y;
        ++Count;
      }
  if (Count == 0) return std::nullopt;
  return TPoint{int(SumX / Count), int(SumY / Count)};
}

class TShownGame {
public:
  TShownGame(const test::TWineSession& Wine, const std::string& Game)
      : Environment(Wine.Environment()), Errors(Wine.File("errors.txt")),
        Player({"wine", Game}, Environment, Wine.File("out.txt"), Errors) {}

  bool FindWindow() {
    const test::TProgramResult Search =
        test::RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Input Test$"}, Environment, 90);
    EXPECT_EQ(Search.ExitStatus, 0) << Search.Errors << test::ReadTextFile(Errors);
    Window = Search.Output.substr(0, Search.Output.find('\n'));
    return Search.ExitStatus == 0;
  }

  void Send(std::vector<std::string> Arguments) const {
    Arguments.insert(Arguments.begin(), "xdotool");
    EXPECT_EQ(test::RunProgram(Arguments, Environment, 30).ExitStatus, 0) << Arguments[1];
  }
  void Focus() const { Send({"windowfocus", "--sync", Window}); }
  void MovePointer(int X, int Y) const { Send({"mousemove", "--window", Window, std::to_string(X), std::to_string(Y)}); }

  // The centre of one box in the window's picture now.
  std::optional<TPoint> BoxAt(bool (*Matches)(const std::uint8_t*)) const {
    const std::optional<TRgbImage> Picture = test::CaptureXWindow(Window, Environment);
    return Picture ? Centre(*Picture, Matches) : std::nullopt;
  }

  // Frames follow the events after a time that depends on the machine's load: the box's centre
  // once Wanted holds for it, waiting up to 60 s (none when it never does).
  std::optional<TPoint> WaitForBox(bool (*Matches)(const std::uint8_t*),
                                   const std::function<bool(const TPoint&)>& Wanted) const {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < Deadline) {
      if (const std::optional<TPoint> Box = BoxAt(Matches); Box && Wanted(*Box)) return Box;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
  }

  // The box's centre once it has stayed put for 0.4 s; none when it is still moving after 60 s.
  std::optional<TPoint> WaitUntilStill(bool (*Matches)(const std::uint8_t*)) const {
    std::optional<TPoint> Last = BoxAt(Matches);
    for (int Attempt = 0; Attempt < 150; ++Attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      const std::optional<TPoint> Now = BoxAt(Matches);
      if (Now && Now == Last) return Now;
      Last = Now;
    }
    return std::nullopt;
  }

  std::optional<int> WaitForExit(double Seconds) { return Player.WaitForExit(Seconds); }
  std::string ErrorsWritten() const { return test::ReadTextFile(Errors); }

private:
  const std::vector<std::string> Environment;
  const std::string Errors;
  test::TChildProcess Player;
  std::string Window;
};

TEST(WindowsPlayer, TheShownWindowTakesRealKeysAndMouseAndAReleaseStopsWhatThePressStarted) {
  START_WINE_SESSION(Wine);
  const std::string Source = Wine->File("input.xml"), Game = Wine->File("input.exe");
  std::ofstream(Source) << InputGame;
  const test::TProgramResult Build = test::RunProgram({QUOR_BUILD_DIR "/quor", "build", "--windows", Source, "-o", Game});
  ASSERT_EQ(Build.ExitStatus, 0) << Build.Errors;

  TShownGame Player(*Wine, Game);
  ASSERT_TRUE(Player.FindWindow());
  const std::optional<TPoint> Start = Player.WaitForBox(IsBlue, [](const TPoint&) { return true; });
  ASSERT_TRUE(Start) << "the first frame never came: " << Player.ErrorsWritten();
  Player.Focus();

  // The follower heads for the pointer, wherever it goes in the window.
  for (const TPoint Target : {TPoint{600, 150}, TPoint{200, 450}}) {
    Player.MovePointer(Target.X, Target.Y);
    EXPECT_TRUE(Player.WaitForBox(IsRed, [&](const TPoint& Box) {
      return std::abs(Box.X - Target.X) <= 6 && std::abs(Box.Y - Target.Y) <= 6;
    })) << "the follower never reached " << Target.X << ", " << Target.Y;
  }

  // Held, the right arrow moves the box right, and the button moves it up; released, each stops it.
  const struct {
    const char* Press;
    const char* Release;
    const char* Input;
    int TPoint::*Axis;
    int Direction;  // in window pixels
  } Holds[] = {
      {"keydown", "keyup", "Right", &TPoint::X, 1},
      {"mousedown", "mouseup", "1", &TPoint::Y, -1},
  };
  for (const auto& Hold : Holds) {
    SCOPED_TRACE(Hold.Input);
    const std::optional<TPoint> Before = Player.WaitUntilStill(IsBlue);
    ASSERT_TRUE(Before) << "the box moves before any key is held";
    Player.Send({Hold.Press, Hold.Input});
    EXPECT_TRUE(Player.WaitForBox(IsBlue, [&](const TPoint& Box) {
      return (Box.*Hold.Axis - (*Before).*Hold.Axis) * Hold.Direction > 40;
    })) << "holding it never moved the box from " << Before->X << ", " << Before->Y;
    Player.Send({Hold.Release, Hold.Input});
    EXPECT_TRUE(Player.WaitUntilStill(IsBlue)) << "the box goes on moving after the release";
  }

  Player.Send({"key", "Escape"});
  EXPECT_EQ(Player.WaitForExit(60), 0) << Player.ErrorsWritten();
}

} // namespace
} // namespace quor
