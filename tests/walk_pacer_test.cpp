// The pace of a held arrow key: one step on the press, then one every kStepMs while held,
// the same whatever the driver's clock does between; and the key handler's two halves, the
// repeats that move menus without walking and the paced steps that walk without moving menus.
#include "driver/walk_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "key_race_fixture.h"
#include "shell/generico.h"

namespace velmora {
namespace {

using driver::WalkPacer;
constexpr uint64_t kStep = WalkPacer::kStepMs;

TEST(WalkPacer, AHeldKeyStepsAtItsOwnPaceAndStopsWhenLetGo) {
  static_assert(kStep >= 1000 / 8 && kStep <= 1000 / 6, "six to eight cells a second");
  WalkPacer p;
  EXPECT_EQ(p.next(), UINT64_MAX);
  EXPECT_EQ(p.Due(5000), 0);
  p.Press(keys::kLeft, 1000);  // the press walks by itself; the pacer's first step follows
  EXPECT_EQ(p.next(), 1000 + kStep);
  struct Ask {
    uint64_t at;
    int due;
  };
  // Asked every millisecond or now and then: a step at each multiple of kStepMs, one a call.
  for (const Ask& a : std::vector<Ask>{{1000, 0},
                                       {1000 + kStep - 1, 0},
                                       {1000 + kStep, keys::kLeft},
                                       {1000 + kStep, 0},
                                       {1000 + 2 * kStep + 3, keys::kLeft},
                                       {1000 + 3 * kStep - 1, 0},
                                       {1000 + 3 * kStep, keys::kLeft}})
    EXPECT_EQ(p.Due(a.at), a.due) << "at " << a.at;
  // A driver that comes late gets one step, not the ones it missed, and the pace goes on
  // from then.
  EXPECT_EQ(p.Due(1000 + 10 * kStep), keys::kLeft);
  EXPECT_EQ(p.Due(1000 + 10 * kStep), 0);
  EXPECT_EQ(p.next(), 1000 + 11 * kStep);
  p.Release(keys::kLeft);
  EXPECT_EQ(p.next(), UINT64_MAX);
  EXPECT_EQ(p.Due(1000 + 20 * kStep), 0);
}

TEST(WalkPacer, TheArrowPressedLastWalksAndTheOneHeldBeforeItGoesOn) {
  WalkPacer p;
  p.Press(keys::kUp, 0);
  p.Press(keys::kRight, 50);  // a new press starts the pace again
  EXPECT_EQ(p.Due(kStep), 0);
  EXPECT_EQ(p.Due(50 + kStep), keys::kRight);
  p.Release(keys::kRight);
  EXPECT_EQ(p.Due(50 + 2 * kStep), keys::kUp);  // at the same cadence
  p.Release(keys::kDown);                       // a key not held changes nothing
  EXPECT_EQ(p.Due(50 + 3 * kStep), keys::kUp);
  p.Press(keys::kUp, 1000);  // pressed again: still one key held
  p.Release(keys::kUp);
  EXPECT_EQ(p.next(), UINT64_MAX);
  p.Press(keys::kPad4, 2000);
  p.Press(keys::kDown, 2000);
  p.ReleaseAll();
  EXPECT_EQ(p.next(), UINT64_MAX);
}

// A repeat of an arrow moves a menu but records no walk; a paced step records the walk but
// leaves a menu alone; other keys' repeats act as their presses.
TEST(WalkPacer, RepeatsMoveMenusAndPacedStepsWalk) {
  testing::KeyRace race;
  ASSERT_TRUE(race.Begin());
  GameState& s = race.s();
  race.g.KeyRepeat(keys::kDown);
  EXPECT_EQ(s.Movendo, 0) << "a repeat walked";
  race.g.WalkKey(keys::kCtrl);  // not an arrow: nothing
  EXPECT_EQ(s.Movendo, 0);
  race.g.WalkKey(keys::kPad2);
  EXPECT_EQ(s.Movendo, 1);
  EXPECT_EQ(s.Lado, 0);
  race.CheckedTick();
  EXPECT_EQ(s.Movendo, 0);
  race.g.KeyRepeat(keys::kSpace);  // the field menu, as a press opens it
  EXPECT_EQ(s.AtualDNA, 1);
  for (int i = 0; i < 100 && !s.ScriptWaits(); ++i) race.CheckedTick();
  ASSERT_TRUE(s.ScriptWaits());
  ASSERT_EQ(s.Modo, 1);
  EXPECT_EQ(s.AtualOpcao, 0);
  race.g.KeyRepeat(keys::kDown);
  race.g.KeyRepeat(keys::kDown);
  EXPECT_EQ(s.AtualOpcao, 2);
  race.g.WalkKey(keys::kDown);
  EXPECT_EQ(s.AtualOpcao, 2) << "a paced step moved the menu";
  EXPECT_EQ(s.Movendo, 0) << "a paced step walked while a script runs";
}

}  // namespace
}  // namespace velmora
