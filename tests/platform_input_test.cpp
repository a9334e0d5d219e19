// The real-time loop's input and clocks: the platform's own shortcuts never reach the game,
// a game controller (SDL's virtual joystick) plays like the keyboard, and game time follows
// the clock four times faster with Tab and drops a stall.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "driver/pacing.h"
#include "shell/generico.h"

#ifdef VELMORA_TESTS_HAVE_PLATFORM
#include <sstream>

#include "driver/live_clock.h"
#include "driver/walk_pacer.h"
#include "headless/protocol.h"
#include "headless/recording.h"
#include "headless/state_json.h"
#include "key_race_fixture.h"
#include "party/records.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/bindings.h"
#endif

namespace velmora {
namespace {

using driver::FramePacer;
using driver::GameTimer;

TEST(PlatformPacing, GameTimeFollowsTheClockFourTimesFasterWithTab) {
  GameTimer t(1000);
  t.Advance(1010, 1);
  EXPECT_EQ(t.now(), 10u);
  t.Advance(1020, 4);
  EXPECT_EQ(t.now(), 50u);
  t.Advance(1015, 1);  // a clock that goes back moves nothing
  EXPECT_EQ(t.now(), 50u);
  t.Advance(1020, 1);
  EXPECT_EQ(t.now(), 50u);
}

TEST(PlatformPacing, AStallIsDroppedNotRacedThrough) {
  GameTimer t(0);
  t.Advance(50, 1);
  int ticks = 0;
  while (t.Due()) {
    t.Ticked(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, 50);
  // Ten seconds without the loop (a dragged window, a suspended machine): the game goes on
  // by one long step at most, not by ten thousand ticks.
  t.Advance(10050, 1);
  EXPECT_EQ(t.now(), 50 + GameTimer::kMaxStepMs);
  EXPECT_EQ(t.dropped_ms(), 10000 - GameTimer::kMaxStepMs);
  ticks = 0;
  while (t.Due()) {
    t.Ticked(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, static_cast<int>(GameTimer::kMaxStepMs));
  // Ticks that fell behind (one that took long) are not raced through either.
  t.Advance(10140, 4);
  ticks = 0;
  while (t.Due()) {
    t.Ticked(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, static_cast<int>(GameTimer::kMaxBacklogMs) + 1);
}

TEST(PlatformPacing, DelaysRunInGameTimeSoTabShortensThem) {
  // A script's 400 ms pause: 400 ms of the clock, or 100 with Tab held.
  for (const auto& [speed, real] : {std::pair{1, 400}, std::pair{4, 100}}) {
    GameTimer t(0);
    t.Advance(1, speed);
    ASSERT_TRUE(t.Due());
    t.Ticked(400);  // the tick that asked for the pause
    EXPECT_EQ(t.RealMsUntilTick(speed), static_cast<uint64_t>(real));
    uint64_t now = 1;
    while (!t.Due()) t.Advance(++now, speed);
    EXPECT_NEAR(static_cast<double>(now), real, speed) << speed;
  }
}

TEST(PlatformPacing, FramesKeepTheRefreshRateWithOrWithoutVsync) {
  FramePacer limiter(60);
  ASSERT_EQ(limiter.frame_ms(), 16u);
  EXPECT_TRUE(limiter.Due(0));
  // A present that returns at once: the pacer spaces the frames out.
  limiter.Presented(0, 0);
  EXPECT_FALSE(limiter.paced_by_display());
  EXPECT_FALSE(limiter.Due(15));
  EXPECT_TRUE(limiter.Due(16));
  limiter.Presented(17, 18);
  EXPECT_EQ(limiter.next(), 32u);  // the cadence holds
  // After a pause with nothing to draw the cadence starts from the next frame.
  limiter.Presented(1000, 1001);
  EXPECT_EQ(limiter.next(), 1016u);
  // A present that waited for the refresh paced the frame itself.
  FramePacer vsync(60);
  vsync.Presented(0, 15);
  EXPECT_TRUE(vsync.paced_by_display());
  EXPECT_TRUE(vsync.Due(15));
}

#ifdef VELMORA_TESTS_HAVE_PLATFORM

using platform::Action;
using platform::Input;

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode scan, Uint16 mod = KMOD_NONE,
                   Uint8 repeat = 0) {
  SDL_Event ev{};
  ev.type = type;
  ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  ev.key.repeat = repeat;
  ev.key.keysym.sym = sym;
  ev.key.keysym.scancode = scan;
  ev.key.keysym.mod = mod;
  return ev;
}

TEST(PlatformInput, ShortcutsBelongToThePlatformAndNeverReachTheGame) {
  struct Case {
    const char* what;
    SDL_Event ev;
    std::vector<Action> want;
  };
  const Action toggle{Action::ToggleFullscreen, 0}, shot{Action::Screenshot, 0};
  auto key = [](int code) { return Action{Action::GameKey, code}; };
  const Case cases[] = {
      {"F11", KeyEvent(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11), {toggle}},
      {"F11 held", KeyEvent(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE, 1), {}},
      {"Alt+Enter", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT), {toggle}},
      {"AltGr+Enter", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT), {toggle}},
      {"Alt+keypad Enter", KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_LALT), {toggle}},
      {"Alt+Enter held", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, 1), {}},
      {"F12", KeyEvent(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12), {shot}},
      {"F12 held", KeyEvent(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, 1), {}},
      {"Ctrl+F12", KeyEvent(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12, KMOD_LCTRL), {shot}},
      {"Tab", KeyEvent(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB), {}},
      {"Tab held", KeyEvent(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, 1), {}},
      // What stays the game's: its own keys, and keys it ignores, as before.
      {"Enter", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN), {key(13)}},
      {"Alt", KeyEvent(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT), {key(18)}},
      {"Alt+Left", KeyEvent(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LALT), {key(keys::kLeft)}},
      {"Ctrl", KeyEvent(SDL_KEYDOWN, SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL), {key(keys::kCtrl)}},
      {"Space held",
       KeyEvent(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, 1),
       {key(keys::kSpace)}},
      {"F10", KeyEvent(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10), {key(121)}},
      {"F11 up", KeyEvent(SDL_KEYUP, SDLK_F11, SDL_SCANCODE_F11), {}},
  };
  for (const Case& c : cases) {
    Input input;
    std::vector<Action> got;
    input.Handle(c.ev, 0, &got);
    EXPECT_EQ(got, c.want) << c.what;
  }

  // Tab held is the fast clock until it is let go, or the window loses the keyboard.
  Input input;
  std::vector<Action> got;
  EXPECT_EQ(input.clock_speed(), 1);
  input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB), 0, &got);
  EXPECT_EQ(input.clock_speed(), platform::kFastClock);
  input.Handle(KeyEvent(SDL_KEYUP, SDLK_TAB, SDL_SCANCODE_TAB), 0, &got);
  EXPECT_EQ(input.clock_speed(), 1);
  input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB), 0, &got);
  input.ReleaseAll();
  EXPECT_EQ(input.clock_speed(), 1);
  EXPECT_TRUE(got.empty());
}

