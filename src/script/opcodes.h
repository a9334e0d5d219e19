// The steps of the script interpreter: one opcode per step, and one table that says, for each,
// its name, how many elements it takes, what kinds of operands it reads, where the script goes
// on after it, what decides between its ways, where it may pass control and what it changes in
// the quest. The interpreter's handlers, the static check of the script table, the walk of the
// story and the tools all read this one table; it is sized and ordered at compile time, so it
// cannot drift.
//
// A script is a list of signed 16-bit elements: an opcode, then its operands. Below, P is the
// position of the opcode, E1, E2, ... the elements at P+1, P+2, ...; t a text row, f a flag,
// k an item, s a script number, d a relative jump offset, n a count.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace velmora {

// The step enumerators live in their own namespace, so that a function of the game named like a
// step (party/items.h has GiveItem) does not clash with them; `velmora` sees them through the
// using-directive after the enum, so scripts read {Say, 281, 282, ...}. Where both a function
// and a step of one name are in sight, call the function as velmora::GiveItem (qualified lookup
// finds the function) and name the step op::GiveItem.
namespace op {
// clang-format off
enum Op : int16_t {
//  step               elements                  effect                                       next
  Wait = 0,         // 0                         hold; the action key moves past it          P+1 (after the key)
  End,              // 1                         close the dialog; no script (214 before a    stop
                    //                           quest has begun)
  Say,              // 2 t1 t2                   the two dialog lines show t1 and t2          P+3
  Menu,             // 3 n t0..tn                option list of n+1 options                   P+n+3
  IfOption,         // 4 v d                     chosen option = v?                           yes P+3, no P+2+d
  SetFlag,          // 5 f                       flag f = 1                                   P+2
  IfFlag,           // 6 f d                     flag f set?                                  yes P+3, no P+2+d
  OpenEntry,        // 7                         empty, show and enable the text entry        P+1
  Quit,             // 8                         end the program                              stop
  Jump,             // 9 q                       -                                            q (absolute)
  Chain,            // 10 s                      run script s from 0                          switch
  NumberMenu,       // 11 lo hi                  number entry lo..hi                          P+3
  Draw,             // 12 a b                    AtualSorteio = a + r*b, r in [0,1)           P+3
  BattleStart,      // 13 g                      battle on ground g; caller saved             switch, back at P+2
  GroupMove1,       // 14 a b c d                Mover_Grupo mode 1 (reads the operands)      P+5
  ExperienceAward,  // 15                        foes' experience to living members           P+1
  SetValues,        // 16 n u0..un               MenuValues(i) = ui                           P+n+3
  RunChoice,        // 17                        run script MenuValues(chosen) if above 0     switch, or P+1
  PickFoe,          // 18                        open the foe selection frame                 P+1
  SetNotes,         // 19 n u0..un               MenuNotes(i) = ui; show the note label       P+n+3
  SaveChoice,       // 20                        save into the chosen slot (option 0: skip)   saved P+1, skip P+5
  OpenChoice,       // 21                        open the chosen slot (option 0: skip)        read P+1, skip P+3
  GiveGold,         // 22 n                      Gold += n, and say so                        P+2
  GroupMove2,       // 23                        Mover_Grupo mode 2                           P+1
  EncounterCheck,   // 24 g1..g6                 maybe a random battle with group gk          battle P+7, none P+10
  NextTurn,         // 25                        hand the turn on (216 when all fell)         switch, victory P+1
  GoldAward,        // 26                        foes' gold to the party, and say so          P+1
  Return,           // 27                        back to the script that started the battle   switch
  ItemMenu,         // 28                        list of usable items                         P+1
  SkillMenu,        // 29                        list of AtualPC's skills                     P+1
  PayMana,          // 30                        pay the chosen skill's mana cost             paid P+1, short P+4
  RunSkill,         // 31                        run the chosen skill's script                switch, option 0 P+1
  SetActor,         // 32                        AtualPC = chosen option                      P+1
  MemberMenu,       // 33                        option list of the drawn members             P+1
  EquipmentMenu,    // 34                        list of pieces for the chosen body slot      P+1
  Equip,            // 35                        put the chosen piece on                      P+1
  GroupMove3,       // 36 x1 x2 y1 y2            Mover_Grupo mode 3: redraw that view block   P+5
  RestoreAll,       // 37                        living members to full life and mana         P+1
  SayPrice,         // 38 t n                    first line: t & n & text 22                  P+3
  Pay,              // 39 n d                    Gold -= n if there is enough                 paid P+3, short P+2+d
  HideView,         // 40                        hide the map view                            P+1
  ShowView,         // 41                        show the map view                            P+1
  Delay,            // 42 ms                     the next tick comes ms later                 P+2
  Buy,              // 43 d1 d2                  buy the chosen item                          bought P+3, dear P+1+d1,
                    //                                                                        option 0 P+2+d2
  SellMenu,         // 44                        list of sellable items owned                 P+1
  Sell,             // 45 d                      sell the chosen item                         sold P+2, option 0 P+1+d
  SetTarget,        // 46                        AtualAlvo = chosen option                    P+1
  AffectMember,     // 47 kind n                 Efeito_Magico on member AtualAlvo            P+3
  GroupMove4,       // 48                        Mover_Grupo mode 4                           P+1
  Animate,          // 49 k                      battle picture step k                        P+2
  HitFoe,           // 50                        AtualPC strikes foe InimigoAlvo              P+1
  PickMember,       // 51                        InimigoAlvo = a random living member         P+1
  HitMember,        // 52                        the foe of this turn strikes InimigoAlvo     P+1
  GiveItem,         // 53 n k                    count of item k += n                         P+3
  ResumeBattle,     // 54                        in battle: back to script 2                  switch, outside P+1
  AffectAll,        // 55 kind n                 Efeito_Magico on every present member        P+3
  HitAllFoes,       // 56                        AtualPC's skill strikes every foe            P+1
  Join,             // 57 t class col row        a new member takes the first free slot       P+5
  ShopMenu,         // 58 n k1..kn               buy list of n items                          P+n+2
  SetBand,          // 59 g                      AtualBando = g                               P+2
  SayGained,        // 60 t                      first line: text 21 & t & "."                P+2
  IfFacing,         // 61 a x y d                in area a facing cell (x, y)?                yes P+5, no P+4+d
  HitFoeBySkill,    // 62                        skill SkillNo strikes foe InimigoAlvo        P+1
  GroupMove5,       // 63                        Mover_Grupo mode 5                           P+1
  SetTravel,        // 64 m                      TravelMode = m                               P+2
  SetCellFlag,      // 65                        set the flag named by the faced cell         P+1
  AnimateAllFoes,   // 66 k                      battle picture step k on every foe slot      P+2
  TitleScreen,      // 67                        title layout (and the language chosen)       P+1
  GameScreen,       // 68                        game layout; StatusPanelOn = 1               P+1
  EndScreen,        // 69                        closing layout                               P+1
  SetTitle,         // 70 t                      the title shows t                            P+2
  SayActor,         // 71                        first line: text 228 & AtualPC's name & "."  P+1
  GroupMove10,      // 72                        Mover_Grupo mode 10 (a door)                 P+1
  SayCell,          // 73                        the faced cell's two texts                   P+1
  GroupMove11,      // 74                        Mover_Grupo mode 11                          P+1
  HitAllMembers,    // 75                        the foe of this turn strikes every member    P+1
};
// clang-format on
}  // namespace op
using op::Op;
using namespace op;  // NOLINT: the step names are the vocabulary of every script

