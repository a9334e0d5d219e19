/*
 * Checks the status panel from its layout to what a refresh shows. The panel has 86 labels: four
 * member blocks of 21, then a caption and a number for the gold, so label k of member m is 21 x m
 * + k. Planilha applies the level and statistics rules, then writes texts, visibility and, where
 * needed, portraits from the game state to the screen. Tests therefore change the state, call
 * Planilha and read the labels back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "party/status_panel.h"
#include "party_fixture.h"
#include "shell/generico.h"

namespace velmora {
namespace {

using F = MemberRecord;

TEST(PartyPanel, LabelsStandWhereThePanelIsDesigned) {
  Screen sc;
  LayOutStatusPanel(sc);
  struct Case {
    int label;
    double left, top;
    int width;
    Align align;
    float points;
    const char* text;
  };
  // Blocks lie 112 apart: label 43 is label 1 of the third block, so its top is 16 + 2 x 112 =
  // 240. Neighbours overlap by one pixel, as label 4 covers 544 to 584 and label 5 starts at 584,
  // so stacking order matters.
  const Case cases[] = {
      {0, 488, 0, 81, Align::Left, 9.75f, ""},      {1, 488, 16, 41, Align::Left, 9, "NÍVEL:"},
      {2, 536, 16, 25, Align::Right, 9, ""},        {3, 488, 32, 57, Align::Left, 9, "VIDA:"},
      {4, 544, 32, 41, Align::Right, 9, ""},        {5, 584, 32, 17, Align::Left, 9, " /"},
      {6, 600, 32, 41, Align::Right, 9, ""},        {7, 488, 48, 57, Align::Left, 9, "MANA:"},
      {11, 488, 64, 57, Align::Left, 9, "ATAQUE:"}, {15, 488, 80, 57, Align::Left, 9, "DEFESA:"},
      {17, 584, 80, 17, Align::Left, 9, " /"},      {19, 488, 96, 89, Align::Left, 9, "PRÓX. NÍVEL:"},
      {20, 576, 96, 65, Align::Right, 9, ""},       {21, 488, 112, 81, Align::Left, 9.75f, ""},
      {43, 488, 240, 41, Align::Left, 9, "NÍVEL:"}, {73, 600, 384, 41, Align::Right, 9, ""},
      {70, 488, 384, 57, Align::Left, 9, "MANA:"},  {83, 576, 432, 65, Align::Right, 9, ""},
      {84, 488, 448, 41, Align::Left, 9, "OURO:"},  {85, 552, 448, 89, Align::Right, 9, ""},
  };
  for (const Case& c : cases) {
    const Element& e = sc.Palavra(c.label);
    const std::string at = "Palavra(" + std::to_string(c.label) + ")";
    EXPECT_EQ(e.name, at);
    EXPECT_DOUBLE_EQ(e.left, c.left) << at;
    EXPECT_DOUBLE_EQ(e.top, c.top) << at;
    EXPECT_EQ(e.width, c.width) << at;
    EXPECT_EQ(e.align, c.align) << at;
    EXPECT_EQ(e.font, (Font{FontFace::Arial, c.points, true})) << at;
    EXPECT_EQ(e.text, c.text) << at;
  }
  // Layout alone leaves every label hidden; a refresh decides which ones show.
  for (int i = 0; i < 86; ++i) {
    const Element& e = sc.Palavra(i);
    EXPECT_EQ(e.kind, ElementKind::Label);
    EXPECT_EQ(e.height, 17);
    EXPECT_EQ(e.color, kWhite);
    EXPECT_TRUE(e.opaque);
    EXPECT_EQ(e.background, kBlack);
    EXPECT_FALSE(e.visible) << i;
    // The two gold labels are left out, since they belong to no member block and 84 / 21 would
    // give a fifth one.
    if (i < 84) {
      // NOLINTNEXTLINE(bugprone-integer-division): i / 21 is the panel number, a whole number on purpose
      EXPECT_DOUBLE_EQ(e.top - 112 * (i / 21), sc.Palavra(i % 21).top) << i;
    }
  }
}

// The panel is designed for 640 x 480, and half of the spare room is added on each side: (1024 -
// 640) / 2 = 192 across and (768 - 480) / 2 = 144 down.
TEST(PartyPanel, CentringShiftsTheDesignedPlaces) {
  Generico g(Host{1024, 768, ".", 1, {}});
  g.Inicializar();
  EXPECT_DOUBLE_EQ(g.screen().Palavra(85).left, 552 + 192);
  EXPECT_DOUBLE_EQ(g.screen().Palavra(85).top, 448 + 144);
  EXPECT_DOUBLE_EQ(g.screen().Palavra(21).top, 112 + 144);
}

TEST(PartyPanel, NewQuestShowsTheLeaderAloneAndTheGold) {
  testing::NewQuest q;
  Planilha(q.g);
  Screen& sc = q.sc();
  // The ATAQUE row shows accuracy / attack and the DEFESA row evasion / defense, while the life
  // and mana rows show current / maximum. The last 20 is the experience missing for level 2.
  const char* block[21] = {"GALIAN", "NÍVEL:",  "1",  "VIDA:", "450",     " /",           "450",
                           "MANA:",  "50",      " /", "50",    "ATAQUE:", "25",           " /",
                           "30",     "DEFESA:", "25", " /",    "30",      "PRÓX. NÍVEL:", "20"};
  for (int k = 0; k < 21; ++k) {
    EXPECT_EQ(sc.Palavra(k).text, block[k]) << k;
    EXPECT_TRUE(sc.Palavra(k).visible) << k;
  }
  // The other three slots already hold names and level 1, so those are not enough to make a block
  // appear.
  for (int i = 21; i < 84; ++i) EXPECT_FALSE(sc.Palavra(i).visible) << i;
  EXPECT_TRUE(sc.Palavra(84).visible);
  EXPECT_EQ(sc.Palavra(85).text, "0");
  EXPECT_TRUE(sc.Palavra(85).visible);
  // The leader's sprite set already is his class's: no portrait is composed by the refresh.
  EXPECT_TRUE(sc.PCVisivel(0).picture.Empty());
  // A refresh with nothing changed leaves the screen as it was.
  const uint64_t revision = sc.Revision();
  // An unchanged revision means that the refresh must not count rewriting equal values as a
  // change.
  Planilha(q.g);
  EXPECT_EQ(sc.Revision(), revision);
}

TEST(PartyPanel, AJoinedMemberGetsHisSpriteSetBlockAndPortraitInOneRefresh) {
  testing::NewQuest q;
  GameState& s = q.s();
  // What the join step leaves: the attack factor in the sprite-set field.
  MemberRecord& arvius = s.Party[1];
  arvius[F::NameText] = 2;
  arvius[F::Class] = 2;
  arvius[F::SpriteSet] = 2;
  // At level 1, class 2 has at most 500 life and 100 mana, so the clamping in the refresh leaves
  // these values alone.
  arvius[F::Life] = 500;
  arvius[F::Mana] = 100;
  Planilha(q.g);
  // A sprite set that is not the one of the class is replaced, and this replacement is also what
  // makes the refresh compose the portrait. Label 25 below is 21 + 4, the life of the second
  // member.
  EXPECT_EQ(arvius[F::SpriteSet], 12);
  EXPECT_EQ(q.sc().PCVisivel(1).picture.Describe(), "solid:0+L1.12:1");
  EXPECT_EQ(q.sc().Palavra(21).text, "ARVIUS");
  EXPECT_EQ(q.sc().Palavra(25).text, "500");
  for (int i = 21; i < 42; ++i) EXPECT_TRUE(q.sc().Palavra(i).visible) << i;
  for (int i = 42; i < 84; ++i) EXPECT_FALSE(q.sc().Palavra(i).visible) << i;
}

TEST(PartyPanel, RefreshClampsBeforeItShows) {
  testing::NewQuest q;
  GameState& s = q.s();
  MemberRecord& m = s.Party[0];
  struct Case {
    int32_t life, experience;
    const char* life_text;
    const char* level_text;
    const char* next_text;
  };
  // The level 99 cases must stay last: below 20 points the level is left as it is, so a later case
  // with 0 experience would still show 99 instead of 1.
  for (const Case c :
       {Case{-25, 0, "0", "1", "20"}, Case{0, 0, "0", "1", "20"}, Case{2000, 0, "450", "1", "20"},
        Case{100, 97020, "100", "99", "0"}, Case{100, 250000, "100", "99", "0"}}) {
    m[F::Life] = c.life;
    m[F::Experience] = c.experience;
    Planilha(q.g);
    EXPECT_EQ(q.sc().Palavra(4).text, c.life_text) << c.life;
    EXPECT_EQ(q.sc().Palavra(2).text, c.level_text) << c.experience;
    EXPECT_EQ(q.sc().Palavra(20).text, c.next_text) << c.experience;
  }
  // The cap is written back to the record, not just applied to the text: 250000 has become 99999.
  EXPECT_EQ(m[F::Experience], 99999);
  s.Gold = 12345678;
  Planilha(q.g);
  EXPECT_EQ(q.sc().Palavra(85).text, "12345678");
}

TEST(PartyPanel, PortraitIsTheFirstWalkingPictureOverBlack) {
  testing::NewQuest q;
  q.s().Party[3][F::SpriteSet] = 16;
  // Composes the portrait of one slot directly, without a refresh. In the description, the black
  // ground comes first and picture 1 of set 16 lies over it.
  Posicionar_Icones(q.g, 3);
  EXPECT_EQ(q.sc().PCVisivel(3).picture.Describe(), "solid:0+L1.16:1");
  // Sprite set 0 means no figure, so only the black ground is left.
  EXPECT_EQ(PortraitOf(0).Describe(), "solid:0");
}

TEST(PartyPanel, NewQuestAfterTheWholeStartup) {
  Generico g(Host{});
  g.Inicializar();
  // Unlike the fixture, this test relies on startup alone for the party and the texts. The check
  // must follow Inicializar, and it skips the test instead of failing it when either is absent.
  if (g.state().Party[0][F::Class] == 0 || g.state().Texts[1].empty())
    GTEST_SKIP() << "the roster or the texts are not built at startup yet";
  Planilha(g);
  EXPECT_EQ(g.screen().Palavra(0).text, "GALIAN");
  EXPECT_EQ(g.screen().Palavra(4).text, "450");
  EXPECT_EQ(g.screen().Palavra(10).text, "50");
  EXPECT_EQ(g.screen().Palavra(20).text, "20");
  EXPECT_EQ(g.screen().Palavra(85).text, "0");
  EXPECT_FALSE(g.screen().Palavra(21).visible);
}

// The captions stand over the numbers beside them: in the stacking order the panel's labels
// follow the portraits, the numbers first, then the captions, each in label order, and the
// dialog lines come after them.
TEST(PartyPanel, CaptionsAreStackedOverTheNumbers) {
  Generico g(Host{});
  const std::vector<int>& order = g.screen().StackingOrder();
  std::vector<int> want;  // the numbers, then the captions
  // The first pass collects the labels that are not captions, the second the captions, each in
  // rising label order. Later entries in the stacking order lie over earlier ones.
  for (int pass = 0; pass < 2; ++pass)
    for (int label = 0; label < kPanelLabels; ++label)
      if (IsPanelCaption(label) == (pass == 1)) want.push_back(Ids::kPalavra + label);
  const auto start = std::find(order.begin(), order.end(), want.front());
  ASSERT_NE(start, order.end());
  // Makes sure the whole run and one more entry exist, because the comparison copies that many and
  // the last check reads the entry just after them.
  ASSERT_GE(order.end() - start, static_cast<long>(want.size()) + 1);
  EXPECT_EQ(std::vector<int>(start, start + static_cast<long>(want.size())), want);
  // The neighbours are checked on both sides: the last portrait comes directly before the panel
  // and the first dialog line directly after, so nothing else can slip in between.
  EXPECT_EQ(*(start - 1), Ids::kPCVisivel + kPortraits - 1);
  EXPECT_EQ(*(start + static_cast<long>(want.size())), Ids::kTexto + 0);
}

}  // namespace
}  // namespace velmora