// The key event a keyboard sends for a game key of the race tests.
SDL_Event KeyDownOf(int code) {
  switch (code) {
    case keys::kDown: return KeyEvent(SDL_KEYDOWN, SDLK_DOWN, SDL_SCANCODE_DOWN);
    case keys::kLeft: return KeyEvent(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT);
    case keys::kSpace: return KeyEvent(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE);
    default: return KeyEvent(SDL_KEYDOWN, SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL);
  }
}

// An arrow and Space or Ctrl in one batch of events, as a fast hand or a frame that waited for
// the display gives them to the loop: the key the game takes first wins.
TEST(PlatformInput, TwoKeysInOneBatchStartEitherTheWalkOrTheScript) {
  for (const testing::RaceCase& c : testing::EveryRace()) {
    SCOPED_TRACE(c.Name());
    testing::KeyRace race;
    ASSERT_TRUE(race.Begin());
    StandAt(race.g, c.spot);
    const testing::RaceCase::Before before = c.Note(race.g);
    Input input;
    std::vector<Action> actions;
    for (int key : c.Keys()) input.Handle(KeyDownOf(key), 0, &actions);
    for (const Action& a : actions) ASSERT_TRUE(platform::GiveToGame(a, race.g));
    race.CheckedTick();
    c.ExpectFirstKeyWon(race.g);
    ASSERT_TRUE(race.Finish());
    c.ExpectEnded(race.g, before);
  }
}