// Notes on the less obvious steps.
//
// - Relative jumps count from the operand that holds them: d of IfOption, IfFlag and Pay from
//   P+2, d of IfFacing from P+4, d1 of Buy from P+1, d2 from P+2, d of Sell from P+1. Offsets
//   may be negative. Jump alone is absolute within the script.
// - An element that is not a step (0 is Wait, any other value outside 0..75) leaves the script
//   where it is: Wait until the action key, anything else for good.
// - BattleStart saves the caller (DNAX = this script, BaseX = P+2) and passes control to the
//   battle loop, script 2, which goes back there with Return after the victory.
// - EncounterCheck is always followed, at P+7, by a BattleStart and one more one-element step
//   (P+9), which therefore runs only after a battle; both ways meet again at P+10.
// - SaveChoice with option 0 skips the four elements after it (a Say and a Wait), OpenChoice
//   the two after it; PayMana when short skips the three after it (RunSkill and a Chain).
// - ItemMenu, SkillMenu, EquipmentMenu and SellMenu leave the advance to their list builders;
//   ShopMenu's builder moves AtualBase to the last item number and the step then adds 1;
//   GroupMove1 and GroupMove3 let Mover_Grupo read the four operands and step past them. To
//   the script all of these are plain steps of the lengths given here.
// - AffectMember and AffectAll keep AtualBase at P+2 while Efeito_Magico reads the amount.
// - RunChoice, RunSkill, ResumeBattle and NextTurn may switch or go on: RunChoice goes on when
//   the chosen value is 0 or less, RunSkill when option 0 was chosen, ResumeBattle outside a
//   battle, NextTurn after the victory.
// - Menu, SetValues and SetNotes store n = entries - 1 after the opcode; ShopMenu stores the
//   number of items itself.

