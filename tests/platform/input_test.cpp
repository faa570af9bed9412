// Key translation, the key table through SDL events, the mouse, and the command-line flags.
#include "platform/command_line.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_key_translation.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor {
namespace {

// Only the three fields the translation may look at are set; the rest stay zero. With the default
// scancode, a test shows what the keycode alone decides.
SDL_Keysym Keysym(SDL_Keycode Key, SDL_Scancode Scancode = SDL_SCANCODE_UNKNOWN, Uint16 Modifiers = KMOD_NONE) {
  SDL_Keysym Sym{};
  Sym.sym = Key;
  Sym.scancode = Scancode;
  Sym.mod = Modifiers;
  return Sym;
}

// Several keys may share one code: both Shift keys give 16, both Control keys 17, and both Enter
// keys 13. The digits differ, since 0 gives 48 on the main row and 96 on the keypad.
TEST(KeyTranslation, SdlKeysBecomeVirtualKeyCodes) {
  const struct {
    SDL_Keycode Key;
    int Code;
  } Cases[] = {
      {SDLK_a, 65},         {SDLK_z, 90},        {SDLK_0, 48},        {SDLK_9, 57},     {SDLK_SPACE, 32},
      {SDLK_RETURN, 13},    {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},    {SDLK_ESCAPE, 27},
      {SDLK_LSHIFT, 16},    {SDLK_RSHIFT, 16},   {SDLK_LCTRL, 17},    {SDLK_RCTRL, 17}, {SDLK_LEFT, 37},
      {SDLK_UP, 38},        {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},     {SDLK_INSERT, 45}, {SDLK_DELETE, 46},
      {SDLK_KP_0, 96},      {SDLK_KP_1, 97},     {SDLK_KP_9, 105},    {SDLK_F1, 112},   {SDLK_F10, 121},
      {SDLK_F12, 123},      {SDLK_PAGEUP, 33},   {SDLK_HOME, 36},     {SDLK_KP_PLUS, 107}, {SDLK_F13, 124},
      {SDLK_F24, 135},      {SDLK_KP_DIVIDE, 111}, {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145}, {SDLK_PAUSE, 19},
  };
  for (const auto& Case : Cases) {
    const std::optional<std::uint8_t> Code = VirtualKeyFromSdl(Keysym(Case.Key));
    // This has to be an ASSERT: reading an empty optional on the next line would be undefined
    // behaviour.
    ASSERT_TRUE(Code.has_value()) << SDL_GetKeyName(Case.Key);
    EXPECT_EQ(*Code, Case.Code) << SDL_GetKeyName(Case.Key);
  }
  // Keys the table does not record, and the left Alt (a system key).
  for (const SDL_Keycode Key : {SDLK_LALT, SDLK_LGUI, SDLK_MENU, SDLK_UNKNOWN})
    EXPECT_FALSE(VirtualKeyFromSdl(Keysym(Key)).has_value()) << SDL_GetKeyName(Key);
}

// The position is a fallback for characters outside the Latin set. 0x0444 on the scancode of A
// therefore gives 65, the code of A, so letter keys keep working under a Cyrillic layout.
TEST(KeyTranslation, LetterKeysOfNonLatinLayoutsGoByPosition) {
  // Cyrillic "ф" sits where Latin layouts have A; Latin punctuation keeps its own meaning.
  EXPECT_EQ(VirtualKeyFromSdl(Keysym(0x0444, SDL_SCANCODE_A)), std::optional<std::uint8_t>(65));
  // A comma on the scancode of M must give nothing. Going by position first would turn it into 77,
  // the code of M.
  EXPECT_FALSE(VirtualKeyFromSdl(Keysym(SDLK_COMMA, SDL_SCANCODE_M)).has_value());
}

// SDL events pushed into the real queue and dispatched as between two frames.
class InputEvents : public ::testing::Test {
protected:
  // The key table and the pointer outlive a test, so each one starts from a reset. If the ASSERT
  // fails, the test body is skipped.
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    ResetInputState();
  }
  // Events still queued are dropped before the subsystem is released. SDL counts its users, so the
  // queue could otherwise survive with a leftover quit in it and end a later test's first
  // dispatch.
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ResetInputState();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // The event's repeat field stays 0, so a test makes a key repeat simply by pushing a second
  // key-down.
  static void PushKey(SDL_Keycode Key, bool Down, Uint16 Modifiers = KMOD_NONE) {
    SDL_Event Event{};
    Event.type = Down ? SDL_KEYDOWN : SDL_KEYUP;
    Event.key.keysym = Keysym(Key, SDL_SCANCODE_UNKNOWN, Modifiers);
    SDL_PushEvent(&Event);
  }
  static void PushMouseButton(bool Down) {
    SDL_Event Event{};
    Event.type = Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    Event.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&Event);
  }
  // The coordinates go in unchecked, so a test can push negative ones, as a drag beyond the
  // window's edge gives.
  static void PushMouseMotion(int X, int Y) {
    SDL_Event Event{};
    Event.type = SDL_MOUSEMOTION;
    Event.motion.x = X;
    Event.motion.y = Y;
    SDL_PushEvent(&Event);
  }
};