// An arrow key held `hold_ms` on a keyboard that repeats after `delay_ms`, every `every_ms`
// (0: never), through the loop's input path one millisecond at a time, each millisecond's
// tick after its events.
void HoldKey(testing::KeyRace& race, SDL_Keycode sym, SDL_Scancode scan, uint64_t hold_ms, uint64_t delay_ms,
             uint64_t every_ms) {
  Input input;
  const uint64_t start = race.now + 1;
  for (uint64_t t = start; t <= start + hold_ms + 300; ++t) {
    std::vector<Action> actions;
    const uint64_t held = t - start;
    if (held == 0) input.Handle(KeyEvent(SDL_KEYDOWN, sym, scan), t, &actions);
    if (held > 0 && held < hold_ms && every_ms > 0 && held >= delay_ms && (held - delay_ms) % every_ms == 0)
      input.Handle(KeyEvent(SDL_KEYDOWN, sym, scan, KMOD_NONE, 1), t, &actions);
    if (held == hold_ms) input.Handle(KeyEvent(SDL_KEYUP, sym, scan), t, &actions);
    input.Repeat(t, &actions);
    for (const Action& a : actions) ASSERT_TRUE(platform::GiveToGame(a, race.g));
    race.CheckedTick();
  }
  EXPECT_EQ(input.next_repeat(), UINT64_MAX);
}

// Held, an arrow walks at the game's pace whatever the keyboard's repeat: the same number of
// cells in the same time on every machine, the first at once.
TEST(PlatformInput, AHeldArrowWalksAtTheGamesOwnPace) {
  struct Case {
    const char* keyboard;
    uint64_t delay_ms, every_ms;
  };
  const Case cases[] = {
      {"no repeat", 0, 0},
      {"25 repeats a second after 250 ms", 250, 40},
      {"100 repeats a second after 100 ms", 100, 10},
      {"2 repeats a second after 660 ms", 660, 500},
  };
  constexpr uint64_t kHoldMs = 1200;
  const int paced =
      1 + static_cast<int>((kHoldMs - 1) / driver::WalkPacer::kStepMs);  // the press, then the pace
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyboard);
    testing::KeyRace race;
    ASSERT_TRUE(race.Begin());
    const testing::Cell start = testing::Leader(race.g);  // the hall's long way south is free
    HoldKey(race, SDLK_DOWN, SDL_SCANCODE_DOWN, kHoldMs, c.delay_ms, c.every_ms);
    EXPECT_EQ(testing::Leader(race.g), (testing::Cell{start.column, start.row + paced}));
    // A tap walks one cell at once.
    HoldKey(race, SDLK_KP_2, SDL_SCANCODE_KP_2, 5, c.delay_ms, c.every_ms);
    EXPECT_EQ(testing::Leader(race.g), (testing::Cell{start.column, start.row + paced + 1}));
  }
}

// In a menu the keyboard's repeats move the choice as they always did, and the walking pace
// does not.
TEST(PlatformInput, AHeldArrowMovesAMenuAtTheKeyboardsRepeat) {
  testing::KeyRace race;
  ASSERT_TRUE(race.Begin());
  GameState& s = race.s();
  const testing::Cell start = testing::Leader(race.g);
  race.g.KeyDown(keys::kSpace);  // the field menu: five options
  for (int i = 0; i < 100 && !s.ScriptWaits(); ++i) race.CheckedTick();
  ASSERT_EQ(s.Modo, 1);
  ASSERT_EQ(s.MaximaOpcao, 4);
  // Held 1 s: the press and three repeats, at 300, 600 and 900 ms, move it; the pace's seven
  // steps in that time do not.
  HoldKey(race, SDLK_DOWN, SDL_SCANCODE_DOWN, 1000, 300, 300);
  EXPECT_EQ(s.AtualOpcao, 4);
  EXPECT_EQ(testing::Leader(race.g), start);
}

TEST(PlatformInput, ScreenshotNamesCarryTheTimeAndNeverOverwrite) {
  std::tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;
  when.tm_mday = 9;
  when.tm_hour = 7;
  when.tm_min = 5;
  when.tm_sec = 3;
  std::set<std::string> taken;
  auto exists = [&](const std::string& n) { return taken.count(n) > 0; };
  EXPECT_EQ(platform::ScreenshotName(when, exists), "velmora-20240309-070503.png");
  taken.insert("velmora-20240309-070503.png");
  EXPECT_EQ(platform::ScreenshotName(when, exists), "velmora-20240309-070503-2.png");
  taken.insert("velmora-20240309-070503-2.png");
  EXPECT_EQ(platform::ScreenshotName(when, exists), "velmora-20240309-070503-3.png");
}

