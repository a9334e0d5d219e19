// Two keys before one tick: a walking request and a script start (Space, or Ctrl on the map)
// never both happen. Whichever key the game takes first wins and the other is dropped, so the
// running script and its position always agree, and a position past a script's end is that
// script's end, never a wait no key passes.
#include <gtest/gtest.h>

#include "key_race_fixture.h"
#include "shell/generico.h"

namespace velmora {
namespace {

using testing::EveryRace;
using testing::KeyRace;
using testing::kSpots;
using testing::Leader;
using testing::RaceCase;
using testing::ScriptPositionBroken;
using testing::Spot;

TEST(KeyRace, EveryPairOfKeysBeforeOneTickStartsEitherTheWalkOrTheScript) {
  for (const RaceCase& c : EveryRace()) {
    SCOPED_TRACE(c.Name());
    KeyRace race;
    ASSERT_TRUE(race.Begin());
    StandAt(race.g, c.spot);
    const RaceCase::Before before = c.Note(race.g);
    for (int key : c.Keys()) race.g.KeyDown(key);
    race.CheckedTick();
    c.ExpectFirstKeyWon(race.g);
    ASSERT_TRUE(race.Finish()) << "the game hangs in script " << race.s().AtualDNA << " at "
                               << race.s().AtualBase;
    c.ExpectEnded(race.g, before);
  }
}

// The same pairs when the keys come a tick apart: both are carried out, one after the other,
// as they always were.
TEST(KeyRace, KeysATickApartAreBothCarriedOut) {
  for (const Spot& spot : kSpots) {
    if (spot.action_script == 0) continue;
    SCOPED_TRACE(spot.name);
    KeyRace race;
    ASSERT_TRUE(race.Begin());
    StandAt(race.g, spot);
    race.g.KeyDown(keys::kCtrl);
    race.CheckedTick();
    EXPECT_EQ(race.s().AtualDNA, spot.action_script);
    ASSERT_TRUE(race.Finish());
    race.g.KeyDown(spot.arrow);
    race.CheckedTick();
    EXPECT_EQ(Leader(race.g), spot.walked_to);
  }
}

// A walking request that finds a script running when its tick comes (one started by no key) is
// dropped: the script goes on where it stands and nobody walks.
TEST(KeyRace, AWalkingRequestThatMeetsARunningScriptIsDropped) {
  KeyRace race;
  ASSERT_TRUE(race.Begin());
  const Spot& elden = kSpots[0];
  StandAt(race.g, elden);
  GameState& s = race.s();
  s.Movendo = 1;
  s.Lado = 0;
  s.AtualDNA = static_cast<int16_t>(elden.action_script);
  race.CheckedTick();
  EXPECT_EQ(Leader(race.g), elden.at);
  EXPECT_EQ(s.Movendo, 0);
  EXPECT_EQ(s.AtualDNA, elden.action_script);
  EXPECT_GT(s.AtualBase, 0);
  EXPECT_TRUE(race.Finish());
}

// A position outside the running script (past its end, or before its start) ends the script as
// its End step does; Ctrl there is no acknowledgement, and the game is not at rest on it.
TEST(KeyRace, APositionOutsideTheScriptIsItsEnd) {
  for (int base : {2, 3, 20, -1}) {
    SCOPED_TRACE(base);
    KeyRace race;
    ASSERT_TRUE(race.Begin());
    GameState& s = race.s();
    race.g.screen().SetText(Ids::kTexto + 0, "CHOOSE THE ACTION TO DO.");
    s.AtualDNA = 32;  // two elements: GroupMove10, End
    s.AtualBase = static_cast<int16_t>(base);
    EXPECT_FALSE(race.g.AtRest());
    race.g.KeyDown(keys::kCtrl);
    EXPECT_EQ(s.AtualBase, base) << "Ctrl took the end of the script for a wait";
    race.g.Tick();
    EXPECT_EQ(s.AtualDNA, 0);
    EXPECT_EQ(s.AtualBase, 0);
    EXPECT_EQ(race.g.screen().At(Ids::kTexto + 0).text, "");
    EXPECT_EQ(ScriptPositionBroken(s), "");
  }
}

}  // namespace
}  // namespace velmora
