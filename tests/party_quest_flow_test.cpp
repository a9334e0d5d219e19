// A quest played as a player plays it: a whole game started with Inicializar, then ticks and
// key presses only (the shops' scripts are started as the action key on their keeper starts
// them). Shopping, equipping from the field menu, selling back, saving in slot 1, opening it
// in a new run, and damaged quest files refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "party/items.h"
#include "party/save_file.h"
#include "party_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using F = MemberRecord;
using I = ItemRecord;

class GameRun {
 public:
  explicit GameRun(const fs::path& dir, bool english = false)
      : g(Host{640, 480, dir.string(), 7, [] { return uint64_t{500}; }}) {
    g.Inicializar();
    Ticks(3);
    Choose(english ? 0 : 1);  // ENGLISH or PORTUGUÊS: the title menu follows
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) g.Tick();
  }
  void Press(int code) {
    g.KeyDown(code);
    Ticks(12);
  }
  void Choose(int option) {
    for (int i = 0; i < option; ++i) g.KeyDown(keys::kDown);
    Press(keys::kCtrl);
  }
  // The action key on every page until no script runs.
  void Acknowledge() {
    for (int i = 0; i < 20 && g.state().AtualDNA != 0; ++i) Press(keys::kCtrl);
  }
  // In a shop's menu: each option in turn, the deal acknowledged, then option 0 to leave.
  void Deal(std::initializer_list<int> options) {
    for (int option : options) {
      Choose(option);
      Press(keys::kCtrl);
    }
    Choose(0);
    Acknowledge();
  }
  void StartScript(int number) {
    ASSERT_EQ(g.state().AtualDNA, 0);
    g.state().AtualDNA = static_cast<int16_t>(number);
    Ticks(12);
  }
  const std::string& Label(int i) { return g.screen().Palavra(i).text; }
  GameState& s() { return g.state(); }

  Generico g;
};

class QuestFlow : public testing::SaveDirectory {
 protected:
  // A new quest from the title menu, its opening speech read.
  void NewQuest(GameRun& run) {
    run.Choose(0);  // NOVA BUSCA
    run.Acknowledge();
    ASSERT_EQ(run.s().StatusPanelOn, 1);
    ASSERT_EQ(run.s().AtualDNA, 0);
  }
};

TEST_F(QuestFlow, NewQuestShowsTheLeaderAndNoGold) {
  GameRun run(dir_);
  NewQuest(run);
  const char* values[21] = {"GALIAN", "NÍVEL:",  "1",  "VIDA:", "450",     " /",           "450",
                            "MANA:",  "50",      " /", "50",    "ATAQUE:", "25",           " /",
                            "30",     "DEFESA:", "25", " /",    "30",      "PRÓX. NÍVEL:", "20"};
  for (int k = 0; k < 21; ++k) EXPECT_EQ(run.Label(k), values[k]) << k;
  EXPECT_EQ(run.Label(84), "OURO:");
  EXPECT_EQ(run.Label(85), "0");
  EXPECT_TRUE(run.g.screen().Palavra(85).visible);
  for (int i = 21; i < 84; ++i) EXPECT_FALSE(run.g.screen().Palavra(i).visible) << i;
  EXPECT_EQ(run.g.screen().PCVisivel(0).picture.Describe(), "solid:0+L1.15:1");
}