// A whole game played with a virtual controller through the loop's input path: SDL's events
// into Input, its game keys into KeyDown, the ticks on a made-up clock in game time.
class ControllerPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
      GTEST_SKIP() << "no game controller support: " << SDL_GetError();
    game_ = std::make_unique<Generico>(
        Host{640, 480, "/nonexistent/velmora-test-dir", 7, [] { return uint64_t{1}; }});
    game_->Inicializar();
  }
  void TearDown() override {
    input_.reset();
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  }
  void Attach() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "velmora test pad";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device_, 0) << SDL_GetError();
    Run(1);
    joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_));
    ASSERT_NE(joystick_, nullptr) << "the controller was not opened on its arrival";
  }
  void Detach() {
    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
    joystick_ = nullptr;
    Run(1);
  }
  // `ms` of real time, one millisecond at a time, as the window's loop runs them.
  void Run(int ms) {
    for (int i = 0; i < ms; ++i) {
      ++now_;
      std::vector<Action> actions;
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) input_->Handle(ev, now_, &actions);
      input_->Repeat(now_, &actions);
      for (const Action& a : actions) ASSERT_TRUE(platform::GiveToGame(a, *game_));
      timer_.Advance(now_, input_->clock_speed());
      while (timer_.Due() && !game_->quit()) {
        game_->Tick();
        timer_.Ticked(game_->timer_interval());
        EXPECT_EQ(testing::ScriptPositionBroken(game_->state()), "") << "at " << now_ << " ms";
      }
    }
  }
  void Button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    Run(1);
  }
  // A short press, then time for the game to act on it.
  void Press(SDL_GameControllerButton b, int ms_after = 60) {
    Button(b, true);
    Button(b, false);
    Run(ms_after);
  }
  void Stick(int x, int y) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
    Run(1);
  }
  int Column() const { return game_->state().Party[0][MemberRecord::Column]; }
  int Row() const { return game_->state().Party[0][MemberRecord::Row]; }
  // The game waits for the action key (a dialog page or a menu).
  bool Waiting() const {
    const GameState& s = game_->state();
    return s.AtualDNA > 0 && s.Script(s.AtualDNA, s.AtualBase) == 0;
  }

  std::unique_ptr<Generico> game_;
  std::unique_ptr<Input> input_ = std::make_unique<Input>();
  GameTimer timer_{0};
  uint64_t now_ = 0;
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(ControllerPlay, APadWalksThePartyAndAnswersADialog) {
  Attach();
  EXPECT_EQ(input_->controller_count(), 1u);
  Run(20);
  ASSERT_TRUE(Waiting());
  ASSERT_EQ(game_->screen().Opcao().text, "ENGLISH");

  // The language menu: the D-pad moves the choice, A takes it.
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(game_->screen().Opcao().text, "PORTUGUÊS");
  Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(game_->screen().Opcao().text, "ENGLISH");
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(game_->state().AtualDNA, 214);
  EXPECT_EQ(game_->screen().Opcao().text, "NEW QUEST");

  // A new quest and its opening speech, page by page with A, to the village.
  Press(SDL_CONTROLLER_BUTTON_A);
  int pages = 0;
  while (pages < 30) {
    for (int ms = 0; ms < 5000 && game_->state().AtualDNA != 0 && !Waiting(); ms += 10) Run(10);
    if (game_->state().AtualDNA == 0) break;
    ASSERT_TRUE(Waiting()) << "page " << pages;
    Press(SDL_CONTROLLER_BUTTON_A);
    ++pages;
  }
  ASSERT_EQ(game_->state().AtualDNA, 0) << "the speech did not end";
  EXPECT_GT(pages, 2);
  ASSERT_EQ(game_->state().StatusPanelOn, 1);
  const int column = Column(), row = Row();

  // A stick at rest, and one that rests a little off centre, never walks.
  for (int i = 0; i < 40; ++i) Stick(i % 2 ? 3000 : -3000, i % 3 ? 9000 : -9000);
  Stick(0, 0);
  Run(500);
  EXPECT_EQ(Column(), column);
  EXPECT_EQ(Row(), row);

  // The D-pad held walks on at the repeat rate; let go, the party stops.
  Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Run(platform::kPadRepeatDelayMs + 3 * platform::kPadRepeatMs - 10);
  Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  const int walked = column - Column();
  EXPECT_EQ(walked, 4);  // the press and three repeats
  EXPECT_EQ(Row(), row);
  Run(500);
  EXPECT_EQ(Column(), column - walked);

  // The left stick pushed right walks back the same way, and stops when it is let go.
  Stick(30000, 4000);
  Run(platform::kPadRepeatDelayMs + 3 * platform::kPadRepeatMs - 10);
  Stick(8000, 0);  // back inside the dead zone
  EXPECT_EQ(Column(), column);
  Run(300);
  EXPECT_EQ(Column(), column);

  // Y opens the field menu, like Space.
  Press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(game_->state().AtualDNA, 1);
}

