// Touch screens, through Chromium's touch emulation (touch_page.py drives the page by the DevTools
// protocol): buttons for the keys the game reads move the tutorial's game while they are held, a
// touch on the canvas is the mouse there with its left button down, and a desktop browser shows
// nothing of it.
#include "tests/support/child_process.h"
#include "tests/support/png_reader.h"
#include "tests/web_player/browser_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <tuple>

namespace quor {
namespace {

const std::string Quor = QUOR_BUILD_DIR "/quor";

class TouchPage : public ::testing::Test {
protected:
  // The project's web folder, served; the page's address.
  std::string Serve(const std::string& Project) {
    EXPECT_EQ(test::RunProgram({Quor, "build", "--web", Project, "-o", Files.File("site/game")}).ExitStatus, 0);
    Server = std::make_unique<test::TWebServer>(Files.File("site"));
    return Server->Address("game/index.html");
  }

  // touch_page.py's steps on the page (the pictures of shot:NAME go into the test's folder); what
  // it printed.
  std::string Drive(const std::string& Address, const std::vector<std::string>& Steps) {
    std::vector<std::string> InFolder;
    for (const std::string& Step : Steps)
      InFolder.push_back(Step.starts_with("shot:") ? "shot:" + Files.File(Step.substr(5)) : Step);
    const test::TProgramResult Result = test::DrivePage(Address, InFolder);
    EXPECT_EQ(Result.ExitStatus, 0) << Result.Errors;
    return Result.Output;
  }

  TRgbImage Shot(const std::string& Name) const { return test::ReadPngFile(Files.File(Name)).value_or(TRgbImage{}); }