TEST_F(QuestFlow, ShopEquipSellSaveAndOpenAgain) {
  SavedQuest saved;
  {
    GameRun run(dir_);
    NewQuest(run);
    GameState& s = run.s();
    s.Gold = 100;
    // The blacksmith: LEATHER ARMOUR (30), then a DAGGER (10), then leave.
    run.StartScript(26);
    EXPECT_EQ(run.g.screen().SubOpcao().text, "");
    run.Deal({3, 1});
    EXPECT_EQ(s.Gold, 60);
    EXPECT_EQ(run.Label(85), "60");
    EXPECT_EQ(s.Items[4][I::Count], 1);
    EXPECT_EQ(s.Items[8][I::Count], 1);
    // The field menu, EQUIPAMENTO, GALIAN: the body, then the right hand.
    for (const auto& [slot, option] : {std::pair{3, 1}, std::pair{0, 1}}) {
      run.Press(keys::kSpace);
      run.Choose(2);
      run.Choose(0);
      run.Choose(slot);
      run.Choose(option);
      run.Choose(4);  // back in the field menu: CANCELAR
    }
    ASSERT_EQ(s.AtualDNA, 0);
    EXPECT_EQ(s.Party[0][F::Body], 4);
    EXPECT_EQ(s.Party[0][F::RightHand], 5);
    EXPECT_EQ(run.Label(12), "30");  // accuracy 25 + 5
    EXPECT_EQ(run.Label(14), "40");  // attack 30 + 10
    EXPECT_EQ(run.Label(18), "50");  // defense 30 + 20
    // Take the dagger off and sell it back for 5.
    run.Press(keys::kSpace);
    run.Choose(2);
    run.Choose(0);
    run.Choose(0);
    run.Choose(0);
    run.Choose(4);
    EXPECT_EQ(s.Party[0][F::RightHand], 0);
    EXPECT_EQ(run.Label(14), "30");
    run.StartScript(27);
    run.Deal({1});
    EXPECT_EQ(s.Gold, 65);
    EXPECT_EQ(s.Items[8][I::Count], 0);
    // The chemist sells the three potions.
    run.StartScript(28);
    EXPECT_EQ(s.MaximaOpcao, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.MenuValues[static_cast<size_t>(i)], 4 + i);
    run.Deal({1});
    EXPECT_EQ(s.Items[5][I::Count], 1);
    EXPECT_EQ(s.Gold, 55);
    // Arrows come ten at a time, for 10 gold.
    run.StartScript(113);
    ASSERT_EQ(s.MenuValues[2], 9);
    EXPECT_EQ(s.MenuNotes[2], MenuNote::Of(10));
    run.Deal({2});
    EXPECT_EQ(s.Items[9][I::Count], 10);
    EXPECT_EQ(s.Gold, 45);
    s.Flags[7] = 1;
    // Save in slot 1.
    run.StartScript(18);
    run.Choose(1);
    EXPECT_EQ(run.g.screen().Texto(0).text, "A BUSCA FOI SALVA.");
    run.Acknowledge();
    saved = CaptureQuest(s);
  }
  ASSERT_TRUE(fs::exists(dir_ / "BUSCA1"));
  EXPECT_EQ(fs::file_size(dir_ / "BUSCA1"), kQuestFileSize);
  {
    std::ifstream in(dir_ / "BUSCA1", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(bytes, FormatQuest(saved));
  }
  // A new run opens it from the title menu: ABRIR BUSCA, BUSCA1.
  GameRun again(dir_);
  again.Choose(1);
  again.Choose(1);
  again.Acknowledge();
  EXPECT_EQ(again.s().StatusPanelOn, 1);
  EXPECT_EQ(CaptureQuest(again.s()), saved);
  EXPECT_EQ(again.Label(85), "45");
  EXPECT_EQ(again.Label(18), "50");
  EXPECT_EQ(again.g.screen().PCVisivel(0).picture.Describe(), "solid:0+L1.15:1");
}

TEST_F(QuestFlow, EnglishRunSavesToItsOwnFile) {
  GameRun run(dir_, true);
  NewQuest(run);
  run.StartScript(18);
  run.Choose(1);
  EXPECT_EQ(run.g.screen().Texto(0).text, "YOUR QUEST HAS BEEN SAVED.");
  run.Acknowledge();
  EXPECT_TRUE(fs::exists(dir_ / "QUEST1"));
  EXPECT_FALSE(fs::exists(dir_ / "BUSCA1"));
}

TEST_F(QuestFlow, DamagedQuestFileIsRefusedAndTheTitleComesBack) {
  std::string good;
  {
    GameRun run(dir_);
    NewQuest(run);
    run.s().Gold = 150;
    ASSERT_TRUE(Salvar(run.g, 1));
    std::ifstream in(dir_ / "BUSCA1", std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string letter = good, area = good;
  letter[5] = 'X';
  area.replace(9, 6, "    99");
  for (const std::string& bytes : {good.substr(0, 500), letter, area}) {
    std::ofstream(dir_ / "BUSCA1", std::ios::binary | std::ios::trunc) << bytes;
    GameRun run(dir_);
    const SavedQuest before = CaptureQuest(run.s());
    run.Choose(1);  // ABRIR BUSCA
    run.Choose(1);  // BUSCA1: refused, the notice shows on the menu's wait
    EXPECT_EQ(CaptureQuest(run.s()), before);
    run.Press(keys::kCtrl);
    EXPECT_EQ(run.s().StatusPanelOn, 0);
    EXPECT_EQ(run.s().AtualDNA, 214);  // the title again
    EXPECT_EQ(run.g.screen().Opcao().text, "NOVA BUSCA");
    EXPECT_EQ(CaptureQuest(run.s()), before);
  }
}

}  // namespace
}  // namespace velmora