// A and the D-pad, or Y and the D-pad, in one batch of events: the button the game takes
// first wins, as on the keyboard.
TEST_F(ControllerPlay, AButtonAndTheDPadInOneBatchStartEitherTheWalkOrTheScript) {
  Attach();
  auto button = [](int code) {
    switch (code) {
      case keys::kDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
      case keys::kLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
      case keys::kSpace: return SDL_CONTROLLER_BUTTON_Y;
      default: return SDL_CONTROLLER_BUTTON_A;
    }
  };
  for (const testing::RaceCase& c : testing::EveryRace()) {
    SCOPED_TRACE(c.Name());
    game_ = std::make_unique<Generico>(
        Host{640, 480, "/nonexistent/velmora-test-dir", 7, [] { return uint64_t{1}; }});
    game_->Inicializar();
    ASSERT_TRUE(soak::BeginQuest(*game_, true));
    StandAt(*game_, c.spot);
    const testing::RaceCase::Before before = c.Note(*game_);
    const std::array<int, 2> keys = c.Keys();
    SDL_JoystickSetVirtualButton(joystick_, button(keys[0]), 1);
    SDL_JoystickUpdate();  // the first button's event waits in the queue
    SDL_JoystickSetVirtualButton(joystick_, button(keys[1]), 1);
    Run(1);  // both taken in one batch, then the tick
    c.ExpectFirstKeyWon(*game_);
    for (int key : keys) SDL_JoystickSetVirtualButton(joystick_, button(key), 0);
    Run(1);
    ASSERT_TRUE(testing::Finish(*game_, [this] { Run(1); }));
    c.ExpectEnded(*game_, before);
  }
}

TEST_F(ControllerPlay, ControllersComeAndGoAtAnyMoment) {
  Attach();
  Run(20);
  ASSERT_TRUE(Waiting());
  Detach();
  EXPECT_EQ(input_->controller_count(), 0u);
  // Plugged in again, it works again.
  Attach();
  EXPECT_EQ(input_->controller_count(), 1u);
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(game_->state().AtualDNA, 214);
  // Pulled out while a direction is held: nothing goes on repeating.
  Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  Detach();
  EXPECT_EQ(input_->next_repeat(), UINT64_MAX);
}

TEST_F(ControllerPlay, EveryButtonGivesItsKey) {
  Attach();
  struct Case {
    SDL_GameControllerButton button;
    int code;  // -1: none
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, keys::kCtrl},
      {SDL_CONTROLLER_BUTTON_Y, keys::kSpace},
      {SDL_CONTROLLER_BUTTON_START, keys::kSpace},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, keys::kUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, keys::kDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, keys::kLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, keys::kRight},
      {SDL_CONTROLLER_BUTTON_B, -1},
      {SDL_CONTROLLER_BUTTON_X, -1},
      {SDL_CONTROLLER_BUTTON_BACK, -1},
  };
  for (const Case& c : cases) {
    std::vector<Action> got;
    SDL_Event ev;
    SDL_JoystickSetVirtualButton(joystick_, c.button, 1);
    SDL_JoystickUpdate();
    while (SDL_PollEvent(&ev)) input_->Handle(ev, now_, &got);
    SDL_JoystickSetVirtualButton(joystick_, c.button, 0);
    SDL_JoystickUpdate();
    while (SDL_PollEvent(&ev)) input_->Handle(ev, now_, &got);
    const std::vector<Action> want =
        c.code < 0 ? std::vector<Action>{} : std::vector<Action>{Action{Action::GameKey, c.code}};
    EXPECT_EQ(got, want) << SDL_GameControllerGetStringForButton(c.button);
  }
}

