// The opening screen, the language choice and the title menu, driven as a player drives them:
// a whole game started with Inicializar, then ticks and key presses only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "party/language.h"
#include "party/text_table.h"
#include "script/opcodes.h"
#include "shell/generico.h"

namespace velmora {
namespace {

class TitleFlow : public ::testing::Test {
 protected:
  TitleFlow() : g(Host{640, 480, "/nonexistent/velmora-test-dir", 3, [] { return uint64_t{500}; }}) {
    g.Inicializar();
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) g.Tick();
  }
  // A key press between two ticks, then enough ticks for the script to reach its next wait.
  void Press(int code, int ticks_after = 12) {
    g.KeyDown(code);
    Ticks(ticks_after);
  }
  // Highlights option `option` of the open menu from option 0 and confirms it.
  void Choose(int option) {
    for (int i = 0; i < option; ++i) g.KeyDown(keys::kDown);
    Press(keys::kCtrl);
  }
  const std::string& Opcao() { return g.screen().Opcao().text; }
  const std::string& Caption(int label) { return g.screen().Palavra(label).text; }

  Generico g;
};

TEST_F(TitleFlow, TheOpeningScreenAsksForTheLanguage) {
  Ticks(3);
  const GameState& s = g.state();
  EXPECT_EQ(s.AtualDNA, 211);
  EXPECT_EQ(g.screen().Texto(0).text, "PRESS ARROW KEYS TO SELECT.");
  EXPECT_EQ(g.screen().Texto(1).text, "USE AS SETAS PARA SELECIONAR.");
  EXPECT_EQ(Opcao(), "ENGLISH");
  EXPECT_TRUE(g.screen().Logo().visible);
  g.KeyDown(keys::kDown);
  EXPECT_EQ(Opcao(), "PORTUGUÊS");
  g.KeyDown(keys::kDown);
  EXPECT_EQ(Opcao(), "ENGLISH");
  Ticks(10);
  EXPECT_EQ(s.AtualBase, 7);  // on the wait, for as long as it takes
}

TEST_F(TitleFlow, PortugueseKeepsTheTextsLoadedAtStartup) {
  Ticks(3);
  Choose(1);
  const GameState& s = g.state();
  EXPECT_EQ(s.AtualDNA, 214);
  EXPECT_EQ(g.screen().Titulo().text, "VELMORA");
  EXPECT_TRUE(g.screen().Titulo().visible);
  EXPECT_FALSE(g.screen().Logo().visible);
  EXPECT_TRUE(g.screen().Autor().visible);
  EXPECT_EQ(g.screen().Autor().text, kAuthorCredit.pt);
  EXPECT_EQ(Opcao(), "NOVA BUSCA");
  EXPECT_EQ(g.screen().Texto(0).text, "PRESSIONE A TECLA CONTROL");
  for (int row = 0; row < kTextRows; ++row)
    EXPECT_EQ(s.Texts[static_cast<size_t>(row)], kTextTable[row].pt) << row;
  for (const PanelCaption& c : kPanelCaptions) EXPECT_EQ(Caption(c.label), c.pt) << c.label;
  EXPECT_FALSE(EnglishTextsLoaded(s));
}

TEST_F(TitleFlow, EnglishSwitchesTheTextsAndTheCaptions) {
  Ticks(3);
  Choose(0);
  const GameState& s = g.state();
  EXPECT_EQ(s.AtualDNA, 214);
  EXPECT_EQ(Opcao(), "NEW QUEST");
  EXPECT_EQ(g.screen().Texto(0).text, "PRESS CONTROL");
  EXPECT_EQ(g.screen().Titulo().text, "VELMORA");
  EXPECT_EQ(g.screen().Autor().text, kAuthorCredit.en);
  for (int row = 0; row < kTextRows; ++row)
    EXPECT_EQ(s.Texts[static_cast<size_t>(row)], kTextTable[row].en) << row;
  // The language menu and its hints read the same in both.
  EXPECT_EQ(s.Texts[278], "ENGLISH");
  EXPECT_EQ(s.Texts[279], "PORTUGUÊS");
  EXPECT_EQ(s.Texts[282], "USE AS SETAS PARA SELECIONAR.");
  for (const PanelCaption& c : kPanelCaptions) EXPECT_EQ(Caption(c.label), c.en) << c.label;
  EXPECT_EQ(Caption(1), "LEVEL:");
  EXPECT_EQ(Caption(84), "GOLD:");
  EXPECT_TRUE(EnglishTextsLoaded(s));
}

TEST_F(TitleFlow, ExitThenNoReturnsToTheTitleInTheSameLanguage) {
  for (int language : {0, 1}) {
    Generico game(Host{640, 480, "/nonexistent/velmora-test-dir", 3, [] { return uint64_t{500}; }});
    game.Inicializar();
    for (int i = 0; i < 3; ++i) game.Tick();
    auto choose = [&](int option) {
      for (int i = 0; i < option; ++i) game.KeyDown(keys::kDown);
      game.KeyDown(keys::kCtrl);
      for (int i = 0; i < 12; ++i) game.Tick();
    };
    choose(language);
    const std::string new_quest = game.screen().Opcao().text;
    choose(2);  // EXIT
    EXPECT_EQ(game.state().AtualDNA, 14) << language;
    EXPECT_EQ(game.screen().Opcao().text, language == 0 ? "NO" : "NÃO");
    // NO is option 0, the very answer that chose English on the opening screen: here it
    // leaves the language alone.
    choose(0);
    EXPECT_EQ(game.state().AtualDNA, 214) << language;
    EXPECT_EQ(game.screen().Opcao().text, new_quest) << language;
    EXPECT_EQ(game.state().Texts[221], language == 0 ? "NEW QUEST" : "NOVA BUSCA");
    EXPECT_FALSE(game.quit());
  }
}

TEST_F(TitleFlow, ExitThenYesEndsTheProgram) {
  Ticks(3);
  Choose(1);
  Choose(2);  // EXIT
  EXPECT_EQ(Opcao(), "NÃO");
  Choose(1);  // SIM
  EXPECT_TRUE(g.quit());
}

TEST_F(TitleFlow, CancellingTheOpenMenuLeadsBackToTheTitle) {
  Ticks(3);
  Choose(1);
  Choose(1);  // ABRIR BUSCA
  EXPECT_EQ(g.state().AtualDNA, 19);
  EXPECT_EQ(Opcao(), "CANCELAR");
  Choose(0);
  EXPECT_EQ(g.state().AtualDNA, 214);
  EXPECT_EQ(Opcao(), "NOVA BUSCA");
}

TEST_F(TitleFlow, ANewQuestSpeaksSixPagesThenHandsTheMapToThePlayer) {
  Ticks(3);
  Choose(0);
  Choose(0);  // NEW QUEST
  const GameState& s = g.state();
  EXPECT_EQ(s.AtualDNA, 215);
  EXPECT_EQ(s.StatusPanelOn, 1);
  EXPECT_FALSE(g.screen().Titulo().visible);
  EXPECT_DOUBLE_EQ(g.screen().Texto(0).left, 8);  // the game layout
  std::vector<std::string> pages;
  for (int page = 0; page < 6; ++page) {
    pages.push_back(g.screen().Texto(0).text);
    Press(keys::kCtrl);
  }
  EXPECT_EQ(pages.front(), s.Texts[229]);
  EXPECT_EQ(pages.back(), s.Texts[234]);
  EXPECT_EQ(s.AtualDNA, 0);  // End during a quest: no script follows
  EXPECT_EQ(s.AtualBase, 0);
}

TEST_F(TitleFlow, HeldCtrlAcknowledgesAtMostOneWaitPerTick) {
  static const int16_t kWaits[] = {Wait, Wait, Wait, Wait, Wait, Wait, End};
  GameState& s = g.state();
  s.ScriptData[250] = kWaits;
  s.ScriptLength[250] = 7;
  s.AtualDNA = 250;
  s.AtualBase = 0;
  for (int tick = 1; tick <= 5; ++tick) {
    for (int repeat = 0; repeat < 4; ++repeat) g.KeyDown(keys::kCtrl);  // faster than the ticks
    EXPECT_EQ(s.AtualBase, tick);
    g.Tick();
  }
}

TEST_F(TitleFlow, UnknownKeysChangeNothing) {
  Ticks(3);
  const GameState& s = g.state();
  const uint64_t screen_before = g.screen().Revision();
  const int16_t base = s.AtualBase, option = s.AtualOpcao, moving = s.Movendo, latch = s.ActionLatch;
  for (int code : {0, 13, 27, 65, 90, 16, 18, 96, 97, 99, 101, 103, 105, 112, 255}) g.KeyDown(code);
  EXPECT_EQ(g.screen().Revision(), screen_before);
  EXPECT_EQ(s.AtualBase, base);
  EXPECT_EQ(s.AtualOpcao, option);
  EXPECT_EQ(s.Movendo, moving);
  EXPECT_EQ(s.ActionLatch, latch);
  EXPECT_EQ(s.AtualDNA, 211);
}

}  // namespace
}  // namespace velmora
