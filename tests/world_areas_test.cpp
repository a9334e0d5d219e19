// Building areas: the terrain shapes, the village and the open world, the flag and roster
// guards of the placement lists, and the area change and repaint.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "check/world_check.h"
#include "world/areas.h"
#include "world_fixture.h"

namespace velmora {
namespace {

using testing::World;

struct Blank : World {
  Blank() {
    s().MaximoX = 199;
    s().MaximoY = 198;
  }
  int16_t ground(int c, int r) { return At(Ground, c, r); }
  int16_t blocking(int c, int r) { return At(Blocking, c, r); }
};

TEST(Terrain, RoomWallsDoorAndCounter) {
  Blank w;
  Sala(w.s(), {10, 20, 10, 18, 5, 11, 13, 14, 10, 14, 7, 1});  // a door in the left wall
  EXPECT_EQ(w.ground(15, 14), 11);
  EXPECT_EQ(w.At(StepScript, 15, 14), 5);
  EXPECT_EQ(w.blocking(15, 14), 0);
  EXPECT_EQ(w.ground(15, 10), 13);  // top wall
  EXPECT_EQ(w.ground(10, 10), 14);  // its corners belong to the side walls
  EXPECT_EQ(w.ground(10, 18), 13);  // the bottom wall covers its corners
  EXPECT_EQ(w.ground(20, 12), 14);
  EXPECT_EQ(w.blocking(20, 12), 1);
  EXPECT_EQ(w.ground(10, 14), 11);  // the door
  EXPECT_EQ(w.blocking(10, 14), 0);
  EXPECT_EQ(w.At(StepScript, 10, 14), 7);
  EXPECT_EQ(w.ground(10, 13), 13);  // a side door gets the top wall's ground above it
  EXPECT_EQ(w.blocking(10, 13), 1);
  for (int c = 11; c <= 19; ++c) {
    EXPECT_EQ(w.ground(c, 12), 12);  // the counter row near the top
    EXPECT_EQ(w.blocking(c, 12), 1);
  }

  Blank v;
  Sala(v.s(), {10, 20, 10, 18, 0, 11, 13, 14, 15, 18, 0, 2});  // a door in the bottom wall
  EXPECT_EQ(v.ground(15, 17), 11);
  EXPECT_EQ(v.blocking(15, 17), 0);
  EXPECT_EQ(v.ground(15, 16), 12);  // the counter near the bottom
  EXPECT_EQ(v.blocking(15, 18), 0);
}

TEST(Terrain, IslandOnOpenWaterIsRingedByTheEightShores) {
  Blank w;
  Numerar_Rapido_Coordenadas(w.s(), {0, 199, 0, 198, 39, 10, 2});
  Ilha(w.s(), {10, 14, 20, 23, 4});
  const int16_t expected[4][5] = {
      {8, 1, 1, 1, 5},
      {4, 9, 9, 9, 2},
      {4, 9, 9, 9, 2},
      {7, 3, 3, 3, 6},
  };
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(w.ground(10 + c, 20 + r), expected[r][c]) << c << "," << r;
      EXPECT_EQ(w.blocking(10 + c, 20 + r), 0);
      EXPECT_EQ(w.At(StepScript, 10 + c, 20 + r), 4);
    }
  EXPECT_EQ(w.ground(9, 20), 10);

