// Walking the party: steps and bumps, the followers, the wrap, doors and stairs, the action
// key, the boat.
#include "world/movement.h"

#include <gtest/gtest.h>

#include "world/areas.h"
#include "world_fixture.h"

namespace velmora {
namespace {

using testing::kDown;
using testing::kLeft;
using testing::kRight;
using testing::kUp;
using testing::World;

struct Position {
  int column, row, facing, step;
  bool operator==(const Position&) const = default;
};
Position Of(const MemberRecord& m) {
  return {m[MemberRecord::Column], m[MemberRecord::Row], m[MemberRecord::Facing], m[MemberRecord::StepFrame]};
}

TEST(Movement, ANewQuestStartsInTheVillageHall) {
  Generico g(Host{640, 480, ".", 1, {}});
  g.Inicializar();
  g.state().AtualDNA = 0;
  Mover_Grupo(g, 5);  // the new quest's repaint
  const GameState& s = g.state();
  EXPECT_EQ(s.AreaNo, 0);
  EXPECT_EQ(Of(s.Party[0]), (Position{100, 50, 3, 0}));
  EXPECT_EQ(s.MaximoX, 199);
  EXPECT_EQ(s.MaximoY, 198);
  EXPECT_EQ(g.screen().ImgPC(Lugar(7, 5)).picture.Describe(), "L2:11+L1.15:8");
  for (int k = 1; k < 4; ++k) {
    EXPECT_FALSE(s.Party[static_cast<size_t>(k)].Drawn());
    EXPECT_FALSE(s.Party[static_cast<size_t>(k)].Present());
    EXPECT_EQ(s.Party[static_cast<size_t>(k)][MemberRecord::NameText], k + 1);
    EXPECT_EQ(s.Party[static_cast<size_t>(k)][MemberRecord::Row], 50 + k);
  }
  EXPECT_EQ(s.Party[0][MemberRecord::Life], 450);
  EXPECT_EQ(s.Party[0][MemberRecord::Mana], 50);
  EXPECT_EQ(s.Party[0][MemberRecord::Level], 1);
}

TEST(Movement, DownTheStreetThroughTheGateIntoTheOpenWorld) {
  World w;
  w.Enter(0, 100, 50, 3);
  for (int k = 1; k < 4; ++k) w.Member(k)[MemberRecord::SpriteSet] = 12;  // followers to watch
  int steps = 0;
  while (w.Row(0) < 100 && steps < 60) {
    std::array<Position, 4> before;
    for (int k = 0; k < 4; ++k) before[static_cast<size_t>(k)] = Of(w.Member(k));
    w.Walk(kDown);
    ++steps;
    ASSERT_EQ(w.Row(0), before[0].row + 1) << "blocked at row " << before[0].row;
    EXPECT_EQ(w.Column(0), 100);
    EXPECT_EQ(w.s().Movendo, 0);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(Of(w.Member(k)), before[static_cast<size_t>(k - 1)]) << k;
    if (w.Row(0) < 100) {
      EXPECT_EQ(w.s().AtualDNA, 0);
    }
    EXPECT_TRUE(w.ShowsAsRedrawn()) << "after the step to row " << w.Row(0);
  }
  EXPECT_EQ(steps, 50);
  w.RunDoor();
  GameState& s = w.s();
  EXPECT_EQ(s.AreaNo, 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(w.Column(k), 40);
    EXPECT_EQ(w.Row(k), 40);
    EXPECT_EQ(w.Member(k)[MemberRecord::Facing], 0);
  }
  EXPECT_EQ(s.MaximoX, 125);
  EXPECT_EQ(s.MaximoY, 110);
  EXPECT_EQ(w.Shows(7, 4), "L2:9+L3:6");  // the village's entrance behind the party
}

TEST(Movement, BumpingTurnsTheLeaderAndMovesNobody) {
  struct Case {
    const char* name;
    int area, column, row, lado, facing;
    int16_t travel;
    bool wall_ahead;  // the cell ahead made a wall first
  };
  const Case cases[] = {
      {"a person", 0, 100, 50, kUp, 3, 0, false},      {"a wall", 0, 94, 50, kLeft, 2, 0, false},
      {"a counter", 0, 112, 63, kUp, 3, 0, false},     {"water on foot", 1, 45, 40, kRight, 1, 0, false},
      {"a wall, by boat", 1, 53, 26, kUp, 3, 1, true},
  };
  for (const Case& c : cases) {
    World w;
    w.Enter(c.area, c.column, c.row, 0);
    w.s().TravelMode = c.travel;
    if (c.wall_ahead) w.At(Blocking, c.column, c.row - 1) = 1;
    w.Member(1)[MemberRecord::Row] = c.row + 1;
    const Position follower = Of(w.Member(1));
    const int step = w.Member(0)[MemberRecord::StepFrame];
    w.Walk(c.lado);
    EXPECT_EQ(Of(w.Member(0)), (Position{c.column, c.row, c.facing, 1 - step})) << c.name;
    EXPECT_EQ(Of(w.Member(1)), follower) << c.name;
    EXPECT_EQ(w.s().AtualDNA, 0) << c.name;
    EXPECT_EQ(w.s().Movendo, 0) << c.name;
    EXPECT_EQ(w.s().TravelMode, c.travel) << c.name;
    if (c.travel == 0) {
      EXPECT_EQ(w.Shows(7, 5).substr(w.Shows(7, 5).find('+')),
                "+L1.15:" + std::to_string(WalkingPicture(c.facing, 1 - step)))
          << c.name;
    }
    EXPECT_TRUE(w.ShowsAsRedrawn()) << c.name;
  }
}

TEST(Movement, StepsWrapAtTheAreaBounds) {
  struct Case {
    int max_x, max_y, column, row, lado, to_column, to_row;
  };
  const Case cases[] = {
      {199, 198, 20, 0, kUp, 20, 198},
      {199, 198, 199, 20, kRight, 0, 20},
      {125, 110, 20, 110, kDown, 20, 0},
      {125, 110, 0, 20, kLeft, 125, 20},
  };
  for (const Case& c : cases) {
    World w;
    w.s().MaximoX = static_cast<int16_t>(c.max_x);
    w.s().MaximoY = static_cast<int16_t>(c.max_y);
    Numerar_Rapido_Coordenadas(w.s(), {0, 199, 0, 198, 0, 9, 0});
    w.Member(0)[MemberRecord::Column] = c.column;
    w.Member(0)[MemberRecord::Row] = c.row;
    w.Walk(c.lado);
    EXPECT_EQ(w.Column(0), c.to_column);
    EXPECT_EQ(w.Row(0), c.to_row);
  }
}

TEST(Movement, CellInFrontWrapsLikeAStep) {
  struct Case {
    int max_x, max_y, column, row, facing, x, y;
  };
  const Case cases[] = {
      {199, 198, 10, 197, 0, 10, 198}, {199, 198, 10, 198, 0, 10, 0}, {125, 110, 10, 110, 0, 10, 0},
      {125, 110, 125, 5, 1, 0, 5},     {125, 110, 0, 5, 2, 125, 5},   {199, 198, 10, 0, 3, 10, 198},
  };
  for (const Case& c : cases) {
    World w;
    w.s().MaximoX = static_cast<int16_t>(c.max_x);
    w.s().MaximoY = static_cast<int16_t>(c.max_y);
    w.Member(0)[MemberRecord::Column] = c.column;
    w.Member(0)[MemberRecord::Row] = c.row;
    w.Member(0)[MemberRecord::Facing] = c.facing;
    Local_Fala(w.g);
    EXPECT_EQ(w.s().XFala, c.x);
    EXPECT_EQ(w.s().YFala, c.y);
  }
  World w;
  w.s().XFala = 3;
  w.Member(0)[MemberRecord::Facing] = 4;
  Local_Fala(w.g);
  EXPECT_EQ(w.s().XFala, 3);
}

TEST(Movement, ActionKeyStartsTheScriptInFrontAndTurnsAPerson) {
  World w;
  w.Enter(0, 101, 49, 2);  // beside ELDEN, facing him
  w.g.KeyDown(keys::kCtrl);
  EXPECT_EQ(w.s().AtualDNA, 3);
  EXPECT_EQ(w.At(ObjectFrame, 100, 49), 3);  // ELDEN faces right, towards the party
  EXPECT_EQ(w.Shows(6, 5), "L2:11+L1.16:3");

  w.Enter(0, 102, 50, 0);  // facing an empty floor cell
  w.s().AtualDNA = 0;
  w.s().ActionLatch = 0;
  w.g.KeyDown(keys::kCtrl);
  EXPECT_EQ(w.s().AtualDNA, 0);
}

TEST(Movement, TheTrunkGivesItsGoldOnceThenShowsOpen) {
  World w;
  w.Enter(0, 106, 47, 3);
  w.g.KeyDown(keys::kCtrl);
  ASSERT_EQ(w.s().AtualDNA, 16);
  EXPECT_EQ(w.Shows(7, 4), "L2:11+L3:1");  // a chest does not turn
  // The chest's script: the flag of the cell in front, then the repaint of the block.
  Local_Fala(w.g);
  w.s().Flags[static_cast<size_t>(w.At(Param1, w.s().XFala, w.s().YFala))] = 1;
  w.Step({36, 6, 8, 4, 6, 22, 100}, 3);
  EXPECT_EQ(w.s().Flags[1], 1);
  EXPECT_EQ(w.Shows(7, 4), "L2:11+L3:2");
  w.s().AtualDNA = 0;
  w.s().AtualBase = 0;
  w.s().ActionLatch = 0;
  w.g.KeyDown(keys::kCtrl);
  EXPECT_EQ(w.s().AtualDNA, 15);
  w.Enter(0, 106, 47, 3);  // and so it stays when the area is painted again
  EXPECT_EQ(w.At(ActionScript, 106, 46), 15);
}

TEST(Movement, StairsDownToTheAltarRoomAndBack) {
  World w;
  w.Enter(0, 94, 47, 3);
  w.Walk(kUp);
  EXPECT_EQ(w.Row(0), 46);
  w.RunDoor();
  EXPECT_EQ(w.s().AreaNo, 4);
  EXPECT_EQ(Of(w.Member(0)), (Position{100, 53, 3, 1}));
  EXPECT_EQ(w.Shows(7, 1), "L2:20");          // the empty altar four cells up
  EXPECT_EQ(w.Shows(5, 1), "L2:17+L1.11:1");  // its keeper, two cells left of the altar
  w.Walk(kDown);
  EXPECT_EQ(w.Row(0), 54);
  w.RunDoor();
  EXPECT_EQ(w.s().AreaNo, 0);
  EXPECT_EQ(Of(w.Member(0)), (Position{94, 47, 0, 0}));
  EXPECT_EQ(w.Shows(7, 4), "L2:11+L3:13");  // the stairs behind the party
}

// The village's island with the boat left on the water below its south shore.
struct Harbour : World {
  Harbour() {
    s().Flags[22] = 1;
    s().BoatX = 40;
    s().BoatY = 46;
    Enter(1, 40, 45, 0);
    for (int k = 1; k < 4; ++k) Member(k)[MemberRecord::SpriteSet] = 12;
  }
  // The boat's step script: aboard, and the cells around the party redrawn.
  void Board() {
    ASSERT_EQ(s().AtualDNA, 106);
    s().TravelMode = 1;
    Step({36, 4, 10, 2, 8, 1}, 3);
    s().AtualDNA = 0;
    s().AtualBase = 0;
  }
};

TEST(Movement, TheBoatSailsOverWaterAndLandsOnAFreeCell) {
  Harbour w;
  GameState& s = w.s();
  EXPECT_EQ(w.Shows(7, 6), "L2:10+L3:35");
  w.Walk(kDown);  // onto the boat
  EXPECT_EQ(w.Row(0), 46);
  w.Board();
  EXPECT_EQ(w.At(ObjectKind, 40, 46), 0);   // aboard, the boat is the party
  EXPECT_EQ(w.At(StepScript, 40, 46), 40);  // and the water it lay on is its region's sea again
  EXPECT_EQ(w.At(Blocking, 40, 46), 2);
  EXPECT_EQ(w.Shows(7, 5), "L2:10+L3:35");
  EXPECT_EQ(w.Shows(7, 4), "L2:3");  // no follower drawn
  w.Walk(kDown);
  w.Walk(kRight);
  EXPECT_EQ(s.TravelMode, 1);
  EXPECT_EQ(w.Column(0), 41);
  EXPECT_EQ(w.Row(0), 47);
  EXPECT_EQ(w.Shows(7, 5), "L2:10+L3:35");
  EXPECT_TRUE(w.ShowsAsRedrawn());
  w.Walk(kUp);
  w.Walk(kUp);  // onto the shore at (41, 45)
  EXPECT_EQ(w.Row(0), 45);
  EXPECT_EQ(s.TravelMode, 0);
  EXPECT_EQ(s.BoatX, 41);
  EXPECT_EQ(s.BoatY, 46);
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(w.Column(k), 41);
    EXPECT_EQ(w.Row(k), 45);
  }
  EXPECT_EQ(w.Shows(7, 6), "L2:10+L3:35");  // the boat stays on the water it came from
  EXPECT_EQ(w.Shows(7, 5), "L2:3+L1.15:7");
  EXPECT_EQ(w.At(StepScript, 41, 46), 106);  // and is an object again, to board
  EXPECT_EQ(w.At(ObjectFrame, 41, 46), 35);
  EXPECT_EQ(w.At(StepScript, 40, 46), 40);  // no boat is left to board where it first lay
  EXPECT_EQ(w.At(Blocking, 40, 46), 2);
  EXPECT_TRUE(w.ShowsAsRedrawn());
  // The party spreads out again over the following steps.
  w.Walk(kLeft);
  EXPECT_EQ(w.Column(1), 41);
  EXPECT_EQ(w.Column(2), 41);
  w.Walk(kLeft);
  EXPECT_EQ(w.Column(1), 40);
  EXPECT_EQ(w.Column(2), 41);
  EXPECT_EQ(w.Column(3), 41);
  EXPECT_TRUE(w.ShowsAsRedrawn());
}

TEST(Movement, SailingPastTheLastColumnShowsTheOtherSideWithoutASeam) {
  World w;
  w.s().TravelMode = 1;
  w.Enter(1, 124, 69, 1);
  for (int i = 0; i < 3; ++i) {
    w.Walk(kRight);
    EXPECT_TRUE(w.ShowsAsRedrawn()) << "at column " << w.Column(0);
  }
  EXPECT_EQ(w.Column(0), 1);
  EXPECT_EQ(w.Row(0), 69);
  EXPECT_EQ(w.s().View[ViewGround][4][0], w.At(Ground, 120, 68));  // the island's south-east shore
  EXPECT_EQ(w.s().View[ViewGround][4][0], 3);
  w.Walk(kLeft);
  w.Walk(kLeft);
  EXPECT_EQ(w.Column(0), 125);
}

}  // namespace
}  // namespace velmora