// A session played as in the window: synthetic key events through the input path with the
// default bindings (Enter acts, Escape opens the menu), the real clock made up, time at rest and
// with Tab held, recorded as it goes. Played again headless from the file, and in the window's
// replay with the player's keys ignored, it ends in the same state and the same picture.
class RecordedPlay : public ::testing::Test {
 protected:
  struct Live {
    explicit Live(const headless::Recording* replay = nullptr) : clock(0) {
      game = std::make_unique<Generico>(
          Host{640, 480, "/nonexistent/velmora-test-dir", kSeed, [this] { return clock.game_ms(); }});
      clock.set_game(game.get());
      if (replay) clock.set_replay(replay);
      input.set_bindings(&bindings);
      game->Inicializar();
    }
    // `ms` of real time in steps of `step` ms (the window wakes every 50 ms at rest).
    void Run(int ms, int step = 1) {
      for (int i = 0; i < ms; i += step) {
        now += static_cast<uint64_t>(step);
        std::vector<Action> actions;
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) input.Handle(ev, now, &actions);
        input.Repeat(now, &actions);
        for (const Action& a : actions) {
          driver::KeyEvent key;
          if (platform::KeyOfAction(a, &key)) clock.PlayerKey(key);
        }
        clock.RunDue(now, input.clock_speed());
      }
    }
    // A key held `ms`, the keyboard repeating it every 33 ms after its first 250: an arrow walks
    // at the game's pace meanwhile.
    void Hold(SDL_Keycode sym, SDL_Scancode scan, int ms) {
      SDL_Event down = KeyEvent(SDL_KEYDOWN, sym, scan);
      SDL_PushEvent(&down);
      for (int t = 0; t < ms; ++t) {
        if (t >= 250 && (t - 250) % 33 == 0) {
          SDL_Event again = KeyEvent(SDL_KEYDOWN, sym, scan, KMOD_NONE, 1);
          SDL_PushEvent(&again);
        }
        Run(1);
      }
      SDL_Event up = KeyEvent(SDL_KEYUP, sym, scan);
      SDL_PushEvent(&up);
      Run(1);
    }
    void Key(SDL_Keycode sym, SDL_Scancode scan, int ms_after) {
      SDL_Event down = KeyEvent(SDL_KEYDOWN, sym, scan), up = KeyEvent(SDL_KEYUP, sym, scan);
      SDL_PushEvent(&down);
      SDL_PushEvent(&up);
      Run(ms_after);
    }
    Bindings bindings;
    Input input;
    driver::LiveClock clock;
    std::unique_ptr<Generico> game;
    uint64_t now = 0;
  };

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) GTEST_SKIP() << "no SDL events: " << SDL_GetError();
  }
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // The opening to the village and a few steps, keys at waits and while scripts run.
  static void Play(Live& live) {
    live.Run(20);
    live.Key(SDLK_RETURN, SDL_SCANCODE_RETURN, 40);  // ENGLISH, by Enter
    live.Key(SDLK_DOWN, SDL_SCANCODE_DOWN, 30);
    live.Key(SDLK_UP, SDL_SCANCODE_UP, 30);
    live.Key(SDLK_LCTRL, SDL_SCANCODE_LCTRL, 7);  // NEW QUEST
    SDL_Event tab = KeyEvent(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB);
    // The opening speech, page by page, until the party stands in the village.
    for (int page = 0; page < 30 && !(live.game->state().StatusPanelOn && !live.game->state().AtualDNA);
         ++page) {
      live.Key(SDLK_RETURN, SDL_SCANCODE_RETURN, 3 + 97 * page % 400);  // some while the text runs
      if (page == 2) {
        // Passes of 100 ms four times as fast while a script runs: ticks fall behind and are
        // dropped, and a key comes in the middle of it.
        SDL_PushEvent(&tab);
        live.Run(200, 100);
        live.Key(SDLK_RETURN, SDL_SCANCODE_RETURN, 100);
        tab = KeyEvent(SDL_KEYUP, SDLK_TAB, SDL_SCANCODE_TAB);
        SDL_PushEvent(&tab);
      }
      live.Run(1500, 50);  // read at rest, as the window sleeps
    }
    tab = KeyEvent(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB);
    SDL_PushEvent(&tab);
    live.Key(SDLK_LEFT, SDL_SCANCODE_LEFT, 90);  // walked with the clock four times as fast
    live.Key(SDLK_KP_4, SDL_SCANCODE_KP_4, 120);
    // Keys that come while the party walks are taken or not by the tick they come after.
    for (int ms : {1, 3, 6, 10, 15, 21, 28, 36, 45, 55})
      live.Key(ms % 2 ? SDLK_RIGHT : SDLK_LEFT, ms % 2 ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT, ms);
    tab = KeyEvent(SDL_KEYUP, SDLK_TAB, SDL_SCANCODE_TAB);
    SDL_PushEvent(&tab);
    live.Key(SDLK_KP_2, SDL_SCANCODE_KP_2, 200);
    live.Hold(SDLK_DOWN, SDL_SCANCODE_DOWN, 700);  // walks at its pace; its repeats do not
    live.Run(300);
    live.Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 300);  // the field menu
    live.Key(SDLK_DOWN, SDL_SCANCODE_DOWN, 200);
    live.Run(2000, 50);
  }

  static std::string StateOf(const Generico& game) {
    std::ostringstream out;
    {
      JsonWriter j(out);
      j.BeginObject();
      headless::WriteStateMembers(j, game);
      j.EndObject();
    }
    return out.str();
  }
  static std::vector<uint8_t> PictureOf(const Generico& game) {
    std::string error;
    auto offscreen = platform::Offscreen::Create(640, 480, &error);
    std::vector<uint8_t> rgba;
    if (!offscreen || !offscreen->Render(game.screen(), game.pictures(), &rgba, &error))
      ADD_FAILURE() << error;
    return rgba;
  }

  static constexpr uint64_t kSeed = 3;
};

