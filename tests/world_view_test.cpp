// The viewport: the redraw rules, the party over the ground, the shift of a step, the wrap
// seam, the boat and the battle arena.
#include <gtest/gtest.h>

#include "world/view.h"
#include "world_fixture.h"

namespace velmora {
namespace {

using testing::World;

// A small grass field with a few things on it, the leader at its centre (50, 50).
struct Field : World {
  Field() {
    s().MaximoX = 199;
    s().MaximoY = 198;
    Numerar_Rapido_Coordenadas(s(), {0, 199, 0, 198, 0, 9, 0});
    for (auto& m : s().Party) {
      m[MemberRecord::Column] = 50;
      m[MemberRecord::Row] = 50;
    }
  }
  void Draw() {
    Reladrilhar(g);
    RedrawAll(g);
  }
};

TEST(View, RedrawRulesPickOnePictureForEachCell) {
  struct Case {
    int16_t frame, kind, sprites, ground;
    const char* shows;
  };
  const Case cases[] = {
      {1, 3, 0, 9, "L5:1"},           // a large figure, without ground
      {2, 4, 0, 0, "L6:2"},           // the giant figure
      {7, 2, 0, 0, ""},               // no ground: black even with an object
      {1, 1, 15, 9, "L2:9+L1.15:1"},  // a person
      {7, 2, 0, 11, "L2:11+L3:7"},    // a fixed object
      {0, 2, 0, 11, "L2:11"},         // an object without a picture
      {0, 0, 0, 10, "L2:10"},         // ground alone
  };
  for (const Case& c : cases) {
    Field f;
    f.Draw();
    f.s().View[ViewFrame][2][3] = c.frame;
    f.s().View[ViewKind][2][3] = c.kind;
    f.s().View[ViewSprites][2][3] = c.sprites;
    f.s().View[ViewGround][2][3] = c.ground;
    Ladrilhar(f.g, {3, 3, 2, 2});
    EXPECT_EQ(f.Shows(3, 2), c.shows) << c.shows;
    const auto& order = f.g.screen().StackingOrder();
    const bool on_top = std::find(order.begin(), order.end(), Ids::kImgPC + Lugar(3, 2)) >
                        std::find(order.begin(), order.end(), Ids::kImgPC + 164);
    EXPECT_EQ(on_top, c.kind >= 3) << c.shows;
  }
}

TEST(View, PartyIsDrawnOverTheGroundExceptOnObjectsAndTheLeaderShowsLast) {
  Field f;
  f.Member(1)[MemberRecord::SpriteSet] = 12;
  f.Member(2)[MemberRecord::SpriteSet] = 5;
  f.Member(1)[MemberRecord::Row] = 51;  // one below the leader
  f.Member(2)[MemberRecord::Row] = 51;  // one to the right of member 1
  f.Member(2)[MemberRecord::Column] = 51;
  f.Member(3)[MemberRecord::SpriteSet] = 0;                        // an empty slot is never drawn
  Numerar_Rapido_Coordenadas2(f.s(), {51, 51, 3, 0, 2, 0, 0, 0});  // a carpet under member 2
  f.Member(0)[MemberRecord::Facing] = 1;
  f.Member(0)[MemberRecord::StepFrame] = 1;
  f.Draw();
  EXPECT_EQ(f.Shows(7, 5), "L2:9+L1.15:3");  // facing right, step frame 1
  EXPECT_EQ(f.Shows(7, 6), "L2:9+L1.12:8");  // facing up (the start facing), step frame 0
  EXPECT_EQ(f.Shows(8, 6), "L2:9+L3:3");     // the carpet, not member 2
  EXPECT_EQ(f.s().ScreenPos[2][0], 8);
  EXPECT_EQ(f.s().ScreenPos[2][1], 6);

  // Where members share a cell, the lowest-numbered one shows.
  f.Member(1)[MemberRecord::Row] = 50;
  f.Draw();
  EXPECT_EQ(f.Shows(7, 5), "L2:9+L1.15:3");
}

TEST(View, ShiftMovesEveryPictureAgainstTheStepAndRedrawsOnlyTheNewStrip) {
  Field f;
  for (int c = 40; c <= 60; ++c)
    for (int r = 40; r <= 60; ++r) f.At(Ground, c, r) = static_cast<int16_t>(1 + (c * 7 + r * 3) % 28);
  f.Draw();
  std::array<std::string, kMapCells> before;
  for (int i = 0; i < kMapCells; ++i)
    before[static_cast<size_t>(i)] = f.g.screen().ImgPC(i).picture.Describe();
  struct Step {
    int facing, dc, dr;
  };
  for (const Step st : {Step{0, 0, 1}, Step{1, 1, 0}, Step{2, -1, 0}, Step{3, 0, -1}}) {
    Field h;
    for (int c = 40; c <= 60; ++c)
      for (int r = 40; r <= 60; ++r) h.At(Ground, c, r) = f.At(Ground, c, r);
    h.Draw();
    h.Member(0)[MemberRecord::Column] += st.dc;
    h.Member(0)[MemberRecord::Row] += st.dr;
    const uint64_t composed = ViewCompositionCount();
    Apagar_PCs(h.g);
    Reladrilhar(h.g);
    Mover_Ladrilhos(h.g, st.facing);
    EXPECT_EQ(ViewCompositionCount() - composed, 1u) << "only the leader is composed";
    for (int x = 0; x < 15; ++x)
      for (int y = 0; y < 11; ++y) {
        if (x == 7 && y == 5) continue;
        const int fx = x + st.dc, fy = y + st.dr;
        if (fx < 0 || fx > 14 || fy < 0 || fy > 10) {
          const int16_t ground = h.At(Ground, 50 + fx - 7, 50 + fy - 5);
          EXPECT_EQ(h.Shows(x, y), "L2:" + std::to_string(ground))
              << st.facing << " new strip " << x << "," << y;
        } else if (!(fx == 7 && fy == 5)) {
          EXPECT_EQ(h.Shows(x, y), before[static_cast<size_t>(Lugar(fx, fy))])
              << st.facing << " " << x << "," << y;
        }
      }
  }
}

TEST(View, WalkingStepComposesTheNewStripAndTheParty) {
  Field f;
  for (int k = 1; k < 4; ++k) {
    f.Member(k)[MemberRecord::SpriteSet] = 12;
    f.Member(k)[MemberRecord::Row] = 50 + k;
  }
  // Two people and a sign in the row that comes into view on a step up (world row 44).
  Falante(f.s(), {45, 44, 1, 3, 1, 0});
  Falante(f.s(), {52, 44, 1, 4, 1, 0});
  Falante(f.s(), {55, 44, 7, 0, 1, 0});
  f.Draw();
  const uint64_t before = ViewCompositionCount();
  const uint64_t revision = f.g.screen().Revision();
  f.Walk(testing::kUp);
  EXPECT_EQ(f.Row(0), 49);
  EXPECT_EQ(ViewCompositionCount() - before, 3u + 4u);
  EXPECT_EQ(f.Shows(0, 0), "L2:9");
  EXPECT_EQ(f.Shows(2, 0), "L2:9+L1.3:1");
  EXPECT_EQ(f.Shows(12, 0), "L2:9+L3:7");
  EXPECT_GT(f.g.screen().Revision(), revision);
}

TEST(View, TheWrapSeamShowsTheOtherSideAndKeepsFollowersBesideTheLeader) {
  World w;
  w.s().MaximoX = 125;
  w.s().MaximoY = 110;
  for (int c = 0; c <= 125; ++c)
    for (int r = 0; r <= 110; ++r) w.At(Ground, c, r) = static_cast<int16_t>(1 + (c + 2 * r) % 28);
  w.Member(1)[MemberRecord::SpriteSet] = 12;
  w.Member(0)[MemberRecord::Column] = 0;
  w.Member(0)[MemberRecord::Row] = 0;
  w.Member(1)[MemberRecord::Column] = 125;  // one step behind, across the seam
  w.Member(1)[MemberRecord::Row] = 0;
  Reladrilhar(w.g);
  RedrawAll(w.g);
  EXPECT_EQ(w.s().View[ViewGround][5][0], w.At(Ground, 119, 0));
  EXPECT_EQ(w.s().View[ViewGround][0][14], w.At(Ground, 7, 106));
  EXPECT_EQ(w.s().ScreenPos[1][0], 6);
  EXPECT_EQ(w.s().ScreenPos[1][1], 5);
  EXPECT_EQ(w.Shows(6, 5), "L2:" + std::to_string(w.At(Ground, 125, 0)) + "+L1.12:8");
  // Across the row seam too.
  w.Member(1)[MemberRecord::Column] = 0;
  w.Member(1)[MemberRecord::Row] = 110;
  Encontrar_Posicao(w.g);
  EXPECT_EQ(w.s().ScreenPos[1][0], 7);
  EXPECT_EQ(w.s().ScreenPos[1][1], 4);
}

TEST(View, ByBoatOnlyTheBoatIsDrawnAndLeavingItDropsItOnTheWater) {
  Field f;
  f.Member(1)[MemberRecord::SpriteSet] = 12;
  f.Member(1)[MemberRecord::Row] = 51;
  f.s().TravelMode = 1;
  f.Draw();
  EXPECT_EQ(f.Shows(7, 5), "L2:9+L3:35");
  EXPECT_EQ(f.Shows(7, 6), "L2:9");
  Apagar_PCs(f.g);
  EXPECT_EQ(f.Shows(7, 5), "L2:9");
  f.s().TravelMode = 2;
  Apagar_PCs(f.g);
  EXPECT_EQ(f.Shows(7, 5), "L2:9+L3:35");
}

TEST(View, ArenaLaysTheBattleGroundThePartyAndTheFoes) {
  Field f;
  f.Draw();
  f.Member(1)[MemberRecord::SpriteSet] = 12;
  f.Member(1)[MemberRecord::Life] = 0;  // dead: left out
  f.Member(2)[MemberRecord::SpriteSet] = 5;
  f.Member(2)[MemberRecord::Life] = 10;
  GameState& s = f.s();
  s.Terreno = 25;
  s.Monsters[3][MonsterRecord::Picture] = 38;
  s.Monsters[3][MonsterRecord::PictureList] = 2;
  s.Monsters[7][MonsterRecord::Picture] = 5;
  s.Monsters[7][MonsterRecord::PictureList] = 3;
  for (int j = 0; j < kFoeSlots; ++j) {
    s.Foes[static_cast<size_t>(j)][FoeRecord::Column] = 6 + 3 * (j / 4);
    s.Foes[static_cast<size_t>(j)][FoeRecord::Row] = 2 + 2 * (j % 4);
  }
  s.Foes[0][FoeRecord::Monster] = 3;
  s.Foes[0][FoeRecord::Life] = 20;
  s.Foes[5][FoeRecord::Monster] = 7;
  s.Foes[5][FoeRecord::Life] = 90;
  Montar_Arena(f.g);
  EXPECT_EQ(s.Combatendo, 1);
  EXPECT_EQ(f.Shows(2, 2), "L2:25+L1.15:4");
  EXPECT_EQ(f.Shows(2, 4), "L2:25");
  EXPECT_EQ(f.Shows(2, 6), "L2:25+L1.5:4");
  EXPECT_EQ(f.Shows(7, 5), "L2:25");  // no walking party in the arena
  EXPECT_EQ(f.Shows(6, 2), "L2:25+L3:38");
  EXPECT_EQ(f.Shows(9, 4), "L5:5");
  EXPECT_EQ(f.Shows(12, 8), "L2:25");
  const auto& order = f.g.screen().StackingOrder();
  EXPECT_EQ(order[order.size() - 14], Ids::kImgPC + Lugar(9, 4));  // the large foe above every cell
}

TEST(View, HideAndShowTheMap) {
  Field f;
  Apagar_Tela(f.g);
  for (int i = 0; i < kMapCells; ++i) EXPECT_FALSE(f.g.screen().ImgPC(i).visible);
  Ressurgir_Tela(f.g);
  for (int i = 0; i < kMapCells; ++i) EXPECT_TRUE(f.g.screen().ImgPC(i).visible);
}

}  // namespace
}  // namespace velmora