inline constexpr int kOpCount = 76;

// Where a step sends the script when it is done.
enum class Flow : uint8_t {
  kNext,       // goes on at P + length (and at its branch targets, if any)
  kJump,       // Jump: goes on at the absolute position E1 only
  kStop,       // End, Quit: no next position
  kSwitch,     // Chain, Return: always passes control to another script
  kMaySwitch,  // RunChoice, RunSkill, ResumeBattle, NextTurn: another script, or P + length
  kBattle,     // BattleStart: the battle runs, then the script goes on at P + length
};

// A second (or third) next position besides the one of Flow.
struct Branch {
  enum Kind : uint8_t {
    kNone,
    kRelative,  // P + n + E(n): an offset held by operand n, counted from that operand
    kSkip,      // P + n: a fixed skip
  };
  Kind kind = kNone;
  int8_t n = 0;
};

// What an operand names, for the checks of the script table and the walk of the story.
enum class Arg : uint8_t {
  kNumber,    // a picture, a ground, a view block, a delay, an option: not looked up here
  kText,      // a row of the text table
  kItem,      // an item of the state's items
  kFlag,      // a story flag
  kScript,    // a script, 1..kLastScript
  kOffset,    // a relative jump offset (see Branch::kRelative)
  kPosition,  // an absolute position in the same script (Jump)
  kCount,     // the count element of a counted step
  kValue,     // a menu value (a script for RunChoice, an item, skill or piece for the lists)
  kAmount,    // an amount of gold or of an item
  kClass,     // a class
  kArea,      // an area
  kColumn,    // a column of the area's grid
  kRow,       // a row of the area's grid
  kFacing,    // 0 down, 1 right, 2 left, 3 up
  kMode,      // a travel mode (1: aboard the boat)
  kGroup,     // an encounter group
};

// What a step changes in the quest (flags, gold, items, members, the roster, where the party
// stands), or what it leaves for a later step of the same script that does (the menu values
// RunChoice runs, the shop list Buy buys from, the band a battle fights). The walk of the story
// has one rule for each; a step that changes none of these is kNone.
enum class Effect : uint8_t {
  kNone,
  kFlag,        // SetFlag: its flag operand is set
  kCellFlag,    // SetCellFlag: the flag named by the faced cell (Param1) is set
  kGainGold,    // gold is given: the amount operand, or the foes' reward
  kPayGold,     // the amount operand is paid, if the party holds it
  kItem,        // GiveItem: the count of its item operand moves by its amount operand
  kBuy,         // the chosen item of the shop list: its unit is added and its price paid
  kSell,        // the chosen item is sold for gold
  kEquip,       // a piece moves between the stock and a member
  kMembers,     // the members' life, mana or experience
  kJoin,        // a member of the class operand joins the party
  kMove,        // the party is put on the area, column, row and facing operands
  kMoveByCell,  // ... on those the leader's cell holds (Param1..Param4)
  kTravel,      // the travel mode operand (1: the boat is taken)
  kQuit,        // the program ends
  kBattle,      // a battle with the band of SetBand
  kValues,      // the menu values (counted entries)
  kShopList,    // the items of the buy list (counted entries)
  kBand,        // the encounter group of the next battle
  kSaveQuest,   // the quest is written to the chosen slot (the quest itself stays)
  kOpenQuest,   // the quest of the chosen slot replaces the one played
};