  // A second island whose top row lies on the first one's south shore merges with it there.
  Ilha(w.s(), {11, 13, 23, 27, 4});
  for (int c = 11; c <= 13; ++c) EXPECT_EQ(w.ground(c, 23), 9);
  EXPECT_EQ(w.ground(11, 25), 4);
  EXPECT_EQ(w.ground(13, 27), 6);
  // A third whose left column is half on land and half on water leaves that column alone.
  Ilha(w.s(), {14, 18, 21, 26, 4});
  EXPECT_EQ(w.ground(14, 22), 2);
  EXPECT_EQ(w.ground(14, 25), 10);
  EXPECT_EQ(w.ground(16, 21), 1);
  EXPECT_EQ(w.ground(16, 24), 9);
}

TEST(Terrain, CastleWithATriggerGate) {
  Blank w;
  Castelo(w.s(), {54, 11, 13, 14, 1, 1, 113, 91, 0});
  EXPECT_EQ(w.At(StepScript, 100, 55), kTriggerScript);
  EXPECT_EQ(w.At(Param1, 100, 55), 1);
  EXPECT_EQ(w.At(Param2, 100, 55), 113);
  EXPECT_EQ(w.At(Param3, 100, 55), 91);
  EXPECT_EQ(w.At(StepScript, 100, 54), 54);  // the hall's floor
  EXPECT_EQ(w.At(StepScript, 88, 30), 54);   // an inner room
  EXPECT_EQ(w.blocking(88, 35), 0);          // its door
  EXPECT_EQ(w.blocking(70, 53), 0);          // a tower's floor joins the hall over its wall
  EXPECT_EQ(w.blocking(70, 40), 1);
}

TEST(Areas, TheVillage) {
  World w;
  w.Enter(0, 100, 50, 3);
  GameState& s = w.s();
  EXPECT_EQ(s.MaximoX, 199);
  EXPECT_EQ(s.MaximoY, 198);
  // The gate to the open world and the stairs down to the altar room.
  EXPECT_EQ(w.At(StepScript, 100, 100), kTriggerScript);
  EXPECT_EQ((std::array{w.At(Param1, 100, 100), w.At(Param2, 100, 100), w.At(Param3, 100, 100),
                        w.At(Param4, 100, 100)}),
            (std::array<int16_t, 4>{1, 40, 40, 0}));
  EXPECT_EQ(w.At(ObjectFrame, 94, 46), 13);
  EXPECT_EQ(w.At(Param1, 94, 46), 4);
  // ELDEN stands above the leader; his twin is not there yet; the trunk is closed.
  EXPECT_EQ(w.Shows(7, 4), "L2:11+L1.16:1");
  EXPECT_EQ(w.At(ObjectKind, 99, 49), 0);
  EXPECT_EQ(w.At(ActionScript, 106, 46), 16);
  EXPECT_EQ(w.Shows(7, 5), "L2:11+L1.15:8");
  // A shop counter answers across it.
  EXPECT_EQ(w.At(ActionScript, 112, 62), 26);
  EXPECT_EQ(w.At(Blocking, 112, 62), 1);
  EXPECT_EQ(w.At(ObjectFrame, 112, 62), 0);

  s.Flags[20] = 1;
  s.Flags[19] = 1;
  s.Flags[1] = 1;
  Numerar_Moveis(w.g);
  EXPECT_EQ(w.At(ObjectKind, 100, 49), 0);
  EXPECT_EQ(w.At(ActionScript, 99, 49), 96);
  EXPECT_EQ(w.At(ObjectFrame, 106, 46), 2);
  EXPECT_EQ(w.At(ActionScript, 106, 46), 15);
}

TEST(Areas, TheOpenWorld) {
  World w;
  w.Enter(1, 40, 40, 0);
  GameState& s = w.s();
  EXPECT_EQ(s.MaximoX, 125);
  EXPECT_EQ(s.MaximoY, 110);
  // The village's island on open water: shore tiles on its edges, water around it.
  EXPECT_EQ(w.At(Ground, 35, 45), 7);
  EXPECT_EQ(w.At(Ground, 45, 45), 6);
  EXPECT_EQ(w.At(Ground, 45, 35), 5);
  EXPECT_EQ(w.At(Ground, 35, 40), 4);
  EXPECT_EQ(w.At(Ground, 44, 45), 3);
  EXPECT_EQ(w.At(Ground, 34, 40), 10);
  EXPECT_EQ(w.At(Blocking, 34, 40), 2);
  EXPECT_EQ(w.At(StepScript, 34, 40), 40);
  EXPECT_EQ(w.At(StepScript, 40, 40), 4);
  EXPECT_EQ(w.At(StepScript, 0, 0), 39);
  // The land bridge joins the village's island to the northern one without a shore.
  EXPECT_EQ(w.At(Ground, 40, 35), 9);
  // The nineteen entrances and the plant.
  int triggers = 0;
  for (int c = 0; c <= 125; ++c)
    for (int r = 0; r <= 110; ++r)
      if (w.At(StepScript, c, r) == kTriggerScript) ++triggers;
  EXPECT_EQ(triggers, 19);
  EXPECT_EQ(w.At(ActionScript, 73, 24), 86);
  s.Flags[14] = 1;
  Numerar_Moveis(w.g);
  EXPECT_EQ(w.At(ActionScript, 73, 24), 0);
  EXPECT_EQ(w.At(Blocking, 73, 24), 0);

  // The boat waits where it was left only while the party is on foot.
  s.Flags[22] = 1;
  s.BoatX = 40;
  s.BoatY = 47;
  Numerar_Moveis(w.g);
  EXPECT_EQ((std::array{w.At(ObjectFrame, 40, 47), w.At(Blocking, 40, 47), w.At(ObjectKind, 40, 47),
                        w.At(StepScript, 40, 47)}),
            (std::array<int16_t, 4>{35, 0, 2, 106}));
  s.TravelMode = 1;
  Numerar_Moveis(w.g);
  EXPECT_EQ(w.At(ObjectKind, 40, 47), 0);
}

// The water the boat is taken from is the sea of its own region again, with that region's
// encounters, wherever in the four regions the boat was left.
TEST(Areas, TheBoatsWaterGetsBackItsRegionsSea) {
  struct Case {
    const char* region;
    int column, row;
    int16_t step_script;
  };
  const Case cases[] = {
      {"the open sea", 88, 60, 39},
      {"the western sea", 15, 70, 40},
      {"the north-eastern sea", 100, 40, 48},
      {"the south-eastern sea", 100, 75, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    World w;
    w.Enter(1, 40, 40, 0);
    GameState& s = w.s();
    ASSERT_EQ(w.At(Blocking, c.column, c.row), 2) << "not water";
    ASSERT_EQ(w.At(StepScript, c.column, c.row), c.step_script);
    s.Flags[22] = 1;
    s.BoatX = static_cast<int16_t>(c.column);
    s.BoatY = static_cast<int16_t>(c.row);
    Numerar_Moveis(w.g);
    ASSERT_EQ(w.At(StepScript, c.column, c.row), 106);  // the boat, to board
    s.TravelMode = 1;                                   // taken
    Numerar_Moveis(w.g);
    EXPECT_EQ(w.At(StepScript, c.column, c.row), c.step_script);
    EXPECT_EQ(w.At(Blocking, c.column, c.row), 2);
    EXPECT_EQ(w.At(ObjectKind, c.column, c.row), 0);
  }
}

TEST(Areas, FlagAndRosterGuards) {
  struct Case {
    const char* name;
    int area;
    std::function<void(GameState&)> set;
    int column, row, layer, before, after;
  };
  const Case cases[] = {
      {"an altar shows the star once its flag is set", 14, [](GameState& s) { s.Flags[39] = 1; }, 100, 49,
       Ground, 20, 21},
      {"the village's altar", 4, [](GameState& s) { s.Flags[35] = 1; }, 100, 49, Ground, 20, 21},
      {"the old man stands until the first companion joins", 6,
       [](GameState& s) { s.Party[1][MemberRecord::Class] = 2; }, 100, 170, ObjectKind, 1, 0},
      {"the guard stands until the second companion joins", 6,
       [](GameState& s) { s.Party[2][MemberRecord::Class] = 3; }, 140, 146, ObjectKind, 1, 0},
      {"the red demons go once beaten", 6, [](GameState& s) { s.Flags[7] = 1; }, 156, 137, Blocking, 1, 0},
      {"the bed gives way to stairs", 21, [](GameState& s) { s.Flags[23] = 1; }, 100, 95, StepScript, 0,
       kTriggerScript},
      {"the six bosses go", 30, [](GameState& s) { s.Flags[44] = 1; }, 106, 99, ObjectKind, 3, 0},
      {"the lava cave's guard goes", 10, [](GameState& s) { s.Flags[17] = 1; }, 102, 100, ActionScript, 90,
       0},
      {"the harbour's boat is gone once taken", 12, [](GameState& s) { s.Flags[22] = 1; }, 100, 100,
       ObjectKind, 2, 0},
      {"a chest of GLOVA opens", 13, [](GameState& s) { s.Flags[41] = 1; }, 80, 57, ObjectFrame, 1, 2},
  };
  for (const Case& c : cases) {
    World w;
    w.Enter(c.area, 100, 53, 3);
    EXPECT_EQ(w.At(c.layer, c.column, c.row), c.before) << c.name;
    c.set(w.s());
    Numerar_Moveis(w.g);
    EXPECT_EQ(w.At(c.layer, c.column, c.row), c.after) << c.name;
  }
  // Freed, ELDEN's brother steps aside, then leaves.
  World w;
  w.Enter(11, 105, 100, 1);
  EXPECT_EQ(w.At(ActionScript, 106, 100), 91);
  w.s().Flags[18] = 1;
  Numerar_Moveis(w.g);
  EXPECT_EQ(w.At(ObjectKind, 106, 100), 0);
  EXPECT_EQ(w.At(ActionScript, 106, 101), 91);
  w.s().Flags[19] = 1;
  Numerar_Moveis(w.g);
  EXPECT_EQ(w.At(ObjectKind, 106, 101), 0);
}

TEST(Areas, AltarRoomsKeepWhatLiesOutsideTheirRoomAndUnlistedAreasAreEmpty) {
  World w;
  w.Enter(0, 100, 50, 3);
  w.Enter(4, 100, 53, 3);
  EXPECT_EQ(w.At(Ground, 100, 60), 0);   // outside the room: no ground
  EXPECT_EQ(w.At(Blocking, 80, 60), 1);  // ... and the village's walls still block
  EXPECT_EQ(w.At(Ground, 100, 52), 17);
  EXPECT_EQ(w.At(Blocking, 100, 49), 1);  // the altar
  EXPECT_EQ(w.Shows(7, 9), "");           // black beyond the room
  w.Enter(37, 100, 53, 3);
  for (int c = 0; c <= 199; c += 9)
    for (int r = 0; r <= 198; r += 9) EXPECT_EQ(w.At(Ground, c, r), 0);
  EXPECT_EQ(w.At(ObjectKind, 98, 49), 0);
}

TEST(AreaChange, ModeOneReadsItsFourOperandsAndBuildsTheArea) {
  World w;
  w.Enter(12, 100, 61, 0);
  w.Step({14, 1, 40, 46, 0, 5, 22}, 1);
  GameState& s = w.s();
  EXPECT_EQ(s.AtualBase, 4);  // on the last operand: the interpreter's advance reaches the next step
  EXPECT_EQ(s.AreaNo, 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(w.Column(k), 40);
    EXPECT_EQ(w.Row(k), 46);
    EXPECT_EQ(w.Member(k)[MemberRecord::Facing], 0);
  }
  EXPECT_EQ(s.MaximoX, 125);
  EXPECT_EQ(w.Shows(7, 3), "L2:9+L3:8");  // the harbour's entrance, two rows up
}

TEST(AreaChange, ModeThreePlacesObjectsAndRedrawsOnlyTheGivenBlock) {
  World w;
  w.Enter(0, 106, 47, 3);
  EXPECT_EQ(w.Shows(7, 4), "L2:11+L3:1");
  w.s().Flags[1] = 1;
  w.s().Flags[19] = 1;  // the twin appears at (99, 49), outside the block
  w.Step({36, 6, 8, 4, 6, 22, 100}, 3);
  EXPECT_EQ(w.s().AtualBase, 4);
  EXPECT_EQ(w.Shows(7, 4), "L2:11+L3:2");
  EXPECT_EQ(w.s().View[ViewKind][7][0], 1);  // View knows the twin ...
  EXPECT_EQ(w.Shows(0, 7), "L2:11");         // ... the screen shows him only after a redraw
}

TEST(AreaChange, ModesThatRepaintWithoutMoving) {
  World w;
  w.Enter(0, 100, 50, 3);
  w.s().Flags[20] = 1;
  Mover_Grupo(w.g, 11);  // objects only: the screen still shows ELDEN
  EXPECT_EQ(w.At(ObjectKind, 100, 49), 0);
  EXPECT_EQ(w.Shows(7, 4), "L2:11+L1.16:1");
  Mover_Grupo(w.g, 4);  // redraw from the world
  EXPECT_EQ(w.Shows(7, 4), "L2:11");
  w.s().Flags[20] = 0;
  Mover_Grupo(w.g, 2);  // objects and redraw
  EXPECT_EQ(w.Shows(7, 4), "L2:11+L1.16:1");
  w.At(Ground, 100, 48) = 0;
  Mover_Grupo(w.g, 5);  // terrain, objects and redraw
  EXPECT_EQ(w.At(Ground, 100, 48), 11);
  EXPECT_EQ(w.Shows(7, 3), "L2:11");
  const uint64_t revision = w.g.screen().Revision();
  Mover_Grupo(w.g, 12);
  Mover_Grupo(w.g, 0);
  EXPECT_EQ(w.g.screen().Revision(), revision);
}

TEST(AreaChange, DoorCarriesThePartyByTheTriggerOfTheLeadersCell) {
  World w;
  w.Enter(0, 100, 100, 0);
  Mover_Grupo(w.g, 10);
  EXPECT_EQ(w.s().AreaNo, 1);
  EXPECT_EQ(w.Column(3), 40);
  EXPECT_EQ(w.Row(3), 40);
  EXPECT_EQ(w.s().MaximoY, 110);
}

TEST(AreaChange, TitleAndClosingScreens) {
  World w;
  w.Enter(0, 100, 50, 3);
  GameState& s = w.s();
  const int16_t sets[5] = {0, 15, 12, 5, 16};
  for (int i = 1; i <= 4; ++i) s.ClassStats[static_cast<size_t>(i)].SpriteSet = sets[i];
  Mover_Grupo(w.g, 6);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.Shows(7 + i, 8), "solid:0+L1." + std::to_string(sets[i]) + ":1");
  Mover_Grupo(w.g, 8);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Shows(8 + i, 8), "");
  w.Member(2)[MemberRecord::SpriteSet] = 5;
  Mover_Grupo(w.g, 7);
  EXPECT_EQ(s.Combatendo, 1);
  EXPECT_EQ(w.Shows(7, 5), "");  // an empty, black viewport
  EXPECT_EQ(w.Shows(8, 8), "solid:0+L1.15:1");
  EXPECT_EQ(w.Shows(9, 8), "");
  EXPECT_EQ(w.Shows(10, 8), "solid:0+L1.5:1");
  s.StatusPanelOn = 1;
  w.g.screen().SetVisible(Ids::kPalavra + 3, true);
  Mover_Grupo(w.g, 9);
  EXPECT_EQ(s.StatusPanelOn, 0);
  EXPECT_FALSE(w.g.screen().Palavra(3).visible);
  EXPECT_FALSE(w.g.screen().PCVisivel(0).visible);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(AreaLists, TriggersBetweenTheBuiltAreasLeadOntoFreeGroundOneStepFromTheirPartners) {
  const std::set<int> built = {0, 1, 4, 6, 10, 11, 12, 27, 28};
  int checked = 0;
  const auto faults = CheckTriggers([&](const TriggerPlace& t) {
    const bool both = built.count(t.area) && built.count(t.to_area);
    checked += both;
    return both;
  });
  EXPECT_EQ(checked, 18);
  for (const auto& f : faults) ADD_FAILURE() << f;
  // The entrances of the open world, the village's gate and stairs, the altar rooms' stairs.
  int entrances = 0;
  for (const TriggerPlace& t : ListedTriggers()) entrances += t.area == 1;
  EXPECT_EQ(entrances, 19);
}

}  // namespace
}  // namespace velmora
