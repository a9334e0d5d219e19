// The script interpreter, one step at a time: a tiny fixture script per case is installed in a
// free slot of a started game, one step runs, and the position and state it leaves are checked.
#include "script/interpreter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialog/dialog.h"
#include "party/items.h"
#include "party/language.h"
#include "script/opcodes.h"
#include "script/script_table.h"
#include "shell/generico.h"

namespace velmora {
namespace {

// It must stay above 217, the last script that StartupFillsTheScriptTable expects to be filled,
// and below kScriptTableSize. Otherwise a fixture would overwrite a real script that the steps may
// lead to.
constexpr int kSlot = 250;  // a script number the table leaves empty

// A started game with a fixture script in a free slot of the script table.
struct Game {
  // The clock given to the game captures this object and reads its clock_ms, so a Game has to stay
  // where it was built: a moved or copied one would go on reading the clock of the first.
  Game() : g(Host{640, 480, "/nonexistent/velmora-test-dir", 7, [this] { return clock_ms; }}) {
    g.Inicializar();
    // Startup leaves a script running; it is stopped so that a test begins with none and sees just
    // the steps that it installs itself.
    s().AtualDNA = 0;
    // Slots fill columns of four: slot 0 stands at column 6, row 2, slot 3 at column 6, row 8, and
    // slot 11 at column 6 + 3 * 2 = 12, row 2 + 2 * 3 = 8. The battle tests below expect these
    // cells in Xalvo and Yalvo.
    for (int i = 0; i < kFoeSlots; ++i) {  // the arena cells of the foe slots
      s().Foes[static_cast<size_t>(i)][FoeRecord::Column] = static_cast<int32_t>(6 + 3 * (i / 4));
      s().Foes[static_cast<size_t>(i)][FoeRecord::Row] = static_cast<int32_t>(2 + 2 * (i % 4));
    }
  }

  GameState& s() { return g.state(); }
  Screen& sc() { return g.screen(); }

  // Installs `elements` as the running script, standing at `base`.
  void Load(std::vector<int16_t> elements, int base = 0) {
    // The elements are moved into the member first, because the table keeps a bare pointer to
    // them. They stay valid until the next Load, which replaces them. Only the script and the
    // position change here: gold, flags, menus and the party carry over, and several tests build
    // on that by running one script after another in the same game.
    script = std::move(elements);
    s().ScriptData[kSlot] = script.data();
    s().ScriptLength[kSlot] = static_cast<int16_t>(script.size());
    s().AtualDNA = kSlot;
    s().AtualBase = static_cast<int16_t>(base);
  }
  // Installs and runs one step.
  void RunOne(std::vector<int16_t> elements, int base = 0) {
    Load(std::move(elements), base);
    Step();
  }
  // This calls the interpreter directly, past the timer and the keys, so exactly one step runs and
  // the tick interval is not looked at. Tests about delays and action keys use Tick and KeyDown
  // instead.
  void Step() { Ativar_DNAs(g); }
  const std::string& Line(int i) { return sc().Texto(i).text; }