  test::TTemporaryDirectory Files;
  std::unique_ptr<test::TWebServer> Server;
};

struct TSpot {
  double X = 0, Y = 0;  // the pixels' mean position
  std::size_t Count = 0;
};

// Where the pixels that Matches picks lie, in rows First to End.
TSpot Spot(const TRgbImage& Picture, const std::function<bool(const std::uint8_t*)>& Matches, int First = 0,
           int End = 600) {
  TSpot Found;
  for (int Y = First; Y < std::min(End, Picture.Height); ++Y)
    for (int X = 0; X < Picture.Width; ++X)
      if (Matches(Picture.PixelAt(X, Y))) {
        Found.X += X;
        Found.Y += Y;
        ++Found.Count;
      }
  if (Found.Count > 0) {
    Found.X /= static_cast<double>(Found.Count);
    Found.Y /= static_cast<double>(Found.Count);
  }
  return Found;
}

bool Blue(const std::uint8_t* Pixel) { return Pixel[2] > 120 && Pixel[2] > Pixel[0] + 60; }
bool Yellow(const std::uint8_t* Pixel) { return Pixel[0] > 180 && Pixel[1] > 140 && Pixel[2] < 100; }
bool Red(const std::uint8_t* Pixel) { return Pixel[0] > 180 && Pixel[1] < 80 && Pixel[2] < 80; }
bool White(const std::uint8_t* Pixel) { return Pixel[0] > 180 && Pixel[1] > 180 && Pixel[2] > 180; }

// How many columns hold yellow in rows First to End.
int YellowColumns(const TRgbImage& Picture, int First, int End) {
  int Columns = 0;
  for (int X = 0; X < Picture.Width; ++X) {
    bool Found = false;
    for (int Y = First; Y < std::min(End, Picture.Height) && !Found; ++Y) Found = Yellow(Picture.PixelAt(X, Y));
    Columns += Found;
  }
  return Columns;
}

TEST_F(TouchPage, ButtonsForTheGameKeysMoveTheTutorialGameWhileHeld) {
  const std::string Address = Serve(QUOR_SOURCE_DIR "/examples/tutorial/07_text.xml");
  const std::string Output = Drive(Address, {
      "wait:1", "count:html.quor-touch #quor-touch .quor-key", "count:.quor-pad .quor-left", "shot:still.png",
      // Space starts the game; the right arrow, held, takes the paddle to the right edge.
      "press:[data-key=\"32\"]", "wait:0.3", "release:[data-key=\"32\"]", "press:.quor-right", "wait:1.5",
      "shot:moved.png", "release:.quor-right"});
  // The arrows, A, D and space: the keys of the game's key commands.
  EXPECT_NE(Output.find("count html.quor-touch #quor-touch .quor-key 5\n"), std::string::npos) << Output;
  EXPECT_NE(Output.find("count .quor-pad .quor-left 1\n"), std::string::npos) << Output;
  const TRgbImage Still = Shot("still.png"), Moved = Shot("moved.png");
  ASSERT_EQ(Still.Width, 800);
  const TSpot Paddle = Spot(Still, Blue, 500), MovedPaddle = Spot(Moved, Blue, 500);
  ASSERT_GT(Paddle.Count, 100u);
  EXPECT_NEAR(Paddle.X, 400, 30);
  EXPECT_GT(MovedPaddle.X, Paddle.X + 150);
  // The title's "PRESS SPACE", across most of the width, has gone; a falling ball is narrow.
  EXPECT_GT(YellowColumns(Still, 200, 400), 300);
  EXPECT_LT(YellowColumns(Moved, 200, 400), 100);
}

// A box that follows the mouse, red while its left button is down, white otherwise.
constexpr const char* Pointer = R"(<Project>
  <DefineVariable Name="Held"/>
  <Mesh Name="Box"><Producers><MeshBox Scale="0.4 0.4 0.4"/></Producers></Mesh>
  <Material Name="White" Color="#FFFFFF" Lighting="false"/>
  <Material Name="Red" Color="#FF0000" Lighting="false"/>
  <Model Name="Dot">
    <OnRender>
      <Condition Expression="Held">
        <OnTrue><UseMaterial Material="Red"/></OnTrue><OnFalse><UseMaterial Material="White"/></OnFalse>
      </Condition>
      <RenderMesh Mesh="Box"/>
    </OnRender>
  </Model>
  <Application>
    <OnLoaded><SpawnModel Model="Dot" SpawnStyle="1"/></OnLoaded>
    <OnUpdate>
      <MouseModelController Model="Dot" ScaleX="5.52" ScaleY="4.14"/>
      <Expression Expression="Held = 0;"/>
      <KeyPress Keys="[mouse]"><OnPressed><Expression Expression="Held = 1;"/></OnPressed></KeyPress>
    </OnUpdate>
  </Application>
</Project>)";

TEST_F(TouchPage, ATouchOnTheCanvasIsTheMouseThereWithItsButtonDown) {
  const std::string Project = Files.File("pointer.xml");
  std::ofstream(Project) << Pointer;
  const std::string Address = Serve(Project);
  Drive(Address, {"wait:1", "touch:600,150", "wait:1.5", "shot:held.png", "lift:600,150", "wait:0.5", "shot:lifted.png"});
  const TSpot Held = Spot(Shot("held.png"), Red);
  ASSERT_GT(Held.Count, 500u);
  EXPECT_NEAR(Held.X, 600, 40);
  EXPECT_NEAR(Held.Y, 150, 40);
  const TRgbImage Lifted = Shot("lifted.png");
  EXPECT_EQ(Spot(Lifted, Red).Count, 0u);
  EXPECT_NEAR(Spot(Lifted, White).X, 600, 40);
}

// On a phone's narrow screen the page shows the canvas at half its size; a touch and the mouse
// still find the pixel under them.
TEST_F(TouchPage, ThePointerFindsItsPixelOnANarrowScreen) {
  const std::string Project = Files.File("pointer.xml");
  std::ofstream(Project) << Pointer;
  const std::string Address = Serve(Project);
  Drive(Address, {"width:400", "wait:1", "touch:600,150", "wait:1.5", "shot:touched.png", "lift:600,150",
                  "mousedown:200,450", "wait:1.5", "shot:clicked.png", "mouseup:200,450"});
  for (const auto& [Picture, X, Y] : {std::tuple{"touched.png", 600, 150}, std::tuple{"clicked.png", 200, 450}}) {
    const TSpot Held = Spot(Shot(Picture), Red);
    ASSERT_GT(Held.Count, 500u) << Picture;
    EXPECT_NEAR(Held.X, X, 40) << Picture;
    EXPECT_NEAR(Held.Y, Y, 40) << Picture;
  }
}

// Without a touch screen the page is as it was: no controls shown.
TEST_F(TouchPage, ShowsNothingOnADesktop) {
  const test::TPageRun Page = test::RunPage(Serve(QUOR_SOURCE_DIR "/examples/tutorial/07_text.xml"), "", 2);
  const std::string Root = Page.Document.substr(0, Page.Document.find('>', Page.Document.find("<html")));
  EXPECT_NE(Page.Document.find("id=\"quor-touch\""), std::string::npos);
  EXPECT_EQ(Root.find("quor-touch"), std::string::npos) << Root;
}

} // namespace
} // namespace quor