// Where a step that may switch script passes control (Flow kSwitch, kMaySwitch, kBattle).
enum class Goes : uint8_t {
  kStays,        // no switch
  kScript,       // the script its kScript operand names (Chain)
  kChosenValue,  // the script the chosen option's menu value names (RunChoice)
  kChosenSkill,  // the script of the chosen skill (RunSkill)
  kBattleLoop,   // the battle loop, script 2 (BattleStart; ResumeBattle in a battle)
  kCaller,       // back to the script that started the battle (Return)
  kTurn,         // the turn script of the next combatant (NextTurn)
};

// What decides between the next positions of a step with branches.
enum class Test : uint8_t {
  kNone,    // no branch
  kFlag,    // IfFlag: the fall-through when its flag operand is set, else the branch
  kFacing,  // IfFacing: the fall-through in the area of its operands facing their cell
  kAny,     // the player's choice, the gold or mana held, the dice: every way can be taken
};

inline constexpr int kMaxFixedOperands = 6;  // EncounterCheck's six groups

struct OpInfo {
  Op op;
  std::string_view name;
  int8_t length;  // elements of the step; for a counted step, add its count element E1
  bool counted;   // Menu, SetValues, SetNotes, ShopMenu
  Flow flow;
  std::array<Branch, 2> branches;
  Effect effect;
  Goes goes;
  Test test;
  // Kinds of the operands E1 .. E(length-1) of a fixed-length step; for a counted step
  // args[0] is kCount and args[1] the kind of every entry after it.
  std::array<Arg, kMaxFixedOperands> args;
};