  // It is declared before g because members are built in this order: the clock then has its value
  // before the game's constructor can ask for the time.
  uint64_t clock_ms = 1000;
  Generico g;
  // It owns the elements that the script table points to and must not be changed while the script
  // is installed, since growing it could move them.
  std::vector<int16_t> script;
};

// Eight wait elements, so that a step stands at position 8, and Ends after it.
std::vector<int16_t> At8(std::initializer_list<int16_t> step) {
  // The waits in front give a backward jump somewhere to land, and the padding up to 40 elements
  // keeps forward targets such as 23 inside the script.
  std::vector<int16_t> e(8, Wait);
  e.insert(e.end(), step);
  e.resize(40, End);
  return e;
}

// --- where each step goes on -------------------------------------------------------------------

struct NextCase {
  const char* name;
  std::vector<int16_t> script;
  int base;
  // The setup runs after the script is installed, so it may change any part of the state, the
  // position included.
  std::function<void(GameState&)> setup;
  int next;         // AtualBase after the step
  int dna = kSlot;  // AtualDNA after the step
};

TEST(Interpreter, EveryStepGoesOnWhereTheStepTableSays) {
  auto none = [](GameState&) {};
  auto option = [](int o) { return [o](GameState& st) { st.AtualOpcao = static_cast<int16_t>(o); }; };
  // Option `o` of a shop list: item 9 at a price of 10, five in stock.
  auto shop = [](int o, int32_t gold) {
    // The list entry is filled in for option 1 whatever o is, so the rows with option 0 show that
    // it leaves the shop even when a valid entry and enough gold are there.
    return [o, gold](GameState& st) {
      st.AtualOpcao = static_cast<int16_t>(o);
      st.Gold = gold;
      st.MenuValues[1] = 9;
      st.MenuNotes[1] = MenuNote::Of(10);
      st.Items[9][ItemRecord::Count] = 5;
      st.Items[9][ItemRecord::Unit] = 1;
    };
  };
  // A relative offset counts from the element that holds it. IfOption at 8 keeps its offset at 10,
  // so 9 leads to 19 and -6 to 4. Buy at 8 has two: 8 at place 9 leads to 17 when the gold is
  // short, and 13 at place 10 leads to 23 for option 0. The count in Menu, SetValues and SetNotes
  // is the last index, so a Menu with 2 has three labels and ends at 5.
  const std::vector<NextCase> cases = {
      {"Wait holds", {Wait, End}, 0, none, 0},
      {"Say", {Say, 5, 6, End}, 0, none, 3},
      {"Menu of three", {Menu, 2, 221, 222, 49, Wait}, 0, none, 5},
      {"IfOption equal", At8({IfOption, 0, 9}), 8, option(0), 11},
      {"IfOption 0, offset 9 at 8, option 1", At8({IfOption, 0, 9}), 8, option(1), 19},
      {"IfOption back by 6", At8({IfOption, 1, -6}), 8, option(0), 4},
      {"SetFlag", {SetFlag, 3, End}, 0, none, 2},
      {"IfFlag set", {IfFlag, 3, 7, End}, 0, [](GameState& st) { st.Flags[3] = 1; }, 3},
      {"IfFlag clear", {IfFlag, 3, 7, End}, 0, none, 9},
      {"OpenEntry", {OpenEntry, Wait}, 0, none, 1},
      {"Jump absolute", At8({Jump, 3}), 8, none, 3},
      {"Chain", {Chain, 33}, 0, none, 0, 33},
      {"NumberMenu", {NumberMenu, 1, 20, Wait}, 0, none, 3},
      {"Draw", {Draw, 1, 6, End}, 0, none, 3},
      {"ExperienceAward", {ExperienceAward, Wait}, 0, none, 1},
      {"SetValues of three", {SetValues, 2, 215, 19, 14, End}, 0, none, 5},
      {"RunChoice on value 0 goes on", {RunChoice, End}, 0, option(0), 1},
      {"RunChoice on a script",
       {RunChoice, End},
       0,
       [](GameState& st) {
         // The number of the next script is taken from the menu value of the chosen option, and a
         // script entered this way starts at its first element.
         st.MenuValues[1] = 12;
         st.AtualOpcao = 1;
       },
       0,
       12},
      {"PickFoe", {PickFoe, Wait}, 0, none, 1},
      {"SetNotes of two", {SetNotes, 1, 5, 9, End}, 0, none, 4},
      {"SaveChoice option 0 skips the page", {SaveChoice, Say, 5, 0, Wait, End}, 0, option(0), 5},
      {"OpenChoice option 0 skips the opening", {OpenChoice, GameScreen, GroupMove5, End}, 0, option(0), 3},
      {"GiveGold", {GiveGold, 100, Wait}, 0, none, 2},
      {"GroupMove2", {GroupMove2, End}, 0, none, 1},
      {"EncounterCheck after a battle",
       {EncounterCheck, 0, 0, 0, 1, 2, 3, BattleStart, 9, GroupMove4, End},
       0,
       [](GameState& st) { st.Lutou = 2; },
       10},
      {"GoldAward", {GoldAward, Wait}, 0, none, 1},
      {"Return",
       {Return},
       0,
       [](GameState& st) {
         // DNAX and BaseX hold the script and the position to go back to; BattleStart is the step
         // that fills them.
         st.DNAX = 59;
         st.BaseX = 8;
       },
       8,
       59},
      {"PayMana paid", {PayMana, RunSkill, Chain, 9, Say, 60, 0}, 0, none, 1},
      {"PayMana short",
       {PayMana, RunSkill, Chain, 9, Say, 60, 0},
       0,
       [](GameState& st) {
         // The cost is one more than the mana, so the step goes to 4, the Say, past both RunSkill
         // and the Chain with its operand.
         st.Skills[4].ManaCost = 11;
         st.MenuValues[1] = 4;
         st.AtualOpcao = 1;
         st.Party[0][MemberRecord::Mana] = 10;
       },
       4},
      {"RunSkill option 0", {RunSkill, Chain, 9}, 0, option(0), 1},
      {"RunSkill",
       {RunSkill, Chain, 9},
       0,
       [](GameState& st) {
         // The way to the script has two stages: the chosen option gives the skill number 4, and
         // that skill's record gives script 24.
         st.Skills[4].Script = 24;
         st.MenuValues[1] = 4;
         st.AtualOpcao = 1;
       },
       0,
       24},
      {"SetActor", {SetActor, End}, 0, none, 1},
      {"MemberMenu", {MemberMenu, Wait}, 0, none, 1},
      {"Equip", {Equip, End}, 0, none, 1},
      {"RestoreAll", {RestoreAll, End}, 0, none, 1},
      {"SayPrice", {SayPrice, 37, 10, Menu}, 0, none, 3},
      {"Pay paid", At8({Pay, 10, 11}), 8, [](GameState& st) { st.Gold = 10; }, 11},
      {"Pay short", At8({Pay, 10, 11}), 8, [](GameState& st) { st.Gold = 9; }, 21},
      {"HideView", {HideView, End}, 0, none, 1},
      {"ShowView", {ShowView, End}, 0, none, 1},
      {"Delay", {Delay, 250, End}, 0, none, 2},
      {"Buy option 0 with gold to spare", At8({Buy, 8, 13}), 8, shop(0, 1000), 23},
      {"Buy too dear", At8({Buy, 8, 13}), 8, shop(1, 5), 17},
      {"Buy", At8({Buy, 8, 13}), 8, shop(1, 10), 11},
      {"Sell option 0", At8({Sell, 5}), 8, shop(0, 0), 14},
      {"Sell", At8({Sell, 5}), 8, shop(1, 0), 10},
      {"SetTarget", {SetTarget, End}, 0, none, 1},
      {"AffectMember", {AffectMember, 1, 200, End}, 0, none, 3},
      {"GroupMove4", {GroupMove4, End}, 0, none, 1},
      {"Animate", {Animate, 8, End}, 0, none, 2},
      {"HitFoe", {HitFoe, End}, 0, none, 1},
      {"PickMember", {PickMember, End}, 0, none, 1},
      {"HitMember", {HitMember, End}, 0, none, 1},
      {"GiveItem", {GiveItem, 1, 5, End}, 0, none, 3},
      {"ResumeBattle outside a battle", {ResumeBattle, End}, 0, none, 1},
      {"ResumeBattle in battle", {ResumeBattle, End}, 0, [](GameState& st) { st.Combatendo = 1; }, 0, 2},
      {"AffectAll", {AffectAll, 1, 200, End}, 0, none, 3},
      {"HitAllFoes", {HitAllFoes, End}, 0, none, 1},
      {"Join", {Join, 2, 2, 100, 49, SetFlag}, 0, none, 5},
      {"SetBand", {SetBand, 26, BattleStart}, 0, none, 2},
      {"SayGained", {SayGained, 61, Wait}, 0, none, 2},
      {"IfFacing elsewhere", {IfFacing, 13, 80, 74, 3, End, End, End}, 0, none, 7},
      {"HitFoeBySkill", {HitFoeBySkill, End}, 0, none, 1},
      {"GroupMove5", {GroupMove5, End}, 0, none, 1},
      {"SetTravel", {SetTravel, 1, End}, 0, none, 2},
      {"SetCellFlag", {SetCellFlag, End}, 0, none, 1},
      {"AnimateAllFoes", {AnimateAllFoes, 14, End}, 0, none, 2},
      {"TitleScreen", {TitleScreen, End}, 0, none, 1},
      {"GameScreen", {GameScreen, End}, 0, none, 1},
      {"EndScreen", {EndScreen, End}, 0, none, 1},
      {"SetTitle", {SetTitle, 223, End}, 0, none, 2},
      {"SayActor", {SayActor, End}, 0, none, 1},
      {"GroupMove10", {GroupMove10, End}, 0, none, 1},
      {"SayCell", {SayCell, Wait}, 0, none, 1},
      {"GroupMove11", {GroupMove11, End}, 0, none, 1},
      {"HitAllMembers", {HitAllMembers, End}, 0, none, 1},
      {"End during a quest", {End}, 0, [](GameState& st) { st.StatusPanelOn = 1; }, 0, 0},
      {"End before a quest leads to the title", {End}, 0, none, 0, 214},
      {"opcode 80 halts", {80, End}, 0, none, 0},
      {"a negative element halts", {-1, End}, 0, none, 0},
  };
  for (const NextCase& c : cases) {
    // Each row gets a fresh game, so what one step leaves behind, such as a battle or an open
    // menu, cannot decide where the next one goes.
    Game game;
    game.Load(c.script, c.base);
    c.setup(game.s());
    game.Step();
    EXPECT_EQ(game.s().AtualDNA, c.dna) << c.name;
    EXPECT_EQ(game.s().AtualBase, c.next) << c.name;
  }
}

// --- what the steps do ----------------------------------------------------------------------------

// The step table says what each step changes in the quest, and the walk of the story follows a
// step by that alone: every step is run once in a started game with a party, gold, stock and a
// chosen option, and whatever of the quest it changes must be what its row's effect names.
TEST(Interpreter, EveryStepChangesOnlyWhatItsEffectInTheStepTableSays) {
  // The values are single bits, so the parts a step changed can be collected with | and compared
  // with the allowed ones in one expression.
  enum Part : unsigned { kFlags = 1, kGold = 2, kItems = 4, kRoster = 8, kPlace = 16, kMembers = 32 };
  auto allowed = [](Effect e) -> unsigned {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // effect that is not listed. Until it is listed, the return below allows it no change at all.
    switch (e) {
      case Effect::kFlag:
      case Effect::kCellFlag: return kFlags;
      case Effect::kGainGold:
      case Effect::kPayGold: return kGold;
      case Effect::kItem: return kItems;
      case Effect::kBuy:
      case Effect::kSell: return kGold | kItems;
      case Effect::kEquip: return kItems | kMembers;
      case Effect::kMembers:
      case Effect::kBattle: return kMembers;
      case Effect::kJoin: return kRoster | kMembers | kPlace;
      case Effect::kMove:
      case Effect::kMoveByCell:
      case Effect::kTravel: return kPlace;
      // Opening a quest replaces the game's whole state, so no part can be ruled out.
      case Effect::kOpenQuest: return ~0u;
      case Effect::kNone:
      case Effect::kQuit:
      case Effect::kValues:
      case Effect::kShopList:
      case Effect::kBand:
      case Effect::kSaveQuest: return 0;
    }
    return 0;
  };
  // An operand of each kind that names something real.
  auto value = [](Arg a) -> int16_t {
    // The numbers are chosen to stay inside the tables and the script. The position 8 is the
    // step's own place, and an offset of 1 leads just past its own element. Area 2 with column 100
    // and row 50 is the place a move may lead to.
    switch (a) {
      case Arg::kText: return 30;
      case Arg::kItem: return 9;
      case Arg::kFlag: return 5;
      case Arg::kScript: return 3;
      case Arg::kOffset: return 1;
      case Arg::kPosition: return 8;
      case Arg::kCount: return 1;
      case Arg::kValue: return 9;
      case Arg::kAmount: return 5;
      case Arg::kClass: return 2;
      case Arg::kArea: return 2;
      case Arg::kColumn: return 100;
      case Arg::kRow: return 50;
      case Arg::kFacing: return 0;
      case Arg::kMode: return 1;
      case Arg::kGroup: return 1;
      case Arg::kNumber: return 1;
    }
    return 0;
  };
  // This compares two states part by part and returns a bit for each part that differs. Menus,
  // messages, the screen and the script position are left out on purpose, as steps may change them
  // freely. A new kind of quest data must be added here before the test can notice a step that
  // touches it.
  auto parts = [](const GameState& a, const GameState& b) {
    unsigned changed = 0;
    if (a.Flags != b.Flags) changed |= kFlags;
    if (a.Gold != b.Gold) changed |= kGold;
    // Of an item's record just the count belongs to the quest's stock; the other fields are not
    // compared.
    for (size_t k = 0; k < a.Items.size(); ++k)
      if (a.Items[k][ItemRecord::Count] != b.Items[k][ItemRecord::Count]) changed |= kItems;
    if (a.AreaNo != b.AreaNo || a.TravelMode != b.TravelMode) changed |= kPlace;
    for (size_t m = 0; m < a.Party.size(); ++m) {
      const MemberRecord &x = a.Party[m], &y = b.Party[m];
      if (x[MemberRecord::Class] != y[MemberRecord::Class] ||
          x[MemberRecord::NameText] != y[MemberRecord::NameText])
        changed |= kRoster;
      // Where a member stands counts as place and not as a change of the member, so a move step
      // may alter it but a healing step may not.
      if (x[MemberRecord::Column] != y[MemberRecord::Column] || x[MemberRecord::Row] != y[MemberRecord::Row])
        changed |= kPlace;
      for (int f : {MemberRecord::Life, MemberRecord::Mana, MemberRecord::Experience, MemberRecord::RightHand,
                    MemberRecord::LeftHand, MemberRecord::Head, MemberRecord::Body})
        if (x[f] != y[f]) changed |= kMembers;
    }
    return changed;
  };
  // This gathers the changes of the whole table of steps. Without the check at the end the test
  // would also pass in a game where no step had any effect, for instance one with no gold or
  // nothing in the menu.
  unsigned seen = 0;
  // The loop follows the step table itself, so a new row is run here without any further entry,
  // provided its operand kinds have a value above.
  for (const OpInfo& info : kOpInfo) {
    SCOPED_TRACE(std::string(info.name));
    Game game;
    GameState& s = game.s();
    s.Gold = 500;
    for (auto& item : s.Items) item[ItemRecord::Count] = 3;
    s.Party[0][MemberRecord::Life] = 10;  // below the most, so that a restoring step shows
    s.Party[0][MemberRecord::Mana] = 10;
    // Option 0 is the one that leaves or cancels in steps such as Buy, Sell and SaveChoice, so
    // option 1 is chosen to make them act. The menu values are all 9 for the same reason:
    // whichever one is read names something real.
    s.AtualOpcao = 1;
    s.MaximaOpcao = 2;
    for (size_t k = 0; k < s.MenuValues.size(); ++k) s.MenuValues[k] = 9;
    std::vector<int16_t> step{static_cast<int16_t>(info.op)};
    // For a counted step the table gives the length without the part that depends on the count, so
    // the value of the count operand is added. With the count of 1 used here that makes one
    // operand more.
    const int operands = info.counted ? info.length - 1 + value(Arg::kCount) : info.length - 1;
    for (int k = 1; k <= operands; ++k) step.push_back(value(OperandKind(info, k)));
    std::vector<int16_t> script(8, Wait);
    script.insert(script.end(), step.begin(), step.end());
    script.resize(40, End);
    // This is a full copy, made after the fixture is set up and before the step, so the
    // preparations above do not count as changes of the step.
    const GameState before = s;
    game.RunOne(script, 8);
    const unsigned changed = parts(before, s);
    seen |= changed;
    // The mask keeps the changed parts that the effect does not allow. A step may change less than
    // its effect names, for example when it finds nothing to do, and this is not an error.
    EXPECT_EQ(changed & ~allowed(info.effect), 0u)
        << "changes what its effect does not name (" << changed << ")";
  }
  // The fixture is one in which the steps do change the quest.
  EXPECT_EQ(seen & (kFlags | kGold | kItems | kRoster | kPlace | kMembers),
            kFlags | kGold | kItems | kRoster | kPlace | kMembers);
}

TEST(Interpreter, GroupMovesWithOperandsStepPastThem) {
  // Mover_Grupo modes 1 and 3 read the four operands and step past them; the step's own
  // advance then lands on the next opcode.
  for (const std::vector<int16_t>& step :
       {std::vector<int16_t>{GroupMove3, 6, 8, 4, 6, End}, std::vector<int16_t>{GroupMove3, 4, 10, 2, 8, End},
        std::vector<int16_t>{GroupMove1, 1, 40, 46, 0, End}}) {
    Game game;
    game.RunOne(step);
    EXPECT_EQ(game.s().AtualBase, 5) << step[0];
    EXPECT_EQ(game.s().AtualDNA, kSlot) << step[0];
  }
}

TEST(Interpreter, DialogLinesAndMenus) {
  Game game;
  GameState& s = game.s();
  Screen& sc = game.sc();
  game.RunOne({Say, 46, 0, End});
  EXPECT_EQ(game.Line(0), "DESEJA REALMENTE SAIR?");
  EXPECT_EQ(game.Line(1), "");

  // Menu: the labels, option 0 shown, the note label's text becomes note 0 but stays hidden.
  s.MenuNotes[0] = MenuNote::Of(42);
  // The operand 2 is the index of the last option. That is why MaximaOpcao becomes 2 with three
  // labels and the last text number lands in MenuTextIds[2].
  game.RunOne({Menu, 2, 221, 222, 49, Wait});
  EXPECT_EQ(s.Modo, 1);
  EXPECT_EQ(s.MaximaOpcao, 2);
  EXPECT_EQ(s.AtualOpcao, 0);
  EXPECT_EQ(s.MenuTextIds[2], 49);
  EXPECT_EQ(sc.Opcao().text, "NOVA BUSCA");
  EXPECT_TRUE(sc.Seta().visible);
  EXPECT_EQ(sc.SubOpcao().text, "42");
  EXPECT_FALSE(sc.SubOpcao().visible);

  // SetNotes: the notes, the label emptied and shown.
  game.RunOne({SetNotes, 1, 10, 20, End});
  EXPECT_EQ(s.MenuNotes[1], MenuNote::Of(20));
  EXPECT_EQ(sc.SubOpcao().text, "");
  EXPECT_TRUE(sc.SubOpcao().visible);

  // End: lines emptied, option row hidden, the menu mode left as it was.
  game.RunOne({End});
  // Only the display is cleared. Modo still says 1 below because it was set by the Menu step a few
  // scripts earlier and nothing has reset it.
  EXPECT_EQ(game.Line(0), "");
  EXPECT_FALSE(sc.Opcao().visible);
  EXPECT_FALSE(sc.SubOpcao().visible);
  EXPECT_FALSE(sc.Seta().visible);
  EXPECT_EQ(s.Modo, 1);

  // A number entry is Modo 2, where an option list is Modo 1, and it opens showing the lowest
  // number it allows.
  game.RunOne({NumberMenu, 1, 20, Wait});
  EXPECT_EQ(s.Modo, 2);
  EXPECT_EQ(s.MinimoNumero, 1);
  EXPECT_EQ(s.MaximoNumero, 20);
  EXPECT_EQ(sc.Opcao().text, "1");

  // Old text is put in first, so that the check proves the step empties the box and does not
  // merely find it empty.
  sc.SetText(Ids::kEscrita, "TYPED");
  game.RunOne({OpenEntry, Wait});
  EXPECT_EQ(sc.Escrita().text, "");
  EXPECT_TRUE(sc.Escrita().visible);
  EXPECT_TRUE(sc.Escrita().enabled);
}

TEST(Interpreter, MemberMenuListsTheDrawnMembersOnly) {
  Game game;
  GameState& s = game.s();
  // All four slots get a name, but only the first two a sprite set, so the names alone would give
  // a menu of four. Two listed members make MaximaOpcao 1, the last index.
  for (int i = 0; i < 4; ++i) {
    s.Party[static_cast<size_t>(i)][MemberRecord::NameText] = i + 1;
    s.Party[static_cast<size_t>(i)][MemberRecord::SpriteSet] = i < 2 ? 15 : 0;
  }
  // The menu value and the note label are marked beforehand, because this step fills in the names
  // alone and must leave both as they were.
  s.MenuValues[0] = 77;
  game.sc().SetText(Ids::kSubOpcao, "9");
  game.RunOne({MemberMenu, Wait});
  EXPECT_EQ(s.MaximaOpcao, 1);
  EXPECT_EQ(s.MenuTextIds[0], 1);
  EXPECT_EQ(s.MenuTextIds[1], 2);
  EXPECT_EQ(game.sc().Opcao().text, "GALIAN");
  EXPECT_EQ(s.MenuValues[0], 77);
  EXPECT_EQ(game.sc().SubOpcao().text, "9");
}

TEST(Interpreter, VictoryAwardsUseTheSingularUpToOne) {
  struct Case {
    int amount;
    const char* experience;
    const char* gold;
  };
  for (const Case c : {Case{0, "RECEBEU 0 PONTO DE EXPERIÊNCIA.", "GANHOU 0 MOEDA DE OURO."},
                       Case{1, "RECEBEU 1 PONTO DE EXPERIÊNCIA.", "GANHOU 1 MOEDA DE OURO."},
                       Case{2, "RECEBEU 2 PONTOS DE EXPERIÊNCIA.", "GANHOU 2 MOEDAS DE OURO."}}) {
    Game game;
    GameState& s = game.s();
    // Each slot is pointed at monster 0 and that record is emptied, so the slots not used by the
    // case add nothing to the award. The foes of a started game would otherwise spoil the sums.
    for (FoeRecord& f : s.Foes) f[0] = 0;
    s.Monsters[0] = MonsterRecord{};
    s.Monsters[7][MonsterRecord::ExperienceReward] = static_cast<int16_t>(c.amount);
    s.Monsters[7][MonsterRecord::GoldReward] = static_cast<int16_t>(c.amount);
    s.Foes[4][FoeRecord::Monster] = 7;
    s.Party[0][MemberRecord::Life] = 10;
    s.Party[0][MemberRecord::Experience] = 5;
    s.Party[1][MemberRecord::Life] = 0;  // fallen: no experience
    s.Party[1][MemberRecord::Experience] = 5;
    s.Gold = 3;
    game.RunOne({ExperienceAward, Wait, GoldAward, Wait});
    EXPECT_EQ(game.Line(0), c.experience);
    EXPECT_EQ(s.Party[0][MemberRecord::Experience], 5 + c.amount);
    EXPECT_EQ(s.Party[1][MemberRecord::Experience], 5);
    // RunOne stopped on the wait after the first award. Setting the position to 2 passes that wait
    // without the action key, so the next step is the GoldAward in the same script.
    s.AtualBase = 2;
    game.Step();
    EXPECT_EQ(game.Line(0), c.gold);
    EXPECT_EQ(s.Gold, 3 + c.amount);
  }
}

// A chest or a victory that would pass the gold cap adds what fits and says what it added.
TEST(Interpreter, GoldAtTheCapSaysWhatWasReallyAdded) {
  struct Case {
    const char* what;
    std::vector<int16_t> script;
    int32_t before;
    const char* line;
    int32_t after;
  };
  // A chest of 100 with room for 49 adds 49 and names 49, not what the script offers. The word
  // follows the kind of step as well: a chest at the cap says "0 MOEDAS", whereas a victory that
  // brings nothing says "0 MOEDA", as the test above expects.
  const Case cases[] = {
      {"a chest below the cap", {GiveGold, 100, Wait}, 1000, "GANHOU 100 MOEDAS DE OURO.", 1100},
      {"a chest just under the cap",
       {GiveGold, 100, Wait},
       kMaxGold - 49,
       "GANHOU 49 MOEDAS DE OURO.",
       kMaxGold},
      {"a chest at the cap", {GiveGold, 100, Wait}, kMaxGold, "GANHOU 0 MOEDAS DE OURO.", kMaxGold},
      {"a victory below the cap", {GoldAward, Wait}, 1000, "GANHOU 40 MOEDAS DE OURO.", 1040},
      {"a victory just under the cap", {GoldAward, Wait}, kMaxGold - 7, "GANHOU 7 MOEDAS DE OURO.", kMaxGold},
      {"a victory one piece under the cap",
       {GoldAward, Wait},
       kMaxGold - 1,
       "GANHOU 1 MOEDA DE OURO.",
       kMaxGold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game;
    GameState& s = game.s();
    for (FoeRecord& f : s.Foes) f[0] = 0;
    s.Monsters[0] = MonsterRecord{};
    // Two foes of this kind are placed, in slots 2 and 9, so the victory is worth 2 * 20 = 40
    // before the cap cuts it.
    s.Monsters[3][MonsterRecord::GoldReward] = 20;
    s.Foes[2][FoeRecord::Monster] = 3;
    s.Foes[9][FoeRecord::Monster] = 3;
    s.Gold = c.before;
    game.RunOne(c.script);
    EXPECT_EQ(game.Line(0), c.line);
    EXPECT_EQ(s.Gold, c.after);
  }
}

TEST(Interpreter, AwardsSumEveryFoeSlot) {
  Game game;
  GameState& s = game.s();
  for (FoeRecord& f : s.Foes) f[0] = 0;
  s.Monsters[0] = MonsterRecord{};
  s.Monsters[3][MonsterRecord::ExperienceReward] = 28;
  s.Monsters[3][MonsterRecord::GoldReward] = 15;
  s.Monsters[5][MonsterRecord::ExperienceReward] = 100;
  s.Monsters[5][MonsterRecord::GoldReward] = 100;
  // The first, a middle and the last slot are used, and one kind appears twice. The experience is
  // 28 + 100 + 28 = 156 and the gold 15 + 100 + 15 = 130; a loop that ended early or counted each
  // kind once would miss part of it.
  s.Foes[0][FoeRecord::Monster] = 3;
  s.Foes[11][FoeRecord::Monster] = 3;
  s.Foes[6][FoeRecord::Monster] = 5;
  // One point of life is enough to count as living; a fallen member would get no experience.
  s.Party[0][MemberRecord::Life] = 1;
  s.Party[0][MemberRecord::Experience] = 0;
  s.Gold = 0;
  game.RunOne({ExperienceAward, Wait});
  EXPECT_EQ(s.Party[0][MemberRecord::Experience], 156);
  game.RunOne({GoldAward, Wait});
  EXPECT_EQ(s.Gold, 130);
}

TEST(Interpreter, GoldPricesAndThingsGainedReadAsOneLine) {
  Game game;
  GameState& s = game.s();
  s.Gold = 0;
  game.RunOne({GiveGold, 100, Wait});
  EXPECT_EQ(game.Line(0), "GANHOU 100 MOEDAS DE OURO.");
  EXPECT_EQ(s.Gold, 100);
  game.RunOne({SayPrice, 37, 10, Wait});
  EXPECT_EQ(game.Line(0), "QUER HOSPEDAR-SE? CUSTA APENAS 10 MOEDAS DE OURO.");
  game.RunOne({SayGained, 61, Wait});
  EXPECT_EQ(game.Line(0), "GANHOU POÇÃO DE CURA.");
  // The name is read through the acting member's NameText, so slot 2 is given text 3, and the line
  // must use AtualPC and not the leader.
  s.Party[2][MemberRecord::NameText] = 3;
  s.AtualPC = 2;
  game.RunOne({SayActor, Wait});
  EXPECT_EQ(game.Line(0), "ESCOLHA A AÇÃO DE COLIN.");

  // Gifts of gold and things stay within what the quest file holds.
  s.Gold = kMaxGold - 50;
  game.RunOne({GiveGold, 100, Wait});
  EXPECT_EQ(s.Gold, kMaxGold);
  EXPECT_EQ(game.Line(0), "GANHOU 50 MOEDAS DE OURO.");  // what was really added
  // The stock is set to its limit, so the gift has to leave it there instead of counting past it.
  // The step still ends normally.
  s.Items[5][ItemRecord::Count] = kMaxItemCount;
  game.RunOne({GiveItem, 1, 5, End});
  EXPECT_EQ(s.Items[5][ItemRecord::Count], kMaxItemCount);
}

TEST(Interpreter, FlagsAndChoices) {
  Game game;
  GameState& s = game.s();
  game.RunOne({SetFlag, 70, End});
  EXPECT_EQ(s.Flags[70], 1);
  game.RunOne({SetValues, 2, 215, 19, 14, End});
  EXPECT_EQ(s.MenuValues[0], 215);
  EXPECT_EQ(s.MenuValues[2], 14);
  // The same chosen option feeds both steps: SetActor copies it to AtualPC, and SetTarget, run by
  // the second step, copies it to AtualAlvo.
  s.AtualOpcao = 3;
  game.RunOne({SetActor, SetTarget, End});
  EXPECT_EQ(s.AtualPC, 3);
  game.Step();
  EXPECT_EQ(s.AtualAlvo, 3);
  game.RunOne({SetBand, 26, SetTravel, 1, End});
  EXPECT_EQ(s.AtualBando, 26);
  game.Step();
  EXPECT_EQ(s.TravelMode, 1);
  game.RunOne({SetTitle, 223, End});
  EXPECT_EQ(game.sc().Titulo().text, "FIM");
  EXPECT_TRUE(game.sc().Titulo().visible);
}

TEST(Interpreter, DrawReseedsFromTheClockEachTime) {
  Game game;
  GameState& s = game.s();
  // The first operand is the lowest number and the second how many numbers there are, so 10 and 5
  // give 10 to 14 and never 15.
  game.RunOne({Draw, 10, 5, End});
  const int16_t first = s.AtualSorteio;
  EXPECT_GE(first, 10);
  EXPECT_LT(first, 15);
  // Ten numbers are used up in between. Had the draw gone on from the state of the random source,
  // the second result would depend on them; seeding from the unchanged clock makes it the same.
  for (int i = 0; i < 10; ++i) game.g.random().Uniform();
  game.RunOne({Draw, 10, 5, End});
  EXPECT_EQ(s.AtualSorteio, first);  // the same clock, the same draw
  // Over many clock values every whole number of the range comes up, and nothing outside it.
  std::vector<int> seen(5, 0);
  for (int t = 0; t < 500; ++t) {
    // Each round sets a different time and therefore a different seed. With a fixed clock the 500
    // draws would all give one number.
    game.clock_ms = 5000 + static_cast<uint64_t>(t) * 37;
    game.RunOne({Draw, 10, 5, End});
    ASSERT_GE(s.AtualSorteio, 10);
    ASSERT_LT(s.AtualSorteio, 15);
    ++seen[static_cast<size_t>(s.AtualSorteio - 10)];
  }
  for (int n : seen) EXPECT_GT(n, 0);
}

TEST(Interpreter, EncounterCheckSkipsThreeChecksAfterABattle) {
  Game game;
  GameState& s = game.s();
  // The check stands at 0 with its six groups at 1 to 6, BattleStart at 7 and the ordinary move at
  // 9. A check without a battle goes to 10, past both; one that starts a battle goes to 7.
  const std::vector<int16_t> terrain = {EncounterCheck, 41, 42,         43, 44, 45, 46,
                                        BattleStart,    9,  GroupMove4, End};
  s.Lutou = 3;
  // 99 is none of the six groups, so a check that picked a group while it should be skipped would
  // show.
  s.AtualBando = 99;
  for (int lutou = 2; lutou >= 0; --lutou) {
    game.RunOne(terrain);
    EXPECT_EQ(s.AtualBase, 10);
    EXPECT_EQ(s.Lutou, lutou);
    EXPECT_EQ(s.AtualBando, 99);
  }
  // From then on, one check in five on average starts a battle with one of the six groups.
  int battles = 0;
  std::vector<int> groups(6, 0);
  // One step is run each time, so BattleStart itself never runs and Lutou stays 0. About 2000 / 5
  // = 400 battles are expected with a spread of roughly 18, so the limits of 300 and 500 leave
  // ample room for chance.
  for (int i = 0; i < 2000; ++i) {
    game.RunOne(terrain);
    ASSERT_EQ(s.Lutou, 0);
    if (s.AtualBase == 7) {
      ++battles;
      ASSERT_GE(s.AtualBando, 41);
      ASSERT_LE(s.AtualBando, 46);
      ++groups[static_cast<size_t>(s.AtualBando - 41)];
    } else {
      ASSERT_EQ(s.AtualBase, 10);
    }
  }
  EXPECT_GT(battles, 300);
  EXPECT_LT(battles, 500);
  for (int n : groups) EXPECT_GT(n, 0);
}

TEST(Interpreter, ManaAndSkills) {
  Game game;
  GameState& s = game.s();
  s.Skills[4].ManaCost = 10;
  s.Skills[4].Script = 24;
  s.MenuValues[1] = 4;
  s.AtualOpcao = 1;
  // The mana is taken from the acting member, here slot 2, and not from the leader.
  s.AtualPC = 2;
  s.Party[2][MemberRecord::Mana] = 10;
  // A cost of 10 against 10 mana is just enough and leaves 0. The same script run again below
  // finds 0 mana, goes to the message at 4 and takes nothing, so the mana never falls below zero.
  game.RunOne({PayMana, RunSkill, Chain, 9, Say, 60, 0});
  EXPECT_EQ(s.AtualBase, 1);
  EXPECT_EQ(s.Party[2][MemberRecord::Mana], 0);
  game.Step();
  EXPECT_EQ(s.SkillNo, 4);
  EXPECT_EQ(s.AtualDNA, 24);
  EXPECT_EQ(s.AtualBase, 0);
  game.RunOne({PayMana, RunSkill, Chain, 9, Say, 60, 0});
  EXPECT_EQ(s.AtualBase, 4);
  EXPECT_EQ(s.Party[2][MemberRecord::Mana], 0);
}

TEST(Interpreter, ShopBuysAndSells) {
  Game game;
  GameState& s = game.s();
  ItemRecord& arrows = s.Items[9];
  arrows[ItemRecord::Count] = 2;
  // One purchase brings a whole unit: ten arrows for the price of 10 in the menu note, which takes
  // the count from 2 to 12.
  arrows[ItemRecord::Unit] = 10;
  s.MenuValues[1] = 9;
  s.MenuNotes[1] = MenuNote::Of(10);

  struct Case {
    const char* what;
    int16_t option;
    int32_t gold;
    int next;
    int32_t gold_after;
    int16_t count_after;
  };
  // The positions come from the two offsets: 10 + 13 = 23 for leaving and 9 + 8 = 17 when the gold
  // is short. A purchase goes on just after the step, at 11.
  for (const Case c : {Case{"option 0 leaves even with gold to spare", 0, 1000, 23, 1000, 2},
                       Case{"too dear: nothing changes", 1, 9, 17, 9, 2},
                       Case{"exactly enough: one unit for the price", 1, 10, 11, 0, 12}}) {
    s.AtualOpcao = c.option;
    s.Gold = c.gold;
    // The stock is put back before each row, so the counts in the table do not depend on the order
    // of the rows.
    arrows[ItemRecord::Count] = 2;
    game.RunOne(At8({Buy, 8, 13}), 8);
    EXPECT_EQ(s.AtualBase, c.next) << c.what;
    EXPECT_EQ(s.Gold, c.gold_after) << c.what;
    EXPECT_EQ(arrows[ItemRecord::Count], c.count_after) << c.what;
  }

  s.AtualOpcao = 1;
  s.Gold = 0;
  arrows[ItemRecord::Count] = 12;
  // Selling is the reverse of buying: a unit of ten goes from 12 to 2 and the price of 10 is paid
  // out in full. Option 0 below jumps to 9 + 5 = 14 and changes neither.
  game.RunOne(At8({Sell, 5}), 8);
  EXPECT_EQ(s.AtualBase, 10);
  EXPECT_EQ(s.Gold, 10);
  EXPECT_EQ(arrows[ItemRecord::Count], 2);

  s.AtualOpcao = 0;
  game.RunOne(At8({Sell, 5}), 8);
  EXPECT_EQ(s.AtualBase, 14);
  EXPECT_EQ(s.Gold, 10);
  EXPECT_EQ(arrows[ItemRecord::Count], 2);
}

TEST(Interpreter, InnPaysAndRestoresTheLivingOnly) {
  Game game;
  GameState& s = game.s();
  s.Gold = 10;
  // The first payment takes the last 10 pieces. The second finds none and jumps to 10 + 11 = 21
  // with the gold still at 0, so a price is taken whole or not at all.
  game.RunOne(At8({Pay, 10, 11}), 8);
  EXPECT_EQ(s.Gold, 0);
  game.RunOne(At8({Pay, 10, 11}), 8);
  EXPECT_EQ(s.AtualBase, 21);
  EXPECT_EQ(s.Gold, 0);

  for (MemberRecord& m : s.Party) {
    m[MemberRecord::MaxLife] = 300;
    m[MemberRecord::MaxMana] = 40;
    m[MemberRecord::Mana] = 1;
  }
  s.Party[0][MemberRecord::Life] = 5;
  // Life 0 marks a fallen member. The inn passes over such a member completely: the mana stays at
  // 1 too.
  s.Party[1][MemberRecord::Life] = 0;
  game.RunOne({RestoreAll, End});
  EXPECT_EQ(s.Party[0][MemberRecord::Life], 300);
  EXPECT_EQ(s.Party[0][MemberRecord::Mana], 40);
  EXPECT_EQ(s.Party[1][MemberRecord::Life], 0);
  EXPECT_EQ(s.Party[1][MemberRecord::Mana], 1);
}

TEST(Interpreter, DelayStretchesOneIntervalOnly) {
  Game game;
  // The script starts at 1, on the Delay. Tick is used instead of Step because the interval
  // belongs to the tick: the first one sets it to 1000 and goes on to 3, and the second runs
  // ShowView and brings it back to 1.
  game.Load({HideView, Delay, 1000, ShowView, End}, 1);
  game.g.Tick();
  EXPECT_EQ(game.g.timer_interval(), 1000);
  EXPECT_EQ(game.s().AtualBase, 3);
  game.g.Tick();
  EXPECT_EQ(game.g.timer_interval(), 1);
  EXPECT_EQ(game.s().AtualBase, 4);
}

TEST(Interpreter, ItemsAndEquipment) {
  Game game;
  GameState& s = game.s();
  s.Items[5][ItemRecord::Count] = 1;
  // The amount is signed, so the same step takes things away: 1 - 1 leaves 0.
  game.RunOne({GiveItem, -1, 5, End});
  EXPECT_EQ(s.Items[5][ItemRecord::Count], 0);
  game.RunOne({GiveItem, 2, 5, End});
  EXPECT_EQ(s.Items[5][ItemRecord::Count], 2);

  // Swap the sword (piece 1, item 1) in the right hand for the bow (piece 10, item 10).
  s.Equipment[1][EquipmentRecord::ItemNo] = 1;
  s.Equipment[10][EquipmentRecord::ItemNo] = 10;
  s.Items[1][ItemRecord::Count] = 0;
  s.Items[10][ItemRecord::Count] = 1;
  // Pieces of equipment and items are numbered separately and joined by ItemNo. The member holds
  // piece numbers, while the stock counts items, so the swap puts item 1 back (0 to 1) and takes
  // item 10 out (1 to 0). Slot 0 stands for the right hand.
  s.AtualPC = 1;
  s.EquipSlot = 0;
  s.Party[1][MemberRecord::RightHand] = 1;
  s.MenuValues[2] = 10;
  s.AtualOpcao = 2;
  game.RunOne({Equip, End});
  EXPECT_EQ(s.Party[1][MemberRecord::RightHand], 10);
  EXPECT_EQ(s.Items[1][ItemRecord::Count], 1);
  EXPECT_EQ(s.Items[10][ItemRecord::Count], 0);
  // Taking it off again (option value 0, nothing) puts it back in the stock.
  s.MenuValues[0] = 0;
  s.AtualOpcao = 0;
  // Here the option value 0 is a real choice that empties the hand; it does not cancel the step.
  game.RunOne({Equip, End});
  EXPECT_EQ(s.Party[1][MemberRecord::RightHand], 0);
  EXPECT_EQ(s.Items[10][ItemRecord::Count], 1);
}

TEST(Interpreter, JoinTakesTheLowestFreeSlot) {
  Game game;
  GameState& s = game.s();
  // The party is emptied because a slot counts as free when its Class is 0, and slots 0 and 1 are
  // then taken by hand to make slot 2 the lowest free one.
  for (MemberRecord& m : s.Party) m = MemberRecord{};
  s.Party[0][MemberRecord::Class] = 1;
  s.Party[0][MemberRecord::Facing] = 1;  // right
  s.Party[1][MemberRecord::Class] = 2;   // already joined
  s.Party[2][MemberRecord::Level] = 1;
  ClassRecord& colin = s.ClassStats[3];
  colin.LifeFactor = 40;
  colin.ManaFactor = 15;
  colin.AttackFactor = 2.8;
  colin.SpriteSet = 5;
  // The operands are the name text, the class, the column and the row. Life and mana come from the
  // class record: at level 1 the factors 40 and 15 give 400 and 150.
  game.RunOne({Join, 3, 3, 100, 69, End});
  const MemberRecord& m = s.Party[2];
  EXPECT_EQ(m[MemberRecord::NameText], 3);
  EXPECT_EQ(m[MemberRecord::Class], 3);
  EXPECT_EQ(m[MemberRecord::SpriteSet], 3);  // the attack factor as a whole number, not the sprite set
  EXPECT_EQ(m[MemberRecord::Life], 400);
  EXPECT_EQ(m[MemberRecord::Mana], 150);
  EXPECT_EQ(m[MemberRecord::Column], 100);
  EXPECT_EQ(m[MemberRecord::Row], 69);
  EXPECT_EQ(m[MemberRecord::Facing], 2);  // left, towards the leader
  EXPECT_EQ(m[MemberRecord::Level], 1);
  EXPECT_EQ(s.Party[3][MemberRecord::Class], 0);

  // A full party takes nobody in.
  s.Party[3][MemberRecord::Class] = 4;
  // The whole party is copied so that the loop below can compare each field of each member. The
  // step still goes on to 5, past its operands, though nobody joins.
  const auto before = s.Party;
  game.RunOne({Join, 2, 2, 100, 49, End});
  EXPECT_EQ(s.AtualBase, 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Party[static_cast<size_t>(i)].f, before[static_cast<size_t>(i)].f);
}

TEST(Interpreter, BattleLoopsLeaveTheirCountersOnePastTheEnd) {
  Game game;
  GameState& s = game.s();
  // The counter and the target cell are part of the game's state and keep their last values, so a
  // later step may read them. The loop leaves 12 in the counter, which is not a valid slot.
  game.RunOne({HitAllFoes, End});
  EXPECT_EQ(s.InimigoAlvo, 12);
  EXPECT_EQ(s.Xalvo, 12);  // slot 11's cell
  EXPECT_EQ(s.Yalvo, 8);
  game.RunOne({AnimateAllFoes, 14, End});
  EXPECT_EQ(s.InimigoAlvo, 12);
  game.RunOne({HitAllMembers, End});
  // The loop over the members uses the same counter as the one over the foes, so it ends at 4
  // here.
  EXPECT_EQ(s.InimigoAlvo, 4);
  EXPECT_EQ(s.Xalvo, 6);  // foe slot 3's cell
  EXPECT_EQ(s.Yalvo, 8);
  for (MemberRecord& m : s.Party) m[MemberRecord::Class] = 0;
  s.Party[0][MemberRecord::Class] = 1;
  s.Party[2][MemberRecord::Class] = 3;
  game.RunOne({AffectAll, 1, 200, End});
  EXPECT_EQ(s.AtualAlvo, 3);
  s.AtualOpcao = 2;
  // SetTarget fills 1 element and AffectMember 3, so the second step ends at 4, and the target
  // stays on the chosen member.
  game.RunOne({SetTarget, AffectMember, 1, 200, End});
  game.Step();
  EXPECT_EQ(s.AtualAlvo, 2);
  EXPECT_EQ(s.AtualBase, 4);
}

TEST(Interpreter, EffectsReadTheirAmountFromTheScript) {
  Game game;
  GameState& s = game.s();
  for (MemberRecord& m : s.Party) {
    m[MemberRecord::Class] = 1;
    m[MemberRecord::Life] = 10;
  }
  s.Party[3][MemberRecord::Class] = 0;  // an empty slot takes no part
  s.Party[1][MemberRecord::Life] = 0;   // a fallen member is not healed
  // The first operand is the kind of effect and the second the amount. Kind 1 heals, 10 + 500 =
  // 510, but passes over a fallen member and an empty slot.
  game.RunOne({AffectAll, 1, 500, End});
  EXPECT_EQ(s.Party[0][MemberRecord::Life], 510);
  EXPECT_EQ(s.Party[1][MemberRecord::Life], 0);
  EXPECT_EQ(s.Party[2][MemberRecord::Life], 510);
  EXPECT_EQ(s.Party[3][MemberRecord::Life], 10);
  s.AtualOpcao = 1;
  // Kind 3 is the one that works on a fallen member: it raises the life of slot 1 from 0 to 50,
  // which kind 1 above left alone.
  game.RunOne({SetTarget, AffectMember, 3, 50, End});  // revive
  game.Step();
  EXPECT_EQ(s.Party[1][MemberRecord::Life], 50);
  EXPECT_EQ(s.AtualBase, 4);
}

TEST(Interpreter, BattleStartSavesTheCallerAndTheVictoryReturnsThere) {
  Game game;
  GameState& s = game.s();
  // BattleStart stands at 2 with its operand at 3, so the position saved for the way back is 4,
  // the step after the battle. Without the operand counted in, the return would run it as a step.
  game.Load({SetBand, 9, BattleStart, 25, GroupMove4, End});
  game.Step();
  game.Step();
  EXPECT_EQ(s.AtualDNA, 2);
  EXPECT_EQ(s.AtualBase, 0);
  EXPECT_EQ(s.DNAX, kSlot);
  EXPECT_EQ(s.BaseX, 4);
  EXPECT_EQ(s.Combatendo, 1);
  EXPECT_EQ(s.Lutou, 3);
  // Every foe falls: the next turn is the victory, then the awards and the way back.
  for (FoeRecord& f : s.Foes) f[1] = 0;
  game.Step();  // NextTurn
  EXPECT_EQ(s.Combatendo, 0);
  EXPECT_EQ(s.AtualBase, 1);
  game.Step();  // ExperienceAward
  EXPECT_EQ(s.AtualBase, 2);
  s.AtualBase = 5;  // past the two pages
  game.Step();      // Return
  EXPECT_EQ(s.AtualDNA, kSlot);
  EXPECT_EQ(s.AtualBase, 4);
}

TEST(Interpreter, PickFoeOpensTheFrameAtTheFirstSlot) {
  Game game;
  GameState& s = game.s();
  // All foes live, and the counter starts at 7, left over from an earlier turn. The frame must
  // open at slot 0, whose cell is column 6, row 2.
  for (FoeRecord& f : s.Foes) f[1] = 50;
  s.InimigoAlvo = 7;
  game.RunOne({PickFoe, Wait});
  EXPECT_EQ(s.InimigoAlvo, 0);
  EXPECT_EQ(s.Xalvo, 6);
  EXPECT_EQ(s.Yalvo, 2);
  EXPECT_TRUE(game.sc().Selecao().visible);
}

TEST(Interpreter, PickMemberFindsTheLivingMember) {
  Game game;
  GameState& s = game.s();
  for (MemberRecord& m : s.Party) m[MemberRecord::Life] = 0;
  s.Party[2][MemberRecord::Life] = 1;
  // The member is chosen at random, so a single run could hit the living one by luck. Fifty runs
  // in a row make a choice that ignores the fallen ones fail.
  for (int i = 0; i < 50; ++i) {
    game.RunOne({PickMember, End});
    ASSERT_EQ(s.InimigoAlvo, 2);
  }
  // With nobody alive the step still ends (the battle never gets here).
  s.Party[2][MemberRecord::Life] = 0;
  // A search that drew again until it found a living member would never return here. The step has
  // to end and leave a slot from 0 to 3, as later steps use it as an index.
  game.RunOne({PickMember, End});
  EXPECT_EQ(s.AtualBase, 1);
  EXPECT_GE(s.InimigoAlvo, 0);
  EXPECT_LE(s.InimigoAlvo, 3);
}

TEST(Interpreter, QuitEndsTheProgram) {
  Game game;
  game.RunOne({Quit});
  EXPECT_TRUE(game.g.quit());
}

TEST(Interpreter, AnElementOutsideTheStepsHaltsForGood) {
  Game game;
  // The number 80 is no step. The Say before it takes the places 0 to 2, so the script stops at 3,
  // and neither ticks nor the action key get it further.
  game.Load({Say, 5, 0, 80, End});
  for (int i = 0; i < 5; ++i) {
    game.g.Tick();
    game.g.KeyDown(keys::kCtrl);  // the action key moves past a wait only
  }
  EXPECT_EQ(game.s().AtualBase, 3);
  EXPECT_EQ(game.s().AtualDNA, kSlot);
}

TEST(Interpreter, AWaitHoldsUntilOneActionKey) {
  Game game;
  game.Load({Say, 5, 0, Wait, Say, 6, 0, Wait, End});
  // The first tick runs the Say and the other nine find the wait, so the position is still 3 after
  // ten ticks.
  for (int i = 0; i < 10; ++i) game.g.Tick();
  EXPECT_EQ(game.s().AtualBase, 3);
  EXPECT_EQ(game.Line(0), "A BUSCA FOI SALVA.");
  game.g.KeyDown(keys::kCtrl);
  // The key handler itself moves past the wait and empties the lines at once, before any tick; the
  // next page appears with the tick that follows.
  EXPECT_EQ(game.s().AtualBase, 4);
  EXPECT_EQ(game.Line(0), "");
  game.g.Tick();
  EXPECT_EQ(game.Line(0), "DESEJA VENDER ALGUM ITEM?");
}

// Each arrow key, arrow or keypad, moves an open option list or number entry by its own amount
// and never walks while the script runs; once the action key has closed the menu, nothing moves.
TEST(Interpreter, ArrowKeysDriveTheOpenMenuOnly) {
  struct Press {
    int key;
    const char* shown;
  };
  struct Case {
    const char* what;
    std::vector<int16_t> script;
    const char* start;  // what Opcao shows before the first key
    std::vector<Press> presses;
  };
  // In an option list the ends are joined: Up on the first option shows the last one, and Down on
  // that shows the first again. A number entry stops at its limits instead. Up and Down move it by
  // 1, Left and Right by 10, so Left on 5 gives 1, and Right on 11 gives 20 and not 21.
  const std::vector<Case> cases = {
      {"five options",
       {Menu, 4, 16, 17, 18, 49, 50, Wait, End},
       nullptr,
       {{keys::kUp, "NADA"},
        {keys::kDown, "ATAQUE"},
        {keys::kLeft, "NADA"},
        {keys::kPad8, "SAIR"},
        {keys::kRight, "NADA"},
        {keys::kPad2, "ATAQUE"},
        {keys::kPad6, "HABILIDADE"},
        {keys::kPad4, "ATAQUE"}}},
      {"one option",
       {Menu, 0, 47, Wait, End},
       nullptr,
       {{keys::kUp, "SIM"}, {keys::kDown, "SIM"}, {keys::kLeft, "SIM"}, {keys::kRight, "SIM"}}},
      {"numbers 1..20",
       {NumberMenu, 1, 20, Wait, End},
       "5",
       {{keys::kLeft, "1"},
        {keys::kRight, "11"},
        {keys::kRight, "20"},
        {keys::kDown, "19"},
        {keys::kPad8, "20"},
        {keys::kPad4, "10"},
        {keys::kPad2, "9"},
        {keys::kPad6, "19"},
        {keys::kUp, "20"}}},
  };
  for (const Case& c : cases) {
    Game game;
    GameState& s = game.s();
    game.RunOne(c.script);
    // The number entry is started from a number of the test's own choosing; a null start keeps
    // what the menu step shows by itself.
    if (c.start) game.sc().SetText(Ids::kOpcao, c.start);
    for (const Press& p : c.presses) {
      game.g.KeyDown(p.key);
      EXPECT_EQ(game.sc().Opcao().text, p.shown) << c.what << ", key " << p.key;
    }
    EXPECT_EQ(s.Movendo, 0) << c.what;
    game.g.Tick();
    game.g.KeyDown(keys::kCtrl);  // closes the menu; the choice stays
    // The choice is read after the action key has closed the menu, since the script's next steps
    // use it. The arrow keys pressed afterwards must leave it alone, and Modo 0 is what tells the
    // key handler that no menu is open.
    const int16_t chosen = s.AtualOpcao;
    for (int key : {keys::kUp, keys::kDown, keys::kLeft, keys::kRight}) game.g.KeyDown(key);
    EXPECT_EQ(s.AtualOpcao, chosen) << c.what;
    EXPECT_EQ(s.Modo, 0) << c.what;
    EXPECT_FALSE(game.sc().Seta().visible) << c.what;
  }
}

TEST(Interpreter, TheActionKeyWithTheEntryBoxOpenClosesTheBoxOnly) {
  Game game;
  GameState& s = game.s();
  game.Load({Say, 5, 6, Menu, 1, 47, 48, OpenEntry, Wait, End});
  // The three ticks run Say, Menu and OpenEntry, which take the places 0 to 2, 3 to 6 and 7, so
  // the script then stands on the wait at 8.
  for (int i = 0; i < 3; ++i) game.g.Tick();
  game.sc().SetText(Ids::kEscrita, "GALIAN");  // typed by the player
  game.g.KeyDown(keys::kCtrl);
  EXPECT_EQ(s.AtualBase, 9);
  EXPECT_FALSE(game.sc().Escrita().visible);
  EXPECT_FALSE(game.sc().Escrita().enabled);
  // The typed name is kept when the box closes, so that a following step can still read it.
  // Without an open box the same key would also empty the lines and close the menu, as the tests
  // above show.
  EXPECT_EQ(game.sc().Escrita().text, "GALIAN");
  EXPECT_EQ(game.Line(0), "A BUSCA FOI SALVA.");
  EXPECT_EQ(game.Line(1), "DESEJA VENDER ALGUM ITEM?");
  EXPECT_TRUE(game.sc().Opcao().visible);
  EXPECT_TRUE(game.sc().Seta().visible);
  EXPECT_EQ(s.Modo, 1);
}

// On the map an arrow key only records a walk, and only the first before a tick counts; Space
// starts the field menu at its first element, and does nothing while a script runs.
TEST(Interpreter, OnTheMapKeysOnlyRecordRequests) {
  Game game;
  GameState& s = game.s();
  game.g.KeyDown(keys::kRight);
  game.g.KeyDown(keys::kUp);
  EXPECT_EQ(s.Movendo, 1);
  EXPECT_EQ(s.Lado, 3);
  game.g.KeyDown(keys::kSpace);  // the walk came first: no field menu before its tick
  EXPECT_EQ(s.AtualDNA, 0);
  // Clearing the request stands in for the tick that would carry out the walk; with no walk
  // pending, Space is taken.
  s.Movendo = 0;
  game.g.KeyDown(keys::kSpace);
  EXPECT_EQ(s.AtualDNA, 1);
  EXPECT_EQ(s.AtualBase, 0);
  s.Movendo = 0;
  // The position is moved off 0 so that a second Space that started the field menu again would
  // show: it would put the position back to 0.
  s.AtualBase = 3;
  game.g.KeyDown(keys::kPad4);  // a script runs: no walk
  game.g.KeyDown(keys::kSpace);
  EXPECT_EQ(s.Movendo, 0);
  EXPECT_EQ(s.AtualDNA, 1);
  EXPECT_EQ(s.AtualBase, 3);
}

TEST(Interpreter, FacedCellSteps) {
  Game game;
  GameState& s = game.s();
  // The leader at (100, 50) facing up: the cell in front is (100, 49).
  s.Party[0][MemberRecord::Column] = 100;
  s.Party[0][MemberRecord::Row] = 50;
  s.Party[0][MemberRecord::Facing] = 3;
  s.XFala = 100;
  s.YFala = 49;
  // Cell takes the row before the column, so the faced cell at column 100, row 49 is written as
  // 49, 100. XFala and YFala name that cell in the other order, column first.
  s.Cell(Param1, 49, 100) = 260;
  s.Cell(Param2, 49, 100) = 261;
  game.RunOne({SayCell, Wait});
  EXPECT_EQ(game.Line(0), s.Texts[260]);
  EXPECT_EQ(game.Line(1), s.Texts[261]);
  // The same layer means different things to different steps: SayCell reads Param1 as a text
  // number and SetCellFlag as a flag number.
  s.Cell(Param1, 49, 100) = 33;
  game.RunOne({SetCellFlag, End});
  EXPECT_EQ(s.Flags[33], 1);
  s.AreaNo = 13;
  // The area, the column, the row and the facing must all match for the script to go on at 5. With
  // another area it jumps to 4 + 3 = 7, counted from the offset's own place.
  game.RunOne({IfFacing, 13, 100, 49, 3, End, End, End});
  EXPECT_EQ(s.AtualBase, 5);
  game.RunOne({IfFacing, 14, 100, 49, 3, End, End, End});
  EXPECT_EQ(s.AtualBase, 7);
}

TEST(Interpreter, ScreenLayoutSteps) {
  Game game;  // a 640 x 480 screen: the designed places, plus the title layout's 78 px
  GameState& s = game.s();
  Screen& sc = game.sc();
  EXPECT_DOUBLE_EQ(sc.Texto(0).left, 8 + 78);
  // The game layout takes the 78 px off again and the end layout puts them back, so running either
  // after the other does not add up. SubOpcao is the exception and stays at 56 in both.
  game.RunOne({GameScreen, End});
  EXPECT_EQ(s.StatusPanelOn, 1);
  EXPECT_FALSE(sc.Titulo().visible);
  EXPECT_FALSE(sc.Autor().visible);
  EXPECT_DOUBLE_EQ(sc.Texto(0).left, 8);
  EXPECT_DOUBLE_EQ(sc.Texto(1).left, 16);
  EXPECT_DOUBLE_EQ(sc.Opcao().left, 40);
  EXPECT_DOUBLE_EQ(sc.Seta().left, 0);
  EXPECT_DOUBLE_EQ(sc.SubOpcao().left, 56);
  game.RunOne({EndScreen, End});
  EXPECT_DOUBLE_EQ(sc.Texto(0).left, 8 + 78);
  EXPECT_DOUBLE_EQ(sc.Texto(1).left, 16 + 78);
  EXPECT_DOUBLE_EQ(sc.Opcao().left, 40 + 78);
  EXPECT_DOUBLE_EQ(sc.Seta().left, 78);
  EXPECT_DOUBLE_EQ(sc.SubOpcao().left, 56);
}

// --- saving and opening quests ---------------------------------------------------------------------

// The save script's tail: the menu's wait, the step, the page that reports the save, End.
const std::vector<int16_t> kSaveTail = {Wait, SaveChoice, Say, 5, 0, Wait, End};
// The open script's tail: the menu's wait, the step, the game layout, End.
const std::vector<int16_t> kOpenTail = {Wait, OpenChoice, GameScreen, GroupMove5, End};

TEST(Interpreter, AFailedSaveSaysSoInTheCurrentLanguage) {
  Game game;  // its save directory does not exist: nothing can be written
  GameState& s = game.s();
  // With the panel on, the End of the script counts as the end of a page during a quest and leaves
  // no script running; otherwise it would lead to the title, script 214.
  s.StatusPanelOn = 1;
  s.AtualOpcao = 2;
  // The step starts at 1, on the SaveChoice. It skips the Say at 2 to 4, because that would
  // replace its own message with text 5, the report of a successful save.
  game.RunOne(kSaveTail, 1);
  EXPECT_EQ(s.AtualBase, 5);  // on the report page's wait, past its Say
  EXPECT_EQ(game.Line(0), "A BUSCA NÃO FOI SALVA.");
  game.g.KeyDown(keys::kCtrl);
  game.g.Tick();
  EXPECT_EQ(s.AtualDNA, 0);

  // The message comes from the step and not from the script, so it has to follow the language by
  // itself; the second run proves that it does.
  Nomear_Frases_English(game.g);
  game.RunOne(kSaveTail, 1);
  EXPECT_EQ(game.Line(0), "YOUR QUEST HAS NOT BEEN SAVED.");
  EXPECT_NE(game.Line(0), s.Texts[5]);
}

TEST(Interpreter, ARefusedQuestFileIsReportedThenTheMenuCountsAsCancelled) {
  Game game;  // no quest files there: every slot is refused
  GameState& s = game.s();
  s.AtualOpcao = 3;
  // The step goes back from 1 to the wait at 0, so the player has time to read the refusal. It
  // also sets the option to 0: without that, the next pass would try the same file again and never
  // leave.
  game.RunOne(kOpenTail, 1);
  EXPECT_EQ(game.Line(0), "A BUSCA NÃO PÔDE SER ABERTA.");
  EXPECT_EQ(s.AtualBase, 0);  // stands on the menu's wait
  EXPECT_EQ(s.AtualOpcao, 0);
  game.g.Tick();
  EXPECT_EQ(s.AtualBase, 0);  // until the action key
  game.g.KeyDown(keys::kCtrl);
  EXPECT_EQ(s.AtualBase, 1);
  game.g.Tick();  // OpenChoice, option 0 now: the cancel path
  EXPECT_EQ(s.AtualBase, 4);
  game.g.Tick();  // End before a quest: the title
  // The panel is still off because GameScreen was skipped, and this is what makes the End lead to
  // the title.
  EXPECT_EQ(s.AtualDNA, 214);
  EXPECT_EQ(s.StatusPanelOn, 0);
}

// --- the table --------------------------------------------------------------------------------------

TEST(Interpreter, StartupFillsTheScriptTable) {
  Game game;
  const GameState& s = game.s();
  int total = 0;
  for (int n = 0; n < kScriptTableSize; ++n) {
    // Scripts 1 to 217 must each have at least one element and the other slots none. The fixtures
    // depend on that, since they use slot 250.
    const bool used = n >= 1 && n <= 217;
    EXPECT_EQ(s.ScriptLength[static_cast<size_t>(n)] > 0, used) << n;
    total += s.ScriptLength[static_cast<size_t>(n)];
  }
  // The total guards the table against an element lost or added by accident. A deliberate change
  // to any script has to change this number too.
  EXPECT_EQ(total, 2281);
  // The opening script is compared element by element, which also catches a change that the total
  // would miss, such as two elements swapped.
  const int16_t opening[] = {Say, 281, 282, Menu, 1, 278, 279, Wait, Chain, 214};
  ASSERT_EQ(s.ScriptLength[211], 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.Script(211, i), opening[i]);
}

}  // namespace
}  // namespace velmora
