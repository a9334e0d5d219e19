// The script table: scripts 1..217, written with the step names of script/opcodes.h.
//
// One row per script, in number order: {number, {elements...}}. A relative jump offset is
// followed by the position it leads to, /* to q */, and a line that begins at a position some
// step jumps or skips to is marked with that position, /* q */. Scripts of a common shape
// (encounter terrain, chests, shops, altars, remedies, short talk, empty) are written out in
// full like the others; the comment above each row names its shape and parameters.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "script/opcodes.h"
#include "script/script_table.h"

namespace velmora {
namespace {

struct ScriptRow {
  int16_t number;
  int16_t size;
  int16_t elements[kMaxScriptLength];

  // A script longer than kMaxScriptLength fails to compile (the copy would run past the end).
  constexpr ScriptRow(int16_t n, std::initializer_list<int16_t> e)
      : number(n), size(static_cast<int16_t>(e.size())), elements{} {
    int i = 0;
    for (int16_t x : e) elements[i++] = x;
  }
};

// clang-format off
constexpr ScriptRow kScriptRows[] = {
    // 1: field menu (20 elements).
    {1, {Say, 15, 0, SetValues, 4, 12, 8, 34, 14, 0, Menu, 4, 17, 18, 57, 49, 59, Wait, RunChoice,
         End}},
    // 2: battle loop (6 elements).
    {2, {NextTurn, ExperienceAward, Wait, GoldAward, Wait, Return}},
    // 3: ELDEN, the village guardian, joins once his twin is back (29 elements).
    {3, {IfFlag, 19, 18 /* to 20 */, Say, 111, 0, Wait, Say, 112, 0, Wait, Join, 4, 4, 100, 49,
         SetFlag, 20, GroupMove2, End,
 /* 20 */ Say, 34, 0, Wait, Say, 35, 0, Wait, End}},
    // 4: encounter terrain: groups 0 0 0 1 2 3, ground picture 9 (11 elements).
    {4, {EncounterCheck, 0, 0, 0, 1, 2, 3, BattleStart, 9, GroupMove4,
 /* 10 */ End}},
    // 5: a foe's attack (14 elements).
    {5, {PickMember, Animate, 3, Delay, 250, Animate, 4, HitMember, Delay, 250, Animate, 5, Chain, 2}},
    // 6: inn (29 elements).
    {6, {SayPrice, 37, 10, Menu, 1, 47, 48, Wait, IfOption, 0, 9 /* to 19 */, Pay, 10, 11 /* to 24 */,
         HideView, Delay, 1000, ShowView, RestoreAll,
 /* 19 */ Say, 39, 0, Wait, End,
 /* 24 */ Say, 38, 0, Wait, End}},
    // 7: encounter terrain: groups 0 2 3 3 3 4, ground picture 16 (11 elements).
    {7, {EncounterCheck, 0, 2, 3, 3, 3, 4, BattleStart, 16, GroupMove4,
 /* 10 */ End}},
    // 8: field menu ITEM, use an item outside battle (8 elements).
    {8, {ItemMenu, Say, 14, 0, Wait, RunChoice, Chain, 1}},
    // 9: a member's turn (13 elements).
    {9, {SayActor, SetValues, 2, 13, 11, 10, Menu, 2, 16, 17, 18, Wait, RunChoice}},
    // 10: battle ITEM (8 elements).
    {10, {ItemMenu, Say, 14, 0, Wait, RunChoice, Chain, 9}},
    // 11: battle SKILL (15 elements).
    {11, {SkillMenu, Say, 13, 0, Wait, PayMana, RunSkill, Chain, 9,
   /* 9 */ Say, 60, 0, Wait, Chain, 11}},
    // 12: field menu SKILL, choose the member, then the skill (21 elements).
    {12, {Say, 56, 0, MemberMenu, Wait, SetActor, SkillMenu, Say, 13, 0, Wait, PayMana, RunSkill,
          Chain, 1,
  /* 15 */ Say, 60, 0, Wait, Chain, 12}},
    // 13: attack (15 elements).
    {13, {PickFoe, Wait, Animate, 0, Delay, 250, Animate, 1, HitFoe, Delay, 250, Animate, 2, Chain, 2}},
    // 14: exit (13 elements).
    {14, {Say, 46, 0, Menu, 1, 48, 47, Wait, IfOption, 1, 2 /* to 12 */, Quit,
  /* 12 */ End}},
    // 15: the chest is empty (5 elements).
    {15, {Say, 11, 0, Wait, End}},
    // 16: a chest with gold (10 elements).
    {16, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveGold, 100, Wait, End}},
    // 17: nothing under the bed (5 elements).
    {17, {Say, 36, 0, Wait, End}},
    // 18: save (17 elements).
    {18, {Say, 24, 0, Menu, 4, 59, 25, 26, 27, 28, Wait, SaveChoice, Say, 5, 0, Wait,
  /* 16 */ End}},
    // 19: open quest (15 elements).
    {19, {Say, 23, 0, Menu, 4, 59, 25, 26, 27, 28, Wait, OpenChoice, GameScreen, GroupMove5,
  /* 14 */ End}},
    // 20: HEAL, one member gains 200 life (11 elements).
    {20, {MemberMenu, Say, 109, 0, Wait, SetTarget, AffectMember, 1, 200, ResumeBattle, End}},
    // 21: MULTI HEAL, every member gains 200 life (5 elements).
    {21, {AffectAll, 1, 200, ResumeBattle, End}},
    // 22: TREE, BUSH and PLANT, one foe (15 elements).
    {22, {PickFoe, Wait, Animate, 8, Delay, 250, Animate, 14, HitFoeBySkill, Delay, 250, Animate, 15,
          Chain, 2}},
    // 23: the three BAND skills, every foe (13 elements).
    {23, {Animate, 8, Delay, 250, AnimateAllFoes, 14, HitAllFoes, Delay, 250, AnimateAllFoes, 15,
          Chain, 2}},
    // 24: STAR, EXORCIZE, FIRE, WAVE, HURRICANE, STONE, ICE, BOLT, one foe (15 elements).
    {24, {PickFoe, Wait, Animate, 8, Delay, 250, Animate, 9, HitFoeBySkill, Delay, 250, Animate, 10,
          Chain, 2}},
    // 25: ARVIUS the hunter, joins after the news of the AGRILIA theft (24 elements).
    {25, {Say, 40, 0, Wait, IfFlag, 2, 17 /* to 23 */, Say, 74, 0, Wait, Say, 75, 0, Wait,
          Join, 2, 2, 100, 49, SetFlag, 3, GroupMove2,
  /* 23 */ End}},
    // 26: a shop, prices in gold: DAGGER 10, ROBE 10, LEATHER ARMOUR 30 (29 elements).
    {26, {Say, 42, 43, ShopMenu, 3, 8, 16, 4, Wait, Buy, 8 /* to 18 */, 13 /* to 24 */, Say, 44, 0,
          Wait, Jump, 0,
  /* 18 */ Say, 38, 0, Wait, Jump, 0,
  /* 24 */ Say, 39, 0, Wait, End}},
    // 27: selling shop (18 elements).
    {27, {Say, 6, 43, SellMenu, Wait, Sell, 7 /* to 13 */, Say, 44, 0, Wait, Jump, 0,
  /* 13 */ Say, 39, 0, Wait, End}},
    // 28: a shop, prices in gold: POTION OF HEAL 10, POTION OF MANA 50, POTION OF REVIVE 100 (29
    //     elements).
    {28, {Say, 42, 43, ShopMenu, 3, 5, 6, 7, Wait, Buy, 8 /* to 18 */, 13 /* to 24 */, Say, 44, 0, Wait,
          Jump, 0,
  /* 18 */ Say, 38, 0, Wait, Jump, 0,
  /* 24 */ Say, 39, 0, Wait, End}},
    // 29: POTION OF HEAL (used up before the target is chosen), 500 life (14 elements).
    {29, {GiveItem, -1, 5, MemberMenu, Say, 71, 0, Wait, SetTarget, AffectMember, 1, 500, ResumeBattle,
          End}},
    // 30: POTION OF MANA, 300 mana (14 elements).
    {30, {GiveItem, -1, 6, MemberMenu, Say, 71, 0, Wait, SetTarget, AffectMember, 2, 300, ResumeBattle,
          End}},
    // 31: POTION OF REVIVE, a fallen member rises with 50 life (14 elements).
    {31, {GiveItem, -1, 7, MemberMenu, Say, 71, 0, Wait, SetTarget, AffectMember, 3, 50, ResumeBattle,
          End}},
    // 32: door cell step script (2 elements).
    {32, {GroupMove10, End}},
    // 33: nothing happens (5 elements).
    {33, {Say, 45, 0, Wait, End}},
    // 34: field menu EQUIPMENT (21 elements).
    {34, {Say, 56, 0, MemberMenu, Wait, SetActor, Say, 55, 0, Menu, 3, 51, 52, 53, 54, Wait,
          EquipmentMenu, Wait, Equip, Chain, 1}},
    // 35: person or sign that says the two texts stored in its cell (3 elements).
    {35, {SayCell, Wait, End}},
    // 36: encounter terrain: groups 6 6 6 7 7 8, ground picture 25 (11 elements).
    {36, {EncounterCheck, 6, 6, 6, 7, 7, 8, BattleStart, 25, GroupMove4,
  /* 10 */ End}},
    // 37: encounter terrain: groups 5 15 16 54 55 56, ground picture 9 (11 elements).
    {37, {EncounterCheck, 5, 15, 16, 54, 55, 56, BattleStart, 9, GroupMove4,
  /* 10 */ End}},
    // 38: encounter terrain: groups 8 11 11 12 12 13, ground picture 25 (11 elements).
    {38, {EncounterCheck, 8, 11, 11, 12, 12, 13, BattleStart, 25, GroupMove4,
  /* 10 */ End}},
    // 39: encounter terrain: groups 41 42 43 44 45 46, ground picture 10 (11 elements).
    {39, {EncounterCheck, 41, 42, 43, 44, 45, 46, BattleStart, 10, GroupMove4,
  /* 10 */ End}},
    // 40: encounter terrain: groups 44 44 57 57 58 59, ground picture 10 (11 elements).
    {40, {EncounterCheck, 44, 44, 57, 57, 58, 59, BattleStart, 10, GroupMove4,
  /* 10 */ End}},
    // 41: encounter terrain: groups 9 9 17 18 19 20, ground picture 25 (11 elements).
    {41, {EncounterCheck, 9, 9, 17, 18, 19, 20, BattleStart, 25, GroupMove4,
  /* 10 */ End}},
    // 42: encounter terrain: groups 10 21 22 23 24 25, ground picture 9 (11 elements).
    {42, {EncounterCheck, 10, 21, 22, 23, 24, 25, BattleStart, 9, GroupMove4,
  /* 10 */ End}},
    // 43: encounter terrain: groups 31 32 33 34 35 36, ground picture 9 (11 elements).
    {43, {EncounterCheck, 31, 32, 33, 34, 35, 36, BattleStart, 9, GroupMove4,
  /* 10 */ End}},
    // 44: a bed that offers rest (one dark second, everybody restored), then the save menu (18
    //     elements).
    {44, {Menu, 1, 47, 48, Say, 41, 0, Wait, IfOption, 0, 6 /* to 16 */, HideView, Delay, 1000,
          RestoreAll, ShowView,
  /* 16 */ Chain, 18}},
    // 45: encounter terrain: groups 31 32 33 34 35 36, ground picture 28 (11 elements).
    {45, {EncounterCheck, 31, 32, 33, 34, 35, 36, BattleStart, 28, GroupMove4,
  /* 10 */ End}},
    // 46: encounter terrain: groups 47 48 49 50 51 52, ground picture 9 (11 elements).
    {46, {EncounterCheck, 47, 48, 49, 50, 51, 52, BattleStart, 9, GroupMove4,
  /* 10 */ End}},
    // 47: encounter terrain: groups 53 60 61 62 63 64, ground picture 9 (11 elements).
    {47, {EncounterCheck, 53, 60, 61, 62, 63, 64, BattleStart, 9, GroupMove4,
  /* 10 */ End}},
    // 48: encounter terrain: groups 41 53 65 66 67 68, ground picture 10 (11 elements).
    {48, {EncounterCheck, 41, 53, 65, 66, 67, 68, BattleStart, 10, GroupMove4,
  /* 10 */ End}},
    // 49: encounter terrain: groups 69 70 71 72 73 74, ground picture 25 (11 elements).
    {49, {EncounterCheck, 69, 70, 71, 72, 73, 74, BattleStart, 25, GroupMove4,
  /* 10 */ End}},
    // 50: encounter terrain: groups 74 75 76 77 78 79, ground picture 9 (11 elements).
    {50, {EncounterCheck, 74, 75, 76, 77, 78, 79, BattleStart, 9, GroupMove4,
  /* 10 */ End}},
    // 51: encounter terrain: groups 80 81 81 82 82 83, ground picture 10 (11 elements).
    {51, {EncounterCheck, 80, 81, 81, 82, 82, 83, BattleStart, 10, GroupMove4,
  /* 10 */ End}},
    // 52: AGRILIA, the star's keeper; reward ARMOUR OF THE STAR once (35 elements).
    {52, {IfFlag, 37, 22 /* to 24 */, Say, 138, 0, Wait, IfFlag, 67, 2 /* to 11 */, End,
  /* 11 */ SetFlag, 67, Say, 218, 0, Wait, GiveItem, 1, 34, SayGained, 211, Wait, End,
  /* 24 */ Say, 72, 0, Wait, Say, 73, 0, Wait, SetFlag, 2, End}},
    // 53: encounter terrain: groups 26 84 85 86 87 88, ground picture 25 (11 elements).
    {53, {EncounterCheck, 26, 84, 85, 86, 87, 88, BattleStart, 25, GroupMove4,
  /* 10 */ End}},
    // 54: encounter terrain: groups 89 90 91 92 93 94, ground picture 11 (11 elements).
    {54, {EncounterCheck, 89, 90, 91, 92, 93, 94, BattleStart, 11, GroupMove4,
  /* 10 */ End}},
    // 55: encounter terrain: groups 89 90 91 92 93 94, ground picture 17 (11 elements).
    {55, {EncounterCheck, 89, 90, 91, 92, 93, 94, BattleStart, 17, GroupMove4,
  /* 10 */ End}},
    // 56: a chest with the POTION OF HEAL (13 elements).
    {56, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 5, SayGained, 61, Wait, End}},
    // 57: a chest with the POTION OF REVIVE (13 elements).
    {57, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 7, SayGained, 63, Wait, End}},
    // 58: a chest with the MISTIC LEATHER ARMOUR (13 elements).
    {58, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 45, SayGained, 265, Wait, End}},
    // 59: fight for the TARDAN STAR (18 elements).
    {59, {Say, 141, 0, Wait, SetBand, 26, BattleStart, 25, GiveItem, 1, 20, SayGained, 142, Wait, SetFlag,
          28, GroupMove5, End}},
    // 60: a chest with the the shield of the star (13 elements).
    {60, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 37, SayGained, 214, Wait, End}},
    // 61: the den whose monsters want a banquet (12 elements).
    {61, {Say, 81, 0, Wait, SetBand, 9, BattleStart, 25, SetFlag, 7, GroupMove2, End}},
    // 62: where ELDEN's brother went (9 elements).
    {62, {Say, 255, 0, Wait, Say, 256, 0, Wait, End}},
    // 63: encounter terrain: groups 95 96 97 98 99 100, ground picture 9 (11 elements).
    {63, {EncounterCheck, 95, 96, 97, 98, 99, 100, BattleStart, 9, GroupMove4,
  /* 10 */ End}},
    // 64: MULTI STAR and the other MULTI attack skills, every foe (13 elements).
    {64, {Animate, 8, Delay, 250, AnimateAllFoes, 9, HitAllFoes, Delay, 250, AnimateAllFoes, 10,
          Chain, 2}},
    // 65: a chest with the MISTIC BRACELET (13 elements).
    {65, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 46, SayGained, 272, Wait, End}},
    // 66: a chest with the MISTIC HOOD (13 elements).
    {66, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 47, SayGained, 273, Wait, End}},
    // 67: a chest with the SACRED MACE (13 elements).
    {67, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 48, SayGained, 274, Wait, End}},
    // 68: a chest with the MISTIC HELMET (13 elements).
    {68, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 49, SayGained, 275, Wait, End}},
    // 69: encounter terrain: groups 95 96 97 98 99 100, ground picture 16 (11 elements).
    {69, {EncounterCheck, 95, 96, 97, 98, 99, 100, BattleStart, 16, GroupMove4,
  /* 10 */ End}},
    {70, {End}},
    // 71: COLIN the healer, joins when his four patients are cured (38 elements).
    {71, {IfFlag, 10, 27 /* to 29 */, IfFlag, 12, 24 /* to 29 */, IfFlag, 13, 21 /* to 29 */,
          IfFlag, 15, 18 /* to 29 */, Say, 99, 0, Wait, Say, 100, 0, Wait, Join, 3, 3, 100, 69,
          SetFlag, 16, GroupMove2, End,
  /* 29 */ Say, 84, 0, Wait, Say, 85, 0, Wait, End}},
    {72, {End}}, {73, {End}},
    // 74: a patient who needs GABANIMBO MILK (7 elements).
    {74, {Say, 88, 0, Wait, SetFlag, 56, End}},
    {75, {End}}, {76, {End}}, {77, {End}},
    // 78: the bed that hides the FIREFLOWER SEED (14 elements).
    {78, {IfFlag, 9, 3 /* to 5 */, Chain, 17,
   /* 5 */ GiveItem, 1, 11, SayGained, 92, Wait, SetFlag, 9, End}},
    // 79: a remedy for COLIN's patient: FIREFLOWER SEED (item script; flag 10) (17 elements).
    {79, {IfFacing, 7, 100, 69, 11 /* to 15 */, GiveItem, -1, 11, Say, 93, 0, Wait, SetFlag, 10, End,
  /* 15 */ Chain, 33}},
    // 80: where the VELMORA POWDER lies (13 elements).
    {80, {IfFlag, 11, 2 /* to 4 */, End,
   /* 4 */ GiveItem, 1, 12, SayGained, 94, Wait, SetFlag, 11, End}},
    // 81: a remedy for COLIN's patient: VELMORA POWDER (item script; flag 12) (17 elements).
    {81, {IfFacing, 7, 100, 69, 11 /* to 15 */, GiveItem, -1, 12, Say, 93, 0, Wait, SetFlag, 12, End,
  /* 15 */ Chain, 33}},
    {82, {End}}, {83, {End}},
    // 84: the GABANIMBO farm (24 elements).
    {84, {Say, 95, 0, Wait, IfFlag, 13, 2 /* to 8 */, End,
   /* 8 */ IfFlag, 56, 13 /* to 23 */, SetFlag, 13, Say, 96, 0, Wait, GiveItem, 1, 13, SayGained, 97,
          Wait,
  /* 23 */ End}},
    // 85: a remedy for COLIN's patient: GABANIMBO MILK (item script; flag 13) (17 elements).
    {85, {IfFacing, 7, 100, 69, 11 /* to 15 */, GiveItem, -1, 13, Say, 93, 0, Wait, SetFlag, 13, End,
  /* 15 */ Chain, 33}},
    // 86: fight for the CARNIVOROUS PLANT LEAF (14 elements).
    {86, {SetBand, 10, BattleStart, 9, SetFlag, 14, GiveItem, 1, 14, SayGained, 98, Wait, GroupMove2,
          End}},
    // 87: a remedy for COLIN's patient: CARNIVOROUS PLANT LEAF (item script; flag 15) (17 elements).
    {87, {IfFacing, 7, 100, 69, 11 /* to 15 */, GiveItem, -1, 14, Say, 93, 0, Wait, SetFlag, 15, End,
  /* 15 */ Chain, 33}},
    {88, {End}},
    // 89: a foe's attack (pictures 3, 6, 7) (14 elements).
    {89, {PickMember, Animate, 3, Delay, 250, Animate, 6, HitMember, Delay, 250, Animate, 7, Chain, 2}},
    // 90: the guards of the passage (12 elements).
    {90, {Say, 101, 0, Wait, SetBand, 14, BattleStart, 25, SetFlag, 17, GroupMove5, End}},
    // 91: ELDEN's brother freed (33 elements).
    {91, {Say, 102, 0, Wait, Say, 103, 0, Wait, Say, 104, 0, Wait, Say, 105, 0, Wait, SetFlag, 18,
          GroupMove3, 6, 8, 4, 6, Delay, 100, SetFlag, 19, GroupMove3, 6, 8, 4, 6, End}},
    {92, {End}}, {93, {End}},
    // 94: a shop, prices in gold: DAGGER 10, SWORD 20, SMALL SHIELD 10, ROBE 10, LEATHER ARMOUR 30
    //     (31 elements).
    {94, {Say, 42, 43, ShopMenu, 5, 8, 1, 2, 16, 4, Wait, Buy, 8 /* to 20 */, 13 /* to 26 */,
          Say, 44, 0, Wait, Jump, 0,
  /* 20 */ Say, 38, 0, Wait, Jump, 0,
  /* 26 */ Say, 39, 0, Wait, End}},
    // 95: a shop, prices in gold: DAGGER 10, MACE 16, SWORD 20, SMALL SHIELD 10, LIGHT HELMET 10,
    //     ROBE 10, LEATHER ARMOUR 30 (33 elements).
    {95, {Say, 42, 43, ShopMenu, 7, 8, 15, 1, 2, 3, 16, 4, Wait, Buy, 8 /* to 22 */, 13 /* to 28 */,
          Say, 44, 0, Wait, Jump, 0,
  /* 22 */ Say, 38, 0, Wait, Jump, 0,
  /* 28 */ Say, 39, 0, Wait, End}},
    // 96: ELDEN's brother pretends to be ELDEN (9 elements).
    {96, {Say, 103, 0, Wait, Say, 113, 0, Wait, End}},
    {97, {End}}, {98, {End}}, {99, {End}}, {100, {End}}, {101, {End}},
    // 102: all boats are rented (5 elements).
    {102, {Say, 117, 0, Wait, End}},
    // 103: ELDEN's boat (24 elements).
    {103, {IfFlag, 20, 17 /* to 19 */, Say, 120, 0, Wait, IfFlag, 21, 2 /* to 11 */, End,
   /* 11 */ SetFlag, 21, GroupMove3, 6, 8, 4, 6, End,
   /* 19 */ Say, 119, 0, Wait, End}},
    {104, {End}},
    // 105: the rented boat, boarding (10 elements).
    {105, {SetTravel, 1, GroupMove1, 1, 40, 46, 0, SetFlag, 22, End}},
    // 106: a boat on the open world, boarding (8 elements).
    {106, {SetTravel, 1, GroupMove3, 4, 10, 2, 8, End}},
    {107, {End}}, {108, {End}}, {109, {End}},
    // 110: GLOVA, the star's keeper; reward MISTIC ROBE once (29 elements).
    {110, {IfFlag, 39, 22 /* to 24 */, Say, 138, 0, Wait, IfFlag, 47, 2 /* to 11 */, End,
   /* 11 */ SetFlag, 47, Say, 218, 0, Wait, GiveItem, 1, 42, SayGained, 259, Wait, End,
   /* 24 */ Say, 123, 0, Wait, End}},
    {111, {End}}, {112, {End}},
    // 113: a shop, prices in gold: DAGGER 10, ARROWS 10, BOW 20, MACE 16, SWORD 20, SMALL SHIELD 10,
    //     BRACELET 50, MID SHIELD 40, LIGHT HELMET 10, HOOD 30, STRENGHTEN HELMET 40, ROBE 10,
    //     LEATHER ARMOUR 30, REINFORCED ARMOR 100 (40 elements).
    {113, {Say, 42, 43, ShopMenu, 14, 8, 9, 10, 15, 1, 2, 43, 35, 3, 44, 38, 16, 4, 18, Wait,
           Buy, 8 /* to 29 */, 13 /* to 35 */, Say, 44, 0, Wait, Jump, 0,
   /* 29 */ Say, 38, 0, Wait, Jump, 0,
   /* 35 */ Say, 39, 0, Wait, End}},
    // 114: a shop, prices in gold: ARROWS 10, BOW 20, STAFF 30, SWORD OF FORCE 60, MACE OF FORCE 60,
    //     GREAT SHIELD 80, STRENGHTEN HELMET 40, REINFORCED ARMOR 100 (34 elements).
    {114, {Say, 42, 43, ShopMenu, 8, 9, 10, 17, 28, 32, 36, 38, 18, Wait,
           Buy, 8 /* to 23 */, 13 /* to 29 */, Say, 44, 0, Wait, Jump, 0,
   /* 23 */ Say, 38, 0, Wait, Jump, 0,
   /* 29 */ Say, 39, 0, Wait, End}},
    // 115: a shop, prices in gold: ARROWS 10, BOW 20, STRENGTHEN BOW 60, STAFF 30, SWORD OF FORCE
    //     60, MACE OF FORCE 60, GREAT SHIELD 80, HEAVY HELMET 80, REINFORCED ARMOR 100 (35
    //     elements).
    {115, {Say, 42, 43, ShopMenu, 9, 9, 10, 30, 17, 28, 32, 36, 39, 18, Wait,
           Buy, 8 /* to 24 */, 13 /* to 30 */, Say, 44, 0, Wait, Jump, 0,
   /* 24 */ Say, 38, 0, Wait, Jump, 0,
   /* 30 */ Say, 39, 0, Wait, End}},
    // 116: a shop, prices in gold: ARROWS 10, ARROWS OF FORCE 40, BOW 20, COMPOSED BOW 200, STAFF
    //     30, SWORD OF FORCE 60, MACE OF FORCE 60, GREAT SHIELD 80, HEAVY HELMET 80, HEAVY ARMOUR
    //     200 (36 elements).
    {116, {Say, 42, 43, ShopMenu, 10, 9, 41, 10, 31, 17, 28, 32, 36, 39, 33, Wait,
           Buy, 8 /* to 25 */, 13 /* to 31 */, Say, 44, 0, Wait, Jump, 0,
   /* 25 */ Say, 38, 0, Wait, Jump, 0,
   /* 31 */ Say, 39, 0, Wait, End}},
    {117, {End}},
    // 118: ARBUN, the ruler; treasure room opened after the star's return (24 elements).
    {118, {IfFlag, 26, 13 /* to 15 */, SetFlag, 27, GroupMove11, Say, 138, 0, Wait, Say, 139, 0, Wait,
           End,
   /* 15 */ Say, 72, 0, Wait, Say, 126, 0, Wait, End}},
    {119, {End}}, {120, {End}}, {121, {End}}, {122, {End}}, {123, {End}}, {124, {End}}, {125, {End}},
    {126, {End}}, {127, {End}}, {128, {End}}, {129, {End}}, {130, {End}}, {131, {End}}, {132, {End}},
    {133, {End}}, {134, {End}}, {135, {End}}, {136, {End}}, {137, {End}},
    // 138: the staircase under the bed (12 elements).
    {138, {Say, 130, 0, Wait, SetFlag, 23, GroupMove3, 5, 9, 3, 7, End}},
    {139, {End}}, {140, {End}},
    // 141: GLUMB the thief (28 elements).
    {141, {IfFlag, 24, 4 /* to 6 */, IfFlag, 25, 6 /* to 11 */,
    /* 6 */ Say, 134, 0, Wait, End,
   /* 11 */ SetFlag, 25, Say, 135, 0, Wait, GiveItem, 1, 19, SayGained, 136, Wait, Say, 137, 0, Wait,
           End}},
    // 142: GLUMB's neighbour (7 elements).
    {142, {Say, 133, 0, Wait, SetFlag, 24, End}},
    // 143: the altar of the ARBUN STAR (item script; area 16, flag 26) (18 elements).
    {143, {IfFacing, 16, 100, 49, 12 /* to 16 */, GiveItem, -1, 19, SetFlag, 26, GroupMove3, 6, 8, 4, 6,
           End,
   /* 16 */ Chain, 33}},
    {144, {End}}, {145, {End}}, {146, {End}}, {147, {End}}, {148, {End}},
    // 149: the altar of the TARDAN STAR (item script; area 20, flag 29) (18 elements).
    {149, {IfFacing, 20, 100, 49, 12 /* to 16 */, GiveItem, -1, 20, SetFlag, 29, GroupMove3, 6, 8, 4, 6,
           End,
   /* 16 */ Chain, 33}},
    // 150: TARDAN, the ruler; gold offered, treasure room opened after the star's return (24
    //     elements).
    {150, {IfFlag, 29, 13 /* to 15 */, SetFlag, 30, GroupMove11, Say, 138, 0, Wait, Say, 139, 0, Wait,
           End,
   /* 15 */ Say, 72, 0, Wait, Say, 143, 0, Wait, End}},
    {151, {End}}, {152, {End}}, {153, {End}},
    // 154: the castle guards (12 elements).
    {154, {Say, 146, 0, Wait, SetBand, 27, BattleStart, 11, SetFlag, 31, GroupMove2, End}},
    {155, {End}}, {156, {End}},
    // 157: BRUDAN, the charmed ruler, freed after the star's return (20 elements).
    {157, {IfFlag, 33, 13 /* to 15 */, SetFlag, 34, Say, 150, 0, Wait, Say, 151, 0, GroupMove11, Wait,
           End,
   /* 15 */ Say, 145, 0, Wait, End}},
    // 158: GORN, the royal wizard, fight for the BRUDAN STAR (22 elements).
    {158, {Say, 147, 0, Wait, Say, 141, 0, Wait, SetBand, 28, BattleStart, 11, GiveItem, 1, 21,
           SayGained, 148, Wait, SetFlag, 32, GroupMove2, End}},
    // 159: the altar of the BRUDAN STAR (item script; area 18, flag 33) (18 elements).
    {159, {IfFacing, 18, 100, 49, 12 /* to 16 */, GiveItem, -1, 21, SetFlag, 33, GroupMove3, 6, 8, 4, 6,
           End,
   /* 16 */ Chain, 33}},
    // 160: a guard stops intruders (5 elements).
    {160, {Say, 149, 0, Wait, End}},
    // 161: a BRUDAN townsman about GORN (21 elements).
    {161, {Say, 152, 0, Wait, Say, 153, 0, Wait, Say, 154, 0, Wait, Say, 155, 0, Wait, Say, 157, 0,
           Wait, End}},
    {162, {End}}, {163, {End}},
    // 164: the freed town will be rebuilt (9 elements).
    {164, {Say, 150, 0, Wait, Say, 156, 0, Wait, End}},
    {165, {End}}, {166, {End}}, {167, {End}},
    // 168: a foe's attack (pictures 11 and 5, no pause before the blow) (10 elements).
    {168, {PickMember, Animate, 11, HitMember, Delay, 250, Animate, 5, Chain, 2}},
    // 169: the altar of the ELDEN'S VILLAGE STAR (item script; area 4, flag 35) (18 elements).
    {169, {IfFacing, 4, 100, 49, 12 /* to 16 */, GiveItem, -1, 22, SetFlag, 35, GroupMove3, 6, 8, 4, 6,
           End,
   /* 16 */ Chain, 33}},
    // 170: the altar of the CURINIA STAR (item script; area 8, flag 36) (18 elements).
    {170, {IfFacing, 8, 100, 49, 12 /* to 16 */, GiveItem, -1, 23, SetFlag, 36, GroupMove3, 6, 8, 4, 6,
           End,
   /* 16 */ Chain, 33}},
    // 171: the altar of the AGRILIA STAR (item script; area 5, flag 37) (18 elements).
    {171, {IfFacing, 5, 100, 49, 12 /* to 16 */, GiveItem, -1, 24, SetFlag, 37, GroupMove3, 6, 8, 4, 6,
           End,
   /* 16 */ Chain, 33}},
    // 172: the altar of the SUBARTA STAR (item script; area 22, flag 38) (18 elements).
    {172, {IfFacing, 22, 100, 49, 12 /* to 16 */, GiveItem, -1, 25, SetFlag, 38, GroupMove3, 6, 8, 4, 6,
           End,
   /* 16 */ Chain, 33}},
    // 173: the altar of the GLOVA STAR (item script; area 14, flag 39) (18 elements).
    {173, {IfFacing, 14, 100, 49, 12 /* to 16 */, GiveItem, -1, 26, SetFlag, 39, GroupMove3, 6, 8, 4, 6,
           End,
   /* 16 */ Chain, 33}},
    // 174: fight for the GLOVA STAR (18 elements).
    {174, {Say, 164, 0, Wait, SetBand, 29, BattleStart, 25, GiveItem, 1, 26, SayGained, 163,
           Wait, SetFlag, 40, GroupMove5, End}},
    {175, {End}}, {176, {End}}, {177, {End}}, {178, {End}}, {179, {End}}, {180, {End}},
    // 181: the pirates' door guard (13 elements).
    {181, {IfFlag, 42, 6 /* to 8 */, Say, 171, 0, Wait, End,
    /* 8 */ Say, 167, 0, Wait, End}},
    {182, {End}},
    // 183: a chest with the ELDEN'S VILLAGE STAR (13 elements).
    {183, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 22, SayGained, 159, Wait, End}},
    // 184: a shop, prices in gold: PASS 50 (27 elements).
    {184, {Say, 42, 43, ShopMenu, 1, 27, Wait, Buy, 8 /* to 16 */, 13 /* to 22 */, Say, 44, 0, Wait,
           Jump, 0,
   /* 16 */ Say, 38, 0, Wait, Jump, 0,
   /* 22 */ Say, 39, 0, Wait, End}},
    // 185: the PASS (item script) (25 elements).
    {185, {IfFlag, 42, 3 /* to 5 */,
    /* 3 */ Chain, 33,
    /* 5 */ IfFacing, 13, 80, 74, -6 /* to 3 */, GiveItem, -1, 27, Say, 171, 0, Wait, SetFlag, 42,
           GroupMove3, 6, 8, 4, 6, End}},
    {186, {End}}, {187, {End}},
    // 188: a chest with the POTION OF MANA (13 elements).
    {188, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 6, SayGained, 62, Wait, End}},
    {189, {End}}, {190, {End}},
    // 191: fight for the SUBARTA STAR (18 elements).
    {191, {Say, 101, 0, Wait, SetBand, 30, BattleStart, 25, GiveItem, 1, 25, SayGained, 162, Wait,
           SetFlag, 44, GroupMove5, End}},
    {192, {End}}, {193, {End}}, {194, {End}}, {195, {End}},
    // 196: KROV, the dark mage, fight for the AGRILIA STAR (22 elements).
    {196, {Say, 175, 0, Wait, Say, 141, 0, Wait, SetBand, 37, BattleStart, 11, GiveItem, 1, 24,
           SayGained, 161, Wait, SetFlag, 45, GroupMove2, End}},
    // 197: a monster threatens (5 elements).
    {197, {Say, 176, 0, Wait, End}},
    {198, {End}}, {199, {End}}, {200, {End}}, {201, {End}},
    // 202: fight for the CURINIA STAR (18 elements).
    {202, {Say, 164, 0, Wait, SetBand, 38, BattleStart, 17, GiveItem, 1, 23, SayGained, 160,
           Wait, SetFlag, 46, GroupMove5, End}},
    {203, {End}},
    // 204: the summoner (63 elements).
    {204, {IfFlag, 26, 32 /* to 34 */, IfFlag, 29, 29 /* to 34 */, IfFlag, 33, 26 /* to 34 */,
           IfFlag, 35, 23 /* to 34 */, IfFlag, 36, 20 /* to 34 */, IfFlag, 37, 17 /* to 34 */,
           IfFlag, 38, 14 /* to 34 */, IfFlag, 39, 11 /* to 34 */, Say, 184, 0, Wait, Say, 185, 0, Wait,
           Chain, 205,
   /* 34 */ Say, 177, 0, Wait, Say, 178, 0, Wait, Say, 179, 0, Wait, Say, 180, 0, Wait, Say, 181, 0,
           Wait, Say, 182, 0, Wait, Say, 183, 0, Wait, End}},
    // 205: the final battle (7 elements).
    {205, {SetBand, 40, BattleStart, 17, GroupMove2, Chain, 217}},
    // 206: EXTRA HEAL, one member gains 500 life (11 elements).
    {206, {MemberMenu, Say, 109, 0, Wait, SetTarget, AffectMember, 1, 500, ResumeBattle, End}},
    // 207: EXTRA MULTI HEAL, every member gains 500 life (5 elements).
    {207, {AffectAll, 1, 500, ResumeBattle, End}},
    // 208: TOTAL HEAL, one member gains 10000 life (11 elements).
    {208, {MemberMenu, Say, 109, 0, Wait, SetTarget, AffectMember, 1, 10000, ResumeBattle, End}},
    // 209: TOTAL MULTI HEAL, every member gains 10000 life (5 elements).
    {209, {AffectAll, 1, 10000, ResumeBattle, End}},
    // 210: a foe's attack on every member (pictures 12, 6, 13, pauses of 500 ms) (14 elements).
    {210, {PickMember, Animate, 12, Delay, 500, Animate, 6, HitAllMembers, Delay, 500, Animate, 13,
           Chain, 2}},
    // 211: opening (10 elements).
    {211, {Say, 281, 282, Menu, 1, 278, 279, Wait, Chain, 214}},
    // 212: SUBARTA, the star's keeper; reward HELMET OF THE STAR once (29 elements).
    {212, {IfFlag, 38, 22 /* to 24 */, Say, 138, 0, Wait, IfFlag, 49, 2 /* to 11 */, End,
   /* 11 */ SetFlag, 49, Say, 218, 0, Wait, GiveItem, 1, 40, SayGained, 217, Wait, End,
   /* 24 */ Say, 72, 0, Wait, End}},
    // 213: a chest with the SWORD OF THE STAR (13 elements).
    {213, {SetCellFlag, GroupMove3, 6, 8, 4, 6, GiveItem, 1, 29, SayGained, 206, Wait, End}},
    // 214: title (16 elements).
    {214, {TitleScreen, SetValues, 2, 215, 19, 14, Say, 220, 0, Menu, 2, 221, 222, 49, Wait,
           RunChoice}},
    // 215: new quest (27 elements).
    {215, {GameScreen, GroupMove5, Say, 229, 0, Wait, Say, 230, 0, Wait, Say, 231, 0, Wait, Say, 232, 0,
           Wait, Say, 233, 0, Wait, Say, 234, 0, Wait, End}},
    // 216: defeat (8 elements).
    {216, {EndScreen, SetTitle, 223, Say, 224, 0, Wait, Quit}},
    // 217: victory (16 elements).
    {217, {Say, 225, 0, Wait, Say, 226, 0, Wait, EndScreen, SetTitle, 223, Say, 227, 0, Wait, Quit}},
};
// clang-format on

constexpr bool RowsInOrder() {
  int total = 0;
  for (int i = 0; i < kScriptCount; ++i) {
    if (kScriptRows[i].number != kFirstScript + i) return false;
    if (kScriptRows[i].size < 1 || kScriptRows[i].size > kMaxScriptLength) return false;
    total += kScriptRows[i].size;
  }
  return total == kScriptElementTotal;
}
static_assert(std::size(kScriptRows) == kScriptCount, "one row per script 1..217");
static_assert(RowsInOrder(), "rows out of order, or the element total is not 2281");

}  // namespace

std::span<const int16_t> ScriptElements(int number) {
  if (number < kFirstScript || number > kLastScript) return {};
  const ScriptRow& row = kScriptRows[number - kFirstScript];
  return {row.elements, static_cast<size_t>(row.size)};
}

}  // namespace velmora