namespace op_table {
inline constexpr Branch kNo{};
constexpr Branch Rel(int8_t operand) { return Branch{Branch::kRelative, operand}; }
constexpr Branch Skip(int8_t n) { return Branch{Branch::kSkip, n}; }
inline constexpr Flow N = Flow::kNext, Goto = Flow::kJump, Stop = Flow::kStop, Switch = Flow::kSwitch,
                      May = Flow::kMaySwitch, Fight = Flow::kBattle;
inline constexpr Arg X = Arg::kNumber, T = Arg::kText, I = Arg::kItem, F = Arg::kFlag, S = Arg::kScript,
                     D = Arg::kOffset, Q = Arg::kPosition, C = Arg::kCount, V = Arg::kValue, A = Arg::kAmount,
                     Cls = Arg::kClass, Ar = Arg::kArea, Col = Arg::kColumn, Row = Arg::kRow,
                     Fac = Arg::kFacing, Md = Arg::kMode, G = Arg::kGroup;
inline constexpr Effect No = Effect::kNone, Flg = Effect::kFlag, CFl = Effect::kCellFlag,
                        Gan = Effect::kGainGold, Pd = Effect::kPayGold, Itm = Effect::kItem,
                        Pur = Effect::kBuy, Sel = Effect::kSell, Eqp = Effect::kEquip, Mem = Effect::kMembers,
                        Jn = Effect::kJoin, Mv = Effect::kMove, MvC = Effect::kMoveByCell,
                        Trv = Effect::kTravel, Qt = Effect::kQuit, Btl = Effect::kBattle,
                        Val = Effect::kValues, Shp = Effect::kShopList, Bnd = Effect::kBand,
                        Sav = Effect::kSaveQuest, Opn = Effect::kOpenQuest;
inline constexpr Goes Stay = Goes::kStays, ToOp = Goes::kScript, ToVal = Goes::kChosenValue,
                      ToSkl = Goes::kChosenSkill, ToBtl = Goes::kBattleLoop, ToCal = Goes::kCaller,
                      ToTrn = Goes::kTurn;
inline constexpr Test NoQ = Test::kNone, IfF = Test::kFlag, IfC = Test::kFacing, Any = Test::kAny;

// clang-format off
// One row per step, in opcode order. Flows: N next, Goto absolute jump, Stop, Switch, May
// (may switch), Fight (battle). Effects: No none, Flg flag, CFl the faced cell's flag, Gan gain gold, Pd pay gold,
// Itm item, Pur buy, Sel sell, Eqp equip, Mem the members, Jn join, Mv move, MvC move by the cell,
// Trv travel mode, Qt quit, Btl battle, Val menu values, Shp shop list, Bnd band, Sav save, Opn
// open. Goes: Stay, ToOp the script operand, ToVal the chosen value, ToSkl the chosen skill,
// ToBtl the battle loop, ToCal the caller, ToTrn the next turn. Tests: NoQ none, IfF flag, IfC
// faced cell, Any every way. Operands: X number, T text, I item, F flag, S script, D offset,
// Q position, C count, V menu value, A amount, Cls class, Ar area, Col column, Row row, Fac
// facing, Md travel mode, G group; a counted step lists C and the kind of its entries.
#define VELMORA_OP_ROW(step, len, counted, flow, b1, b2, effect, goes, test, ...) \
  OpInfo{op::step, #step, len, counted, flow, {b1, b2}, effect, goes, test, {__VA_ARGS__}}
inline constexpr OpInfo kRows[] = {
    //             step       length counted flow  branch 1  branch 2 effect goes  test   operands
    VELMORA_OP_ROW(Wait,            1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(End,             1, false, Stop,   kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(Say,             3, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  T, T),
    VELMORA_OP_ROW(Menu,            3, true,  N,      kNo,      kNo,     No,  Stay,  NoQ,  C, T),
    VELMORA_OP_ROW(IfOption,        3, false, N,      Rel(2),   kNo,     No,  Stay,  Any,  X, D),
    VELMORA_OP_ROW(SetFlag,         2, false, N,      kNo,      kNo,     Flg, Stay,  NoQ,  F),
    VELMORA_OP_ROW(IfFlag,          3, false, N,      Rel(2),   kNo,     No,  Stay,  IfF,  F, D),
    VELMORA_OP_ROW(OpenEntry,       1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(Quit,            1, false, Stop,   kNo,      kNo,     Qt,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(Jump,            2, false, Goto,   kNo,      kNo,     No,  Stay,  NoQ,  Q),
    VELMORA_OP_ROW(Chain,           2, false, Switch, kNo,      kNo,     No,  ToOp,  NoQ,  S),
    VELMORA_OP_ROW(NumberMenu,      3, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  X, X),
    VELMORA_OP_ROW(Draw,            3, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  X, X),
    VELMORA_OP_ROW(BattleStart,     2, false, Fight,  kNo,      kNo,     Btl, ToBtl, NoQ,  X),
    VELMORA_OP_ROW(GroupMove1,      5, false, N,      kNo,      kNo,     Mv,  Stay,  NoQ,  Ar, Col, Row, Fac),
    VELMORA_OP_ROW(ExperienceAward, 1, false, N,      kNo,      kNo,     Mem, Stay,  NoQ,  ),
    VELMORA_OP_ROW(SetValues,       3, true,  N,      kNo,      kNo,     Val, Stay,  NoQ,  C, V),
    VELMORA_OP_ROW(RunChoice,       1, false, May,    kNo,      kNo,     No,  ToVal, NoQ,  ),
    VELMORA_OP_ROW(PickFoe,         1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(SetNotes,        3, true,  N,      kNo,      kNo,     No,  Stay,  NoQ,  C, X),
    VELMORA_OP_ROW(SaveChoice,      1, false, N,      Skip(5),  kNo,     Sav, Stay,  Any,  ),
    VELMORA_OP_ROW(OpenChoice,      1, false, N,      Skip(3),  kNo,     Opn, Stay,  Any,  ),
    VELMORA_OP_ROW(GiveGold,        2, false, N,      kNo,      kNo,     Gan, Stay,  NoQ,  A),
    VELMORA_OP_ROW(GroupMove2,      1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(EncounterCheck,  7, false, N,      Skip(10), kNo,     No,  Stay,  Any,  G, G, G, G, G, G),
    VELMORA_OP_ROW(NextTurn,        1, false, May,    kNo,      kNo,     No,  ToTrn, NoQ,  ),
    VELMORA_OP_ROW(GoldAward,       1, false, N,      kNo,      kNo,     Gan, Stay,  NoQ,  ),
    VELMORA_OP_ROW(Return,          1, false, Switch, kNo,      kNo,     No,  ToCal, NoQ,  ),
    VELMORA_OP_ROW(ItemMenu,        1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(SkillMenu,       1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(PayMana,         1, false, N,      Skip(4),  kNo,     Mem, Stay,  Any,  ),
    VELMORA_OP_ROW(RunSkill,        1, false, May,    kNo,      kNo,     No,  ToSkl, NoQ,  ),
    VELMORA_OP_ROW(SetActor,        1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(MemberMenu,      1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(EquipmentMenu,   1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(Equip,           1, false, N,      kNo,      kNo,     Eqp, Stay,  NoQ,  ),
    VELMORA_OP_ROW(GroupMove3,      5, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  X, X, X, X),
    VELMORA_OP_ROW(RestoreAll,      1, false, N,      kNo,      kNo,     Mem, Stay,  NoQ,  ),
    VELMORA_OP_ROW(SayPrice,        3, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  T, A),
    VELMORA_OP_ROW(Pay,             3, false, N,      Rel(2),   kNo,     Pd,  Stay,  Any,  A, D),
    VELMORA_OP_ROW(HideView,        1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(ShowView,        1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(Delay,           2, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  X),
    VELMORA_OP_ROW(Buy,             3, false, N,      Rel(1),   Rel(2),  Pur, Stay,  Any,  D, D),
    VELMORA_OP_ROW(SellMenu,        1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(Sell,            2, false, N,      Rel(1),   kNo,     Sel, Stay,  Any,  D),
    VELMORA_OP_ROW(SetTarget,       1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(AffectMember,    3, false, N,      kNo,      kNo,     Mem, Stay,  NoQ,  X, X),
    VELMORA_OP_ROW(GroupMove4,      1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(Animate,         2, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  X),
    VELMORA_OP_ROW(HitFoe,          1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(PickMember,      1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(HitMember,       1, false, N,      kNo,      kNo,     Mem, Stay,  NoQ,  ),
    VELMORA_OP_ROW(GiveItem,        3, false, N,      kNo,      kNo,     Itm, Stay,  NoQ,  A, I),
    VELMORA_OP_ROW(ResumeBattle,    1, false, May,    kNo,      kNo,     No,  ToBtl, NoQ,  ),
    VELMORA_OP_ROW(AffectAll,       3, false, N,      kNo,      kNo,     Mem, Stay,  NoQ,  X, X),
    VELMORA_OP_ROW(HitAllFoes,      1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(Join,            5, false, N,      kNo,      kNo,     Jn,  Stay,  NoQ,  T, Cls, Col, Row),
    VELMORA_OP_ROW(ShopMenu,        2, true,  N,      kNo,      kNo,     Shp, Stay,  NoQ,  C, I),
    VELMORA_OP_ROW(SetBand,         2, false, N,      kNo,      kNo,     Bnd, Stay,  NoQ,  G),
    VELMORA_OP_ROW(SayGained,       2, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  T),
    VELMORA_OP_ROW(IfFacing,        5, false, N,      Rel(4),   kNo,     No,  Stay,  IfC,  Ar, Col, Row, D),
    VELMORA_OP_ROW(HitFoeBySkill,   1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(GroupMove5,      1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(SetTravel,       2, false, N,      kNo,      kNo,     Trv, Stay,  NoQ,  Md),
    VELMORA_OP_ROW(SetCellFlag,     1, false, N,      kNo,      kNo,     CFl, Stay,  NoQ,  ),
    VELMORA_OP_ROW(AnimateAllFoes,  2, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  X),
    VELMORA_OP_ROW(TitleScreen,     1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(GameScreen,      1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(EndScreen,       1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(SetTitle,        2, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  T),
    VELMORA_OP_ROW(SayActor,        1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(GroupMove10,     1, false, N,      kNo,      kNo,     MvC, Stay,  NoQ,  ),
    VELMORA_OP_ROW(SayCell,         1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(GroupMove11,     1, false, N,      kNo,      kNo,     No,  Stay,  NoQ,  ),
    VELMORA_OP_ROW(HitAllMembers,   1, false, N,      kNo,      kNo,     Mem, Stay,  NoQ,  ),
};
#undef VELMORA_OP_ROW
// clang-format on
}  // namespace op_table

inline constexpr const auto& kOpInfo = op_table::kRows;

static_assert(std::size(kOpInfo) == kOpCount, "one row per step");

// True if element e is the opcode of a step (the Wait element 0 included).
constexpr bool IsOp(int e) { return e >= 0 && e < kOpCount; }

// The row of opcode e; e must be a step.
constexpr const OpInfo& Info(int e) { return kOpInfo[e]; }

// The step's name, or "?" for an element that is not a step.
constexpr std::string_view OpName(int e) { return IsOp(e) ? kOpInfo[e].name : std::string_view("?"); }

// The number of operand elements a fixed-length step has, or the fixed part of a counted one.
constexpr int FixedOperands(const OpInfo& info) { return info.length - 1; }

// Elements of the step whose opcode is at[0]: its fixed length, plus the count at[1] for the
// counted steps. at[0] must be a step and, for a counted step, at[1] must exist.
constexpr int StepLength(const int16_t* at) {
  const OpInfo& info = kOpInfo[at[0]];
  return info.length + (info.counted ? at[1] : 0);
}

// What operand k (1 = the element after the opcode) of a step names.
constexpr Arg OperandKind(const OpInfo& info, int k) {
  if (info.counted) return k == 1 ? Arg::kCount : info.args[1];
  return info.args[static_cast<size_t>(k - 1)];
}

// The number k of the first fixed operand of kind `kind` (1 = the element after the opcode), or
// 0 if the step has none.
constexpr int OperandOf(const OpInfo& info, Arg kind) {
  if (info.counted) return 0;
  for (int k = 1; k < info.length; ++k)
    if (info.args[static_cast<size_t>(k - 1)] == kind) return k;
  return 0;
}

// The position a branch of the step at position p (elements at = &script[p]) leads to.
constexpr int BranchTarget(Branch b, const int16_t* at, int p) {
  switch (b.kind) {
    case Branch::kRelative: return p + b.n + at[b.n];
    case Branch::kSkip: return p + b.n;
    case Branch::kNone: break;
  }
  return -1;
}

// Every position the step at p can go on at within its own script, in a fixed order: the
// fall-through (or the Jump target) first, then the branches. A switch to another script is
// not a position; `switches` says whether the step can make one.
struct NextPositions {
  int count = 0;
  std::array<int, 3> at{};
  bool switches = false;  // may pass control to another script (a battle: and come back)
  bool stops = false;     // may end the script or the program
};

constexpr NextPositions Successors(const int16_t* at, int p) {
  const OpInfo& info = kOpInfo[at[0]];
  NextPositions next;
  const int fall = p + StepLength(at);
  switch (info.flow) {
    case Flow::kNext: next.at[next.count++] = fall; break;
    case Flow::kJump: next.at[next.count++] = at[1]; break;
    case Flow::kStop: next.stops = true; break;
    case Flow::kSwitch: next.switches = true; break;
    // NOLINTNEXTLINE(bugprone-branch-clone): a battle goes on as a may-switch step does
    case Flow::kMaySwitch:
      next.switches = true;
      next.at[next.count++] = fall;
      break;
    case Flow::kBattle:
      next.switches = true;
      next.at[next.count++] = fall;
      break;
  }
  for (const Branch& b : info.branches) {
    if (b.kind != Branch::kNone) next.at[next.count++] = BranchTarget(b, at, p);
  }
  return next;
}

namespace op_table {
// Every row sits at its own opcode, is named, and every relative branch reads an offset operand.
constexpr bool RowsConsistent() {
  for (int i = 0; i < kOpCount; ++i) {
    const OpInfo& r = kOpInfo[i];
    if (r.op != i || r.name.empty() || r.length < 1) return false;
    if (r.counted && (r.args[0] != Arg::kCount || r.length < 2)) return false;
    if (!r.counted && r.length - 1 > kMaxFixedOperands) return false;
    for (const Branch& b : r.branches) {
      if (b.kind == Branch::kRelative &&
          (r.counted || b.n < 1 || b.n >= r.length || r.args[static_cast<size_t>(b.n - 1)] != Arg::kOffset)) {
        return false;
      }
    }
    if ((r.flow == Flow::kJump) != (r.op == op::Jump)) return false;
    // A step branches exactly when something decides between its ways, and passes control
    // elsewhere exactly when the table says where.
    if ((r.branches[0].kind != Branch::kNone) != (r.test != Test::kNone)) return false;
    const bool switches = r.flow == Flow::kSwitch || r.flow == Flow::kMaySwitch || r.flow == Flow::kBattle;
    if (switches != (r.goes != Goes::kStays)) return false;
    if ((r.goes == Goes::kScript) != (OperandOf(r, Arg::kScript) > 0)) return false;
    if ((r.flow == Flow::kBattle) != (r.effect == Effect::kBattle)) return false;
    // Every effect and test finds the operands it reads.
    auto has = [&](Arg a) { return OperandOf(r, a) > 0; };
    switch (r.test) {
      case Test::kFlag:
        if (!has(Arg::kFlag)) return false;
        break;
      case Test::kFacing:
        if (!has(Arg::kArea) || !has(Arg::kColumn) || !has(Arg::kRow)) return false;
        break;
      case Test::kNone:
      case Test::kAny: break;
    }
    switch (r.effect) {
      case Effect::kFlag:
        if (!has(Arg::kFlag)) return false;
        break;
      case Effect::kItem:
        if (!has(Arg::kItem) || !has(Arg::kAmount)) return false;
        break;
      case Effect::kJoin:
        if (!has(Arg::kClass)) return false;
        break;
      case Effect::kMove:
        if (!has(Arg::kArea) || !has(Arg::kColumn) || !has(Arg::kRow) || !has(Arg::kFacing)) return false;
        break;
      case Effect::kTravel:
        if (!has(Arg::kMode)) return false;
        break;
      case Effect::kBand:
        if (!has(Arg::kGroup)) return false;
        break;
      case Effect::kPayGold:
        if (!has(Arg::kAmount) || r.test != Test::kAny) return false;
        break;
      case Effect::kValues:
        if (!r.counted || r.args[1] != Arg::kValue) return false;
        break;
      case Effect::kShopList:
        if (!r.counted || r.args[1] != Arg::kItem) return false;
        break;
      case Effect::kNone:
      case Effect::kCellFlag:
      case Effect::kGainGold:
      case Effect::kBuy:
      case Effect::kSell:
      case Effect::kEquip:
      case Effect::kMembers:
      case Effect::kMoveByCell:
      case Effect::kQuit:
      case Effect::kBattle:
      case Effect::kSaveQuest:
      case Effect::kOpenQuest: break;
    }
  }
  return true;
}
}  // namespace op_table
static_assert(op_table::RowsConsistent(), "the step table is out of order or inconsistent");

// The counted steps and their lengths, as the scripts store them.
static_assert(StepLength(std::array<int16_t, 2>{op::Menu, 1}.data()) == 4);      // Menu 1 t0 t1
static_assert(StepLength(std::array<int16_t, 2>{op::ShopMenu, 3}.data()) == 5);  // ShopMenu 3 k1 k2 k3
static_assert(StepLength(std::array<int16_t, 2>{op::EncounterCheck, 0}.data()) == 7);

}  // namespace velmora