TEST_F(RecordedPlay, AWindowSessionPlaysAgainHeadlessAndInTheWindowToTheSameStateAndPicture) {
  Live original;
  std::ostringstream file;
  headless::Recorder recorder(&file);
  recorder.Begin(kSeed);
  original.clock.set_recorder(&recorder);
  Play(original);
  original.clock.Finish();
  const Generico& played = *original.game;
  ASSERT_EQ(played.state().StatusPanelOn, 1) << "the session did not reach the village";
  ASSERT_GT(played.state().AtualDNA, 0) << "the field menu is not open";

  headless::Recording recording;
  std::string error;
  ASSERT_TRUE(headless::ParseRecording(file.str(), &recording, &error)) << error << "\n" << file.str();
  EXPECT_EQ(recording.seed, kSeed);
  // The held arrow's walking steps and the keyboard's repeats are there as what they were; Enter
  // and Escape reached the game as the keys they are bound to.
  for (const char* line : {"\nkey 40 walk\n", "\nkey 40 repeat\n", "\nkey 17\n", "\nkey 32\n"})
    EXPECT_NE(file.str().find(line), std::string::npos) << line;
  for (const char* line : {"\nkey 13\n", "\nkey 27\n"})
    EXPECT_EQ(file.str().find(line), std::string::npos) << line;
  EXPECT_EQ(static_cast<uint64_t>(recording.total_ms), original.clock.game_ms());
  EXPECT_GT(original.clock.game_ms(), 10000u);  // the time at rest is in it

  // Headless, from the file as `velmora --headless < FILE` reads it.
  headless::Options o;
  o.save_dir = "/nonexistent/velmora-test-dir";
  headless::Session session(o);
  std::istringstream in(file.str());
  std::ostringstream answers;
  headless::Serve(session, in, answers);
  EXPECT_EQ(answers.str().find("\"ok\":false"), std::string::npos) << answers.str();
  EXPECT_EQ(StateOf(session.game()), StateOf(played));
  EXPECT_EQ(session.game().ticks(), played.ticks());
  EXPECT_TRUE(PictureOf(session.game()) == PictureOf(played)) << "the pictures differ";

  // In the window's replay, at a real pace of its own; keys of the player's are ignored until
  // it is over, then reach the game.
  Live replay(&recording);
  replay.Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0);
  while (replay.clock.replaying() && replay.now < 200000) replay.Run(25, 25);
  EXPECT_FALSE(replay.clock.replaying());
  EXPECT_LE(replay.clock.game_ms(), original.clock.game_ms());
  EXPECT_EQ(StateOf(*replay.game), StateOf(played));
  EXPECT_TRUE(PictureOf(*replay.game) == PictureOf(played)) << "the pictures differ";
  const int option = replay.game->state().AtualOpcao;
  replay.Key(SDLK_DOWN, SDL_SCANCODE_DOWN, 100);
  EXPECT_NE(replay.game->state().AtualOpcao, option)
      << "the player's key did not reach the game after the replay";
}

#endif  // VELMORA_TESTS_HAVE_PLATFORM

}  // namespace
}  // namespace velmora