// The table holds a state and no count: two key-downs followed by one key-up leave the key
// released. The second dispatch finds an empty queue and must not clear what is held.
TEST_F(InputEvents, KeysStayDownUntilReleasedAndLettersIgnoreCase) {
  PushKey(SDLK_a, true);
  PushKey(SDLK_a, true);  // a key repeat writes 1 again
  ASSERT_TRUE(Platform().DispatchPendingEvents());
  EXPECT_EQ(IsKeyDown('a'), 1);
  EXPECT_EQ(IsKeyDown('A'), 1);
  ASSERT_TRUE(Platform().DispatchPendingEvents());
  EXPECT_EQ(IsKeyDown('a'), 1) << "held across frames";
  PushKey(SDLK_a, false);
  ASSERT_TRUE(Platform().DispatchPendingEvents());
  EXPECT_EQ(IsKeyDown('a'), 0);
}

// The character '{' has code 123, which is also the code of F12, so either input sets that slot.
// In the second batch the button's release clears it before F12 sets it again; handled in the
// other order, the slot would end at 0.
TEST_F(InputEvents, LeftButtonAndF12ShareOneSlot) {
  PushMouseButton(true);
  ASSERT_TRUE(Platform().DispatchPendingEvents());
  EXPECT_EQ(IsKeyDown('{'), 1);
  PushMouseButton(false);
  PushKey(SDLK_F12, true);
  ASSERT_TRUE(Platform().DispatchPendingEvents());
  EXPECT_EQ(IsKeyDown('{'), 1);
}

// B goes down before Alt and comes up while Alt is held. Ignoring that release along with Alt
// presses would leave B stuck at 1, so only the presses are filtered.
TEST_F(InputEvents, KeysPressedWithAltAreNotRecordedButReleasesAre) {
  PushKey(SDLK_b, true);
  PushKey(SDLK_c, true, KMOD_LALT);
  PushKey(SDLK_b, false, KMOD_LALT);
  ASSERT_TRUE(Platform().DispatchPendingEvents());
  EXPECT_EQ(IsKeyDown('c'), 0);
  EXPECT_EQ(IsKeyDown('b'), 0);
}

// Key-ups go to the window that has the focus, so a key let go elsewhere would stay down for good
// without this release. The three inputs checked are an arrow, Escape and the mouse button, which
// shares the table.
TEST_F(InputEvents, LosingTheFocusReleasesEveryKeyButEndsNothing) {
  PushKey(SDLK_LEFT, true);
  PushKey(SDLK_ESCAPE, true);
  PushMouseButton(true);
  ASSERT_TRUE(Platform().DispatchPendingEvents());
  SDL_Event Event{};
  Event.type = SDL_WINDOWEVENT;
  Event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&Event);
  EXPECT_TRUE(Platform().DispatchPendingEvents()) << "a released Escape ends the game, a lost focus does not";
  for (const std::uint8_t Key : {KeyLeft, KeyEscape, KeyMouseLeft}) EXPECT_EQ(IsKeyDown(Key), 0) << int(Key);
}

TEST_F(InputEvents, MousePositionIsInPixelsAndNeverNegative) {
  // Starting at -1 shows that the zeros below were really written by the call.
  std::int32_t X = -1, Y = -1;
  GetMousePosition(X, Y);
  EXPECT_EQ(X, 0);
  EXPECT_EQ(Y, 0);
  // Dragged out past the left or top edge (or both), each axis stops at 0 by itself.
  const struct {
    int X, Y;
    std::int32_t SeenX, SeenY;
  } Moves[] = {{412, 317, 412, 317}, {-5, 20, 0, 20}, {30, -7, 30, 0}, {-1, -600, 0, 0}, {0, 0, 0, 0}, {799, 599, 799, 599}};
  // Each move gets its own dispatch, because a batch would show only the last position. For (-5,
  // 20) the result is (0, 20): the axis that is in range keeps its value.
  for (const auto& Move : Moves) {
    PushMouseMotion(Move.X, Move.Y);
    ASSERT_TRUE(Platform().DispatchPendingEvents());
    GetMousePosition(X, Y);
    EXPECT_EQ(X, Move.SeenX) << Move.X << ", " << Move.Y;
    EXPECT_EQ(Y, Move.SeenY) << Move.X << ", " << Move.Y;
  }
}

TEST_F(InputEvents, ReleasingEscapeEndsTheLoopAfterTheEventsAheadOfIt) {
  PushKey(SDLK_ESCAPE, true);
  ASSERT_TRUE(Platform().DispatchPendingEvents()) << "holding Escape down does not end the loop";
  EXPECT_EQ(IsKeyDown(27), 1);
  PushKey(SDLK_ESCAPE, false);
  // X is pushed behind the Escape release but must still be recorded by the same dispatch, so the
  // release may not cut the batch short.
  PushKey(SDLK_x, true);
  EXPECT_FALSE(Platform().DispatchPendingEvents());
  EXPECT_EQ(IsKeyDown(27), 0);
  EXPECT_EQ(IsKeyDown('x'), 1) << "the key event queued before the quit is still handled";

  int Frames = 0;
  PushKey(SDLK_ESCAPE, false);
  // The pending release must end the loop before the callback runs even once. The limit of 100 is
  // a backstop: if the quit were missed, the callback would return false on its hundredth call and
  // the test would fail with 100 instead of hanging. The counter travels through the void pointer
  // because a lambda with captures does not convert to a function pointer.
  Platform().RunEventLoop([](void* Count) { return ++*static_cast<int*>(Count) < 100; }, &Frames);
  EXPECT_EQ(Frames, 0);
}

