// The world's content against the script table: what every area's lists name, what the quest
// needs placed, the towns' services, the chests' flags and the cells that IfFacing steps face.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "check/content_check.h"
#include "check/world_check.h"
#include "party/roster.h"
#include "shell/generico.h"
#include "world/areas.h"

namespace velmora {
namespace {

using enum Paint;

bool Mentions(const std::vector<std::string>& faults, const std::string& part) {
  return std::any_of(faults.begin(), faults.end(),
                     [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

TEST(Content, TheAreasAsBuiltPassEveryCheck) {
  const ContentReport r = CheckContent();
  for (const auto& f : r.faults) ADD_FAILURE() << f;
  EXPECT_GT(r.placed, 500u);
  EXPECT_EQ(r.required, RequiredScripts().size());
  EXPECT_GE(r.chests, 24u);
}

TEST(Content, RowsNameTheScriptsTheirOperationsGiveTheirCells) {
  const Placement rows[] = {
      {Object, {10, 11, 1, 1, 1, 52, 14, 7}},                  // action 52, step 7
      {Chest, {12, 13, 56, 8}},                                // 56, and 15 once open
      {Talker, {14, 15, 7, 0, 64, 0}},                         // 35
      {Trigger, {16, 17, 13, 5, 100, 53, 3}},                  // step 32
      {Boss, {18, 19, 11, 59}},                                // 59
      {FlagObject, {20, 21, 7, 102, 103, 22}},                 // 102 and 103
      {ObjectRect, {1, 3, 4, 6, 1, 1, 1, 160, 8, 0}},          // 160 at the first cell
      {Room, {30, 40, 30, 40, 49, 25, 24, 24, 35, 40, 0, 0}},  // floor 49 inside the walls
      {Fill, {0, 9, 0, 9, 0, 9, 0}},                           // no script
  };
  const auto placed = ScriptsOfRows(7, rows);
  struct Want {
    int column, row, script;
    bool step;
  };
  const Want want[] = {{10, 11, 52, false},  {10, 11, 7, true},  {12, 13, 56, false}, {12, 13, 15, false},
                       {14, 15, 35, false},  {16, 17, 32, true}, {18, 19, 59, false}, {20, 21, 102, false},
                       {20, 21, 103, false}, {1, 4, 160, false}, {31, 31, 49, true}};
  ASSERT_EQ(placed.size(), std::size(want));
  for (size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(placed[i].area, 7);
    EXPECT_EQ(placed[i].column, want[i].column);
    EXPECT_EQ(placed[i].row, want[i].row);
    EXPECT_EQ(placed[i].script, want[i].script);
    EXPECT_EQ(placed[i].step, want[i].step);
  }
}

// The shapes that place scripts on cells they compute: the first cell inside a house's walls, its
// door's trigger, the castle's hall and (with a trigger gate only) its gate, the boat's cell.
TEST(Content, ShapesNameTheScriptsOfTheCellsTheyCompute) {
  struct Case {
    const char* what;
    Placement row;
    std::vector<PlacedScript> want;
  };
  const Case cases[] = {
      {"a house",
       {House, {77, 123, 40, 100, 44, 9, 13, 14, 100, 100, 1, 40, 40, 0, 0}},
       {{5, 78, 41, 44, true}, {5, 100, 100, 32, true}}},
      {"a castle with a plain gate", {Castle, {49, 25, 24, 24, 0}}, {{5, 71, 21, 49, true}}},
      {"a castle with a trigger gate",
       {Castle, {49, 25, 24, 24, 1, 1, 40, 40, 0}},
       {{5, 71, 21, 49, true}, {5, 100, 55, 32, true}}},
      {"the boat", {BoatObject, {1, 1, 1, 106, 0, 39}}, {{5, -1, -1, 106, false}, {5, -1, -1, 39, true}}},
      {"the bounds", {Bounds, {125, 110}}, {}},
  };
  for (const Case& c : cases) {
    const auto placed = ScriptsOfRows(5, std::span<const Placement>(&c.row, 1));
    ASSERT_EQ(placed.size(), c.want.size()) << c.what;
    for (size_t i = 0; i < placed.size(); ++i) {
      const PlacedScript &got = placed[i], &want = c.want[i];
      EXPECT_TRUE(got.area == want.area && got.column == want.column && got.row == want.row &&
                  got.script == want.script && got.step == want.step)
          << c.what << " " << i << ": script " << got.script << " at (" << got.column << ", " << got.row
          << ")";
    }
  }
}

// Every argument is checked against the range its kind has in the table of operations, and a
// row must give what its operation needs.
TEST(Content, RowArgumentsOutsideTheRangeOfTheirKindAreFaults) {
  struct Case {
    const char* what;
    Placement row;
    const char* fault;  // a part of the one fault expected, or nullptr for none
  };
  const Case cases[] = {
      {"a fill of the whole area", {Fill, {0, MaxX, 0, MaxY, 0, 9, 0}}, nullptr},
      {"a castle with a plain gate", {Castle, {0, 25, 24, 24, 0}}, nullptr},
      {"a castle with a trigger gate", {Castle, {0, 25, 24, 24, 1, 1, 40, 40, 0}}, nullptr},
      {"a chest without its flag", {Chest, {12, 13, 56}}, "gives 3 arguments; the operation takes 4"},
      {"a talker with an extra argument", {Talker, {14, 15, 7, 0, 64, 0, 1}}, "takes 6"},
      {"a castle gate cut short", {Castle, {0, 25}}, "takes 5..9"},
      {"a column past the grid", {Fill, {0, 200, 0, 9, 0, 9, 0}}, "last_column 200 is outside 0..199"},
      {"a row before the grid", {Object, {10, -1, 1, 1, 1, 0, 14, 0}}, "row -1 is outside 0..198"},
      {"a step script past the table", {Island, {1, 5, 1, 5, 218}}, "step_script 218 is outside 1..217"},
      {"an action script past the table", {Boss, {18, 19, 11, 300}}, "action_script 300 is outside 1..217"},
      {"a flag past the flags", {Chest, {12, 13, 56, 71}}, "flag 71 is outside 0..70"},
      {"an area without lists", {Trigger, {16, 17, 13, 37, 100, 53, 3}}, "area 37 is outside 0..36"},
      {"a facing that is none", {Trigger, {16, 17, 13, 5, 100, 53, 4}}, "facing 4 is outside 0..3"},
      {"a text past the table", {Talker, {14, 15, 7, 0, 283, 0}}, "first_text 283 is outside 0..282"},
      {"a bound where a ground belongs", {Fill, {0, 9, 0, 9, 0, MaxX, 0}}, "ground stands for a bound"},
      {"a column's bound given as a row", {Fill, {0, 9, MaxX, 9, 0, 9, 0}}, "first_row -32768 is outside"},
  };
  for (const Case& c : cases) {
    const auto faults = RowArgumentFaults(3, std::span<const Placement>(&c.row, 1));
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << c.what;
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
    EXPECT_NE(faults[0].find("area 3, row 0"), std::string::npos) << faults[0];
  }
}

TEST(Content, AScriptOutsideTheTableOrNeverPlacedIsAFault) {
  const PlacedScript placed[] = {
      {3, 1, 2, 52, false}, {3, 4, 5, 218, false}, {3, 6, 7, 0 - 1, true}, {3, 8, 9, 71, true}};
  const auto missing = MissingScriptFaults(placed);
  EXPECT_EQ(missing.size(), 2u);
  EXPECT_TRUE(Mentions(missing, "area 3 (4, 5) names action script 218"));
  EXPECT_TRUE(Mentions(missing, "area 3 (6, 7) names step script -1"));

  // A step script does not place a person: 71 stands only as a step script here.
  const int required[] = {52, 71, 204};
  const auto unplaced = UnplacedFaults(placed, required);
  EXPECT_EQ(unplaced.size(), 2u);
  EXPECT_TRUE(Mentions(unplaced, "script 71 "));
  EXPECT_TRUE(Mentions(unplaced, "script 204 "));
}

TEST(Content, ATownWithoutItsInnIsAFault) {
  const PlacedScript placed[] = {{3, 1, 2, 6, false}, {3, 1, 3, 18, true}, {7, 1, 2, 18, false}};
  const int services[] = {6, 18};
  const TownServices towns[] = {{3, "AGRILIA", services}, {7, "CURINIA", services}};
  const auto faults = TownServiceFaults(placed, towns);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_TRUE(Mentions(faults, "AGRILIA (area 3) has no cell with script 18"));
  EXPECT_TRUE(Mentions(faults, "CURINIA (area 7) has no cell with script 6"));
}

TEST(Content, ChestsNeedAFlagOfTheirOwnAndAScriptThatMarksIt) {
  const ChestPlace chests[] = {
      {3, 10, 10, 56, 8},   // fine
      {3, 11, 10, 57, 8},   // shares flag 8
      {7, 12, 10, 16, 20},  // flag 20 is set by script 3 (ELDEN joined)
      {7, 13, 10, 3, 65},   // script 3 is no chest script
      {7, 14, 10, 56, 71},  // no flag 71
      {7, 15, 10, 56, 68},  // flag 68 is not kept by the quest file
  };
  const auto faults = ChestFaults(chests);
  EXPECT_EQ(faults.size(), 5u);
  EXPECT_TRUE(Mentions(faults, "area 3 (11, 10) shares flag 8 with the chest at area 3 (10, 10)"));
  EXPECT_TRUE(Mentions(faults, "flag 20, which a story script sets"));
  EXPECT_TRUE(Mentions(faults, "script 3, which does not mark the chest opened"));
  EXPECT_TRUE(Mentions(faults, "flag 71, outside the saved flags 0..67"));
  EXPECT_TRUE(Mentions(faults, "flag 68, outside the saved flags 0..67"));
}

TEST(Content, EncounterScriptsLieOnlyWhereTheirAreasTableGivesThem) {
  const int cave[] = {49};
  const AreaEncounters table[] = {{24, cave}};
  const PlacedScript placed[] = {
      {24, 97, 94, 49, true},   // the stoneman's cave: fine
      {3, 100, 60, 42, true},   // a town floor with the south-west's encounters
      {1, 10, 10, 39, true},    // the open world is not a closed area
      {24, 99, 99, 36, false},  // an action script is no floor
  };
  const auto faults = EncounterFaults(placed, table);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_TRUE(Mentions(faults, "area 3 (100, 60) carries encounter script 42"));
  const auto none = EncounterFaults(std::span(placed).subspan(1), table);
  EXPECT_TRUE(Mentions(none, "area 24 carries its encounter script 49 on no floor or passage"));
}

TEST(Content, EveryChestOfTheQuestHasItsOwnFlag) {
  const auto chests = ListedChests();
  std::vector<int> flags;
  for (const auto& c : chests) flags.push_back(c.flag);
  std::sort(flags.begin(), flags.end());
  EXPECT_EQ(std::adjacent_find(flags.begin(), flags.end()), flags.end());
}

// An area with plans in several data files: the groundwork of all of them (backgrounds, town
// walls) comes before their terrain (the given gates and castles), so a background never wipes
// a given gate and a town wall never closes a given castle's gate.
TEST(Content, GroundworkOfEveryPlanComesBeforeTheTerrainOfAny) {
  struct Case {
    int area, column, row, step;
  };
  const Case cases[] = {
      {13, 100, 100, 32},  // GLOVA's gate to the open world, in a wall of the town's groundwork
      {21, 100, 100, 32},  // the house's door
      {33, 100, 55, 32},   // the sage's door
      {15, 100, 55, 0},    // ARBUN's castle gate, in the town's top wall
      {19, 100, 55, 0},   {17, 100, 55, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    ASSERT_GE(AreaPlans(c.area).size(), 2u);
    auto g = std::make_unique<Generico>(Host{});
    Inicializar_PCs(*g);
    g->state().AreaNo = static_cast<int16_t>(c.area);
    Numerar_Coordenadas(*g);
    const GameState& s = g->state();
    EXPECT_EQ(s.Cell(Blocking, c.row, c.column), 0);
    EXPECT_EQ(s.Cell(StepScript, c.row, c.column), c.step);
    EXPECT_GT(s.Cell(Ground, c.row, c.column), 0);
  }
}

// An area is built the same whichever area the party comes from: the objects of the area left
// behind take no wall, rock or water of the new one with them (ARBUN's castle guards stand
// where its altar room has its top wall, GLOVA's shops where the open world has sea).
TEST(Content, AnAreaKeepsItsWallsWhereTheAreaBeforeHadObjects) {
  auto build = [](std::initializer_list<int> areas) {
    auto g = std::make_unique<Generico>(Host{});
    Inicializar_PCs(*g);
    for (int a : areas) {
      g->state().AreaNo = static_cast<int16_t>(a);
      Numerar_Coordenadas(*g);
    }
    return g;
  };
  int pairs = 0;
  for (const TriggerPlace& t : ListedTriggers()) {
    const auto fresh = build({t.to_area});
    const auto after = build({t.area, t.to_area});
    const GameState &f = fresh->state(), &a = after->state();
    int differ = 0;
    for (int r = 0; r < kWorldRows; ++r)
      for (int c = 0; c < kWorldColumns; ++c)
        if (f.Cell(Ground, r, c) > 0 && f.Cell(Blocking, r, c) != a.Cell(Blocking, r, c)) ++differ;
    EXPECT_EQ(differ, 0) << "area " << t.to_area << " entered from area " << t.area;
    ++pairs;
  }
  EXPECT_GT(pairs, 70);
}

}  // namespace
}  // namespace velmora
