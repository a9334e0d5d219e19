// The battle as a player meets it: the battle start, the order of turns, the target frame, and
// whole battles driven by key codes through the ticks, from the encounter to the awards or to
// the closing screen.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle_fixture.h"
#include "party/items.h"
#include "script/opcodes.h"

namespace velmora {
namespace {

using testing::Battle;
using P = MemberRecord;
using Group = std::array<int16_t, kFoeSlots>;

constexpr int kCustomGroup = 100;    // overwritten by the tests that need their own group
constexpr int kEncounterScript = 4;  // EncounterCheck 0 0 0 1 2 3; BattleStart 9; GroupMove4; End

// The action key at the wait the script stands on, then the tick that moves on.
void Confirm(Battle& b) {
  b.Key(keys::kCtrl);
  b.Ticks(1);
}

TEST(BattleFlow, BattleStartLaysOutTheArenaAndHandsOverToTheBattleLoop) {
  Battle b;
  b.Join(0, 1, 5, 300);
  b.Join(1, 2, 5, 0);  // fallen: not drawn
  b.Join(2, 3, 5, 200);
  b.Start(37);
  const GameState& s = b.s();
  EXPECT_EQ(s.Terreno, 25);
  EXPECT_EQ(s.Combatendo, 1);
  EXPECT_EQ(s.DNAX, testing::kStoryFight);
  EXPECT_EQ(s.BaseX, testing::kStoryFightBattleStart + 2);
  EXPECT_EQ(s.Lutou, 3);
  EXPECT_EQ(s.AtualTurno, 11);
  EXPECT_EQ(s.AtualDNA, 2);
  EXPECT_EQ(s.AtualBase, 0);
  EXPECT_EQ(b.Shows(2, 2), "L2:25+L1.15:4");
  EXPECT_EQ(b.Shows(2, 4), "L2:25");
  EXPECT_EQ(b.Shows(2, 6), "L2:25+L1.5:4");
  EXPECT_EQ(b.Shows(2, 8), "L2:25");
  EXPECT_EQ(b.Shows(7, 5), "L2:25") << "no walking party is drawn in the arena";
  // Group 37: four monster 36, then 13 12 13 13, then four monster 14.
  const int monsters[kFoeSlots] = {36, 36, 36, 36, 13, 12, 13, 13, 14, 14, 14, 14};
  for (int i = 0; i < kFoeSlots; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    const FoeRecord& foe = s.Foes[static_cast<size_t>(i)];
    EXPECT_EQ(foe[FoeRecord::Monster], monsters[i]);
    EXPECT_EQ(foe[FoeRecord::Life], s.Monsters[static_cast<size_t>(monsters[i])][MonsterRecord::Life]);
    const int picture = s.Monsters[static_cast<size_t>(monsters[i])][MonsterRecord::Picture];
    EXPECT_EQ(b.Shows(foe[FoeRecord::Column], foe[FoeRecord::Row]), "L2:25+L3:" + std::to_string(picture));
  }
}

TEST(BattleFlow, GroupsFillOnlyTheirSlotsAndTheFiendStandsAlone) {
  Battle b;
  b.Join(0, 1, 5, 300);
  b.Start(9);  // monster 3 in the even slots
  for (int i = 0; i < kFoeSlots; ++i) {
    const FoeRecord& foe = b.s().Foes[static_cast<size_t>(i)];
    EXPECT_EQ(foe[FoeRecord::Life], i % 2 == 0 ? 40 : 0) << "slot " << i;
    EXPECT_EQ(b.Shows(foe[FoeRecord::Column], foe[FoeRecord::Row]), i % 2 == 0 ? "L2:25+L3:20" : "L2:25")
        << "slot " << i;
  }
  Battle fiend;
  fiend.Join(0, 1, 5, 300);
  fiend.Start(40);
  EXPECT_EQ(fiend.Shows(6, 2), "L6:1");
  EXPECT_EQ(fiend.s().Foes[0][FoeRecord::Life], 2000);
}

TEST(BattleFlow, TurnsGoToEveryLivingCombatantOnceInFixedOrder) {
  struct Case {
    const char* name;
    std::array<int, 4> member_life;
    std::vector<int> foe_slots;
    std::vector<int> turns;  // AtualTurno after each NextTurn
  };
  const Case cases[] = {
      {"everyone", {9, 9, 9, 9}, {4, 5}, {12, 13, 14, 15, 4, 5, 12}},
      {"fallen members are passed over", {9, 0, 9, 0}, {0, 11}, {12, 14, 0, 11, 12}},
      {"the leader fallen: member 1 starts", {0, 9, 0, 0}, {4}, {13, 4, 13}},
      {"after member 3 comes foe slot 0", {0, 0, 0, 9}, {0}, {15, 0, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b;
    for (int k = 0; k < 4; ++k) b.Join(k, k + 1, 3, c.member_life[static_cast<size_t>(k)]);
    Group group{};
    for (int slot : c.foe_slots) group[static_cast<size_t>(slot)] = 1;
    b.s().Encounters[kCustomGroup] = group;
    b.Start(kCustomGroup);
    for (int expected : c.turns) {
      b.s().AtualDNA = 2;
      b.s().AtualBase = 0;
      Turno(b.g);
      EXPECT_EQ(b.s().AtualTurno, expected);
      EXPECT_EQ(b.s().AtualBase, 0);
      if (expected >= 12) {
        EXPECT_EQ(b.s().AtualDNA, 9);
        EXPECT_EQ(b.s().AtualPC, expected - 12);
      } else {
        EXPECT_EQ(b.s().AtualDNA, 5) << "the foe's turn script";
      }
    }
  }
}

TEST(BattleFlow, DefeatIsTestedBeforeVictory) {
  struct Case {
    const char* name;
    int member_life, foe_life;
    int16_t script, base, combatendo;
  };
  const Case cases[] = {
      {"no member and no foe alive: defeat", 0, 0, 216, 0, 1},
      {"no member alive: defeat", -5, 35, 216, 0, 1},
      {"no foe alive: the battle loop goes on with the awards", 10, -3, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b;
    b.Join(0, 1, 3, 100);
    b.Start(0);
    b.Member(0)[P::Life] = c.member_life;
    b.s().Foes[4][FoeRecord::Life] = c.foe_life;
    Turno(b.g);
    EXPECT_EQ(b.s().AtualDNA, c.script);
    EXPECT_EQ(b.s().AtualBase, c.base);
    EXPECT_EQ(b.s().Combatendo, c.combatendo);
  }
}

TEST(BattleFlow, TargetFrameStepsOverGapsAndWraps) {
  struct Case {
    const char* name;
    Group group;
    std::vector<int> keys;
    std::vector<int> slots;  // after PickFoe, then after each key
  };
  const int R = keys::kRight, L = keys::kLeft, U = keys::kUp, D = keys::kDown;
  const Case cases[] = {
      {"even slots only",
       {3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0},
       {R, D, L, U, U, keys::kPad6},
       {0, 2, 4, 2, 0, 10, 0}},
      {"slot 0 empty: opens on the first living slot",
       {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
       {R, L},
       {4, 4, 4}},
      {"slots 3 and 4 only", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {D, U, keys::kPad8, R}, {3, 4, 3, 4, 3}},
      {"slot 11 wraps to slot 0", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {L, R, R}, {0, 11, 0, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b;
    b.Join(0, 1, 3, 100);
    b.s().Encounters[kCustomGroup] = c.group;
    b.Start(kCustomGroup);
    b.Load({PickFoe, Wait, End});
    b.Ticks(1);
    auto check = [&](int slot) {
      EXPECT_EQ(b.s().InimigoAlvo, slot);
      const FoeRecord& foe = b.s().Foes[static_cast<size_t>(slot)];
      EXPECT_EQ(b.s().Xalvo, foe[FoeRecord::Column]);
      EXPECT_EQ(b.s().Yalvo, foe[FoeRecord::Row]);
      const Element& beside = b.sc().ImgPC(Lugar(foe[FoeRecord::Column] - 1, foe[FoeRecord::Row]));
      EXPECT_TRUE(b.sc().Selecao().visible);
      EXPECT_EQ(b.sc().Selecao().left, beside.left) << "the frame stands left of the foe";
      EXPECT_EQ(b.sc().Selecao().top, beside.top);
    };
    check(c.slots[0]);
    for (size_t i = 0; i < c.keys.size(); ++i) {
      b.Key(c.keys[i]);
      check(c.slots[i + 1]);
    }
    const int chosen = b.s().InimigoAlvo;
    b.Key(keys::kCtrl);  // confirms and hides the frame; arrows no longer move it
    EXPECT_FALSE(b.sc().Selecao().visible);
    b.Key(R);
    EXPECT_EQ(b.s().InimigoAlvo, chosen);
  }
}

// A battle driven only by keys: the action key at every wait (ATTACK is the first entry of the
// action menu and the frame opens on a living foe).
struct KeyDriven : Battle {
  std::vector<std::string> lines;  // the first dialog line at every wait
  // Ticks and answers waits until the script `until` runs or `limit` ticks pass.
  bool PlayUntil(int16_t until, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (s().AtualDNA == until) return true;
      if (g.quit()) return false;
      if (s().AtualDNA > 0 && s().Script(s().AtualDNA, s().AtualBase) == Wait) {
        lines.push_back(Line(0));
        Key(keys::kCtrl);
      }
      g.Tick();
    }
    return false;
  }
  bool Saw(const std::string& line) const {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }
};

TEST(BattleFlow, RandomBattleByKeysFromTheEncounterToTheAwardsAndBackToTheMap) {
  KeyDriven b;
  b.Join(0, 1, 20, 1000);
  b.Ticks(1);  // the status refresh derives his statistics
  const int32_t gold = b.s().Gold, experience = b.Member(0)[P::Experience];
  const int32_t column = b.Member(0)[P::Column], row = b.Member(0)[P::Row];
  b.s().AtualDNA = kEncounterScript;
  b.s().AtualBase = 0;
  b.g.random().PinNext({0.0, 0.0});  // a battle, on the first of the six groups (group 0)
  b.Ticks(1);
  ASSERT_EQ(b.s().AtualBando, 0);
  b.Ticks(1);  // BattleStart
  ASSERT_EQ(b.s().Combatendo, 1);
  EXPECT_EQ(b.Shows(9, 2), "L2:9+L3:4") << "monster 1 on ground 9";

  // The attack: the pictures' pauses, and the fallen foe gone at once.
  std::vector<int> pauses;
  bool foe_vanished_at_the_blow = false;
  for (int i = 0; i < 5000 && b.s().Combatendo == 1; ++i) {
    GameState& s = b.s();
    if (s.AtualDNA > 0 && s.Script(s.AtualDNA, s.AtualBase) == Wait) {
      b.lines.push_back(b.Line(0));
      b.Key(keys::kCtrl);
    }
    const bool striking = s.AtualDNA == 13 && s.Script(13, s.AtualBase) == HitFoe;
    b.g.Tick();
    if (s.AtualDNA == 13 && b.g.timer_interval() > 1) pauses.push_back(b.g.timer_interval());
    if (striking && s.Foes[4][FoeRecord::Life] <= 0) foe_vanished_at_the_blow = b.Shows(9, 2) == "L2:9";
  }
  ASSERT_EQ(b.s().Combatendo, 0) << "the battle was won";
  EXPECT_TRUE(b.Saw("ESCOLHA A AÇÃO DE GALIAN."));
  EXPECT_TRUE(foe_vanished_at_the_blow);
  ASSERT_GE(pauses.size(), 2u);
  EXPECT_EQ(pauses[0], 250);
  EXPECT_EQ(pauses[1], 250);

  ASSERT_TRUE(b.PlayUntil(0));
  EXPECT_TRUE(b.Saw("RECEBEU 1 PONTO DE EXPERIÊNCIA."));
  EXPECT_TRUE(b.Saw("GANHOU 1 MOEDA DE OURO."));
  EXPECT_EQ(b.s().Gold, gold + 1);
  EXPECT_EQ(b.Member(0)[P::Experience], experience + 1);
  EXPECT_EQ(b.Member(0)[P::Column], column);
  EXPECT_EQ(b.Member(0)[P::Row], row);
  EXPECT_NE(b.Shows(7, 5).find("L1.15:"), std::string::npos)
      << "the map is back with the leader in the middle";

  // The next three checks start no battle and draw nothing; the fourth draws again.
  b.g.random().PinNext({0.0, 0.0});  // draws that would start a battle
  for (int check = 0; check < 4; ++check) {
    SCOPED_TRACE("check " + std::to_string(check + 1));
    b.s().AtualDNA = kEncounterScript;
    b.s().AtualBase = 0;
    b.Ticks(1);
    if (check < 3) {
      EXPECT_EQ(b.s().AtualBase, 10) << "straight to End";
      EXPECT_EQ(b.g.random().PinnedLeft(), 2u);
      EXPECT_EQ(b.s().Lutou, 2 - check);
    } else {
      EXPECT_EQ(b.s().AtualBase, 7) << "on to BattleStart";
      EXPECT_EQ(b.g.random().PinnedLeft(), 0u);
    }
    b.s().AtualDNA = 0;
    b.s().AtualBase = 0;
  }
}

TEST(BattleFlow, PluralAwardsOverSeveralFoes) {
  KeyDriven b;
  b.Join(0, 1, 30, 3000);
  b.Ticks(1);
  b.Load({SetBand, 1, BattleStart, 9, End});  // two monster 1
  ASSERT_TRUE(b.PlayUntil(0));
  EXPECT_TRUE(b.Saw("RECEBEU 2 PONTOS DE EXPERIÊNCIA."));
  EXPECT_TRUE(b.Saw("GANHOU 2 MOEDAS DE OURO."));
}

TEST(BattleFlow, LostBattleShowsTheClosingScreenAndTheProgramEndsOnTheActionKey) {
  KeyDriven b;
  b.Join(0, 1, 1, 450);
  b.Ticks(1);
  b.Load({SetBand, 38, BattleStart, 17, End});  // monster 15: a thousand life, attack 300
  ASSERT_TRUE(b.PlayUntil(216));
  b.Ticks(4);  // EndScreen, SetTitle, Say: on the wait
  EXPECT_EQ(b.sc().Titulo().text, "FIM");
  EXPECT_TRUE(b.sc().Titulo().visible);
  EXPECT_EQ(b.Line(0), "VOCÊ FOI DERROTADO POR SEUS OPONENTES.");
  b.Ticks(5);
  EXPECT_FALSE(b.g.quit()) << "the closing screen waits for the action key";
  Confirm(b);
  b.Ticks(1);
  EXPECT_TRUE(b.g.quit());
}

// Presses `code`, then ticks until the script stands on its next wait.
void PressAndSettle(Battle& b, int code) {
  b.Key(code);
  b.Ticks(1);
  b.TickToWait();
}

TEST(BattleFlow, SkillMenuOffersTheClassSkillsUsableHereAndRefusesWithoutMana) {
  KeyDriven b;
  b.Join(0, 1, 21, 500, 0);  // GALIAN at 21 knows HEAL (7), MULTI HEAL (14), STAR (21)
  b.Ticks(1);
  b.Load({SetBand, 0, BattleStart, 9, End});
  ASSERT_TRUE(b.PlayUntil(9));
  ASSERT_TRUE(b.TickToWait());
  b.Key(keys::kDown);  // SKILL
  PressAndSettle(b, keys::kCtrl);
  ASSERT_EQ(b.s().AtualDNA, 11);
  EXPECT_EQ(b.s().MaximaOpcao, 3);
  EXPECT_EQ((std::vector<int>{b.s().MenuTextIds[0], b.s().MenuTextIds[1], b.s().MenuTextIds[2],
                              b.s().MenuTextIds[3]}),
            (std::vector<int>{59, 29, 30, 32}));
  for (int i = 0; i < 3; ++i) b.Key(keys::kDown);  // STAR, 15 mana
  PressAndSettle(b, keys::kCtrl);
  EXPECT_EQ(b.Line(0), "NÃO HÁ MANA SUFICIENTE.");
  EXPECT_EQ(b.Member(0)[P::Mana], 0);
  PressAndSettle(b, keys::kCtrl);
  EXPECT_EQ(b.s().AtualDNA, 11) << "the skill menu again, the turn not used up";
  EXPECT_TRUE(b.sc().Seta().visible);
}

TEST(BattleFlow, HealOnTheMapRestoresAMember) {
  Battle b;
  b.Join(0, 1, 21, 100, 100);
  b.Ticks(1);
  b.s().AtualDNA = 12;  // the field menu's skill entry
  b.s().AtualBase = 0;
  ASSERT_TRUE(b.TickToWait());     // who?
  PressAndSettle(b, keys::kCtrl);  // GALIAN
  EXPECT_EQ(b.s().MaximaOpcao, 2) << "STAR is for battle only";
  b.Key(keys::kDown);  // HEAL
  PressAndSettle(b, keys::kCtrl);
  ASSERT_EQ(b.s().AtualDNA, 20);
  PressAndSettle(b, keys::kCtrl);  // the target: GALIAN
  b.Ticks(3);
  EXPECT_EQ(b.Member(0)[P::Life], 300);
  EXPECT_EQ(b.Member(0)[P::Mana], 85);
  EXPECT_EQ(b.s().AtualDNA, 0) << "on the map the heal ends the script";
}

TEST(BattleFlow, PotionOfReviveInBattleBringsAFallenMemberBackIntoHisCell) {
  KeyDriven b;
  b.Join(0, 1, 20, 1000);
  b.Join(1, 2, 20, 0);
  b.s().Items[7][ItemRecord::Count] = 1;  // POTION OF REVIVE
  b.Ticks(1);
  b.Load({SetBand, 0, BattleStart, 25, End});
  ASSERT_TRUE(b.PlayUntil(9));
  ASSERT_TRUE(b.TickToWait());
  EXPECT_EQ(b.Shows(2, 4), "L2:25");
  b.Key(keys::kDown);
  b.Key(keys::kDown);  // ITEM
  PressAndSettle(b, keys::kCtrl);
  ASSERT_EQ(b.s().AtualDNA, 10);
  b.Key(keys::kDown);  // the potion
  PressAndSettle(b, keys::kCtrl);
  ASSERT_EQ(b.s().AtualDNA, 31);
  b.Key(keys::kDown);  // the fallen member
  PressAndSettle(b, keys::kCtrl);
  EXPECT_EQ(b.Member(1)[P::Life], 50);
  EXPECT_EQ(b.Shows(2, 4), "L2:25+L1.12:4");
  EXPECT_EQ(b.s().Items[7][ItemRecord::Count], 0);
  EXPECT_EQ(b.s().AtualDNA, 9) << "the next turn is his";
  EXPECT_EQ(b.s().AtualPC, 1);
}

}  // namespace
}  // namespace velmora