// Closing the window ends the loop; buttons other than the left one leave its slot alone.
TEST_F(InputEvents, ClosingTheWindowEndsTheLoopAndOnlyTheLeftButtonIsRecorded) {
  for (const Uint8 Button : {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
    SDL_Event Event{};
    Event.type = SDL_MOUSEBUTTONDOWN;
    Event.button.button = Button;
    SDL_PushEvent(&Event);
  }
  ASSERT_TRUE(Platform().DispatchPendingEvents());
  EXPECT_EQ(IsKeyDown('{'), 0);
  SDL_Event Quit{};
  Quit.type = SDL_QUIT;
  SDL_PushEvent(&Quit);
  // The false belongs to this one dispatch and is not remembered, so the loop can be run again
  // afterwards.
  EXPECT_FALSE(Platform().DispatchPendingEvents());
  EXPECT_TRUE(Platform().DispatchPendingEvents()) << "the quit was taken";
}

// Every letter names its key in either case; other characters name the key of their own code.
TEST(InputState, LettersNameTheirKeyInEitherCaseFromAToZ) {
  for (char Letter = 'a'; Letter <= 'z'; ++Letter) {
    // The state is stored under the capital's code: 'c' is 99, and 99 - 97 + 65 gives 67. Reading
    // with either case must lead to that slot.
    const auto Upper = static_cast<std::uint8_t>(Letter - 'a' + 'A');
    SetKeyState(Upper, true);
    EXPECT_EQ(IsKeyDown(static_cast<std::uint8_t>(Letter)), 1) << Letter;
    EXPECT_EQ(IsKeyDown(Upper), 1) << Letter;
    EXPECT_EQ(KeyCodeForCharacter(static_cast<std::uint8_t>(Letter)), Upper) << Letter;
    // No fixture resets the table here, so each letter is released before the next one and before
    // later tests.
    SetKeyState(Upper, false);
  }
  // These are the neighbours of both letter ranges: 96 and 123 around 'a' to 'z', 64 and 91 around
  // 'A' to 'Z', plus a code beyond ASCII. A range one too wide would fold '{' from 123 to 91 and
  // lose the mouse button's slot.
  for (const std::uint8_t Other : {std::uint8_t{'`'}, std::uint8_t{'{'}, std::uint8_t{'@'}, std::uint8_t{'['}, std::uint8_t{200}})
    EXPECT_EQ(KeyCodeForCharacter(Other), Other) << int(Other);
}

// A reset (a run starting afresh in the same process) releases every key and puts the pointer
// back at the top left.
TEST(InputState, AResetReleasesEveryKeyAndReturnsThePointer) {
  SetKeyState('A', true);
  SetKeyState(KeyMouseLeft, true);
  SetMousePosition(300, 200);
  ResetInputState();
  EXPECT_EQ(IsKeyDown('a'), 0);
  EXPECT_EQ(IsKeyDown(KeyMouseLeft), 0);
  std::int32_t X = -1, Y = -1;
  GetMousePosition(X, Y);
  EXPECT_EQ(X, 0);
  EXPECT_EQ(Y, 0);
}

// A flag is found wherever '-' stands directly before its letter in an argument after the first.
// In "-fs" only f counts, since s follows f and not a dash, and "s-" has the two in the wrong
// order.
TEST(CommandLineFlags, FlagsComeFromTheArgumentsOnly) {
  const struct {
    std::vector<const char*> CommandLine;
    bool FullScreen, NoSound;
  } Cases[] = {
      {{"/games/quor-player"}, false, false},
      {{"/games/my-fun/game"}, false, false},  // the program's own path never counts
      {{"game", "-f"}, true, false},
      {{"game", "-s", "-f"}, true, true},
      {{"game", "-F"}, false, false},  // case-sensitive
      {{"game", "--fast"}, true, false},  // any '-' directly before the letter
      {{"game", "-fs"}, true, false},
      {{"game", "f", "s-"}, false, false},
  };
  for (const auto& Case : Cases) {
    SetCommandLineArguments(static_cast<int>(Case.CommandLine.size()), Case.CommandLine.data());
    const std::string Shown = ::testing::PrintToString(Case.CommandLine);
    EXPECT_EQ(HasCommandLineFlag("f"), Case.FullScreen) << Shown;
    EXPECT_EQ(HasCommandLineFlag("s"), Case.NoSound) << Shown;
  }
  // An empty command line with a null array must be accepted. It also leaves no flags behind for
  // tests that run later.
  SetCommandLineArguments(0, nullptr);
  EXPECT_FALSE(HasCommandLineFlag("f"));
}

} // namespace
} // namespace quor
