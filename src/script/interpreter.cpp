// The script interpreter: one step of the running script per tick, and the building of the
// game's `Scripts` table from the constant script table.
//
// Every step has one small handler below, in opcode order, and one table maps the opcodes to
// them; the table is checked against the step table of script/opcodes.h when it is compiled.
// A handler reads its operands by name, does its work, and sets the next position: the plain
// fall-through and the branch targets come from the step table, so the two cannot disagree.
// A handler changes `AtualDNA` and `AtualBase` only for the next tick: one call, one step.

#include "script/interpreter.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "battle/battle.h"
#include "battle/damage.h"
#include "dialog/dialog.h"
#include "party/classes.h"
#include "party/equipment.h"
#include "party/items.h"
#include "party/language.h"
#include "party/save_file.h"
#include "party/status_panel.h"
#include "script/opcodes.h"
#include "script/script_table.h"
#include "shell/generico.h"
#include "world/areas.h"
#include "world/movement.h"
#include "world/view.h"

namespace velmora {

namespace {

// Text rows the steps join into their messages.
namespace rows {
inline constexpr int kGained = 21;        // "GAINED "
inline constexpr int kPiecesOfGold = 22;  // " PIECES OF GOLD."
inline constexpr int kActionOf = 228;     // "CHOSE THE ACTION OF "
inline constexpr int kReceived = 235;     // "RECEIVED "
inline constexpr int kExperiencePoint = 236;
inline constexpr int kExperiencePoints = 237;
inline constexpr int kPieceOfGold = 238;
inline constexpr int kPiecesOfGoldAward = 239;
inline constexpr int kTitle = 280;  // "VELMORA"
}  // namespace rows

inline constexpr int kTitleScript = 214;     // started by End before a quest has begun
inline constexpr int kBattleLoopScript = 2;  // the battle loop: the next turn
inline constexpr double kLayoutShift = 78;   // title layout vs game layout of the dialog strip
inline constexpr int kMembers = 4;

// One step of the running script: where it stands and what it reads.
class Step {
 public:
  explicit Step(Generico& game)
      : g(game), s(game.state()), sc(game.screen()), p(s.AtualBase), info(Info(s.Script(s.AtualDNA, p))) {}

  Generico& g;
  GameState& s;
  Screen& sc;
  const int p;  // position of the opcode
  const OpInfo& info;

  // Element P+k; 0 past the end of the script.
  int16_t operand(int k) const { return s.Script(s.AtualDNA, p + k); }
  // The first N operands, E1..EN: `auto [t1, t2] = st.operands<2>();`.
  template <size_t N>
  std::array<int16_t, N> operands() const {
    std::array<int16_t, N> e{};
    for (size_t i = 0; i < N; ++i) e[i] = operand(static_cast<int>(i) + 1);
    return e;
  }
  // A counted step (Menu, SetValues, SetNotes): n, then the entries u0..un.
  int last_entry() const { return operand(1); }
  int16_t entry(int i) const { return operand(2 + i); }

  // The step goes on with the element after it.
  void Next() const { GoTo(p + info.length + (info.counted ? operand(1) : 0)); }
  // The step goes on at the target of its branch `i` in the step table: a relative jump
  // counted from the operand that holds it, or a fixed skip.
  void TakeBranch(int i) const {
    const Branch& b = info.branches[static_cast<size_t>(i)];
    GoTo(b.kind == Branch::kRelative ? p + b.n + operand(b.n) : p + b.n);
  }
  // The shape of IfOption, IfFlag, Pay and IfFacing: go on, or jump by the step's offset.
  void GoOnOrJump(bool go_on) const {
    if (go_on) {
      Next();
    } else {
      TakeBranch(0);
    }
  }
  void GoTo(int position) const { s.AtualBase = static_cast<int16_t>(position); }
  void Switch(int script) const {
    s.AtualDNA = static_cast<int16_t>(script);
    s.AtualBase = 0;
  }

  // Row t of the text table in the current language; a row outside the table reads empty.
  const std::string& Text(int t) const {
    static const std::string kNone;
    // cppcheck-suppress returnTempReference ; both branches are lasting lvalues, no temporary
    return t >= 0 && t < static_cast<int>(s.Texts.size()) ? s.Texts[static_cast<size_t>(t)] : kNone;
  }
  void SayLines(const std::string& first, const std::string& second) const {
    ShowDialogTexts(g, first, second);
  }
  void SayFirst(const std::string& first) const { ShowFirstDialogText(g, first); }

  // The entries of the chosen option; an index outside the menu reads as none.
  static bool InMenu(int i) { return i >= 0 && i < kMenuSlots; }
  int32_t ChosenValue() const {
    return InMenu(s.AtualOpcao) ? s.MenuValues[static_cast<size_t>(s.AtualOpcao)] : 0;
  }

  // Table rows by number; a number outside its table reads row 0 (for the party: the leader).
  MemberRecord& Member(int i) const { return s.Party[static_cast<size_t>(Clamp(i, kMembers))]; }
  const SkillRecord& Skill(int k) const { return s.Skills[static_cast<size_t>(Clamp(k, s.Skills.size()))]; }
  const MonsterRecord& MonsterOf(const FoeRecord& foe) const {
    return s.Monsters[static_cast<size_t>(Clamp(foe[FoeRecord::Monster], s.Monsters.size()))];
  }
  void SetFlag(int f) const {
    if (f >= 0 && f < kFlagCount) s.Flags[static_cast<size_t>(f)] = 1;
  }
  bool FlagSet(int f) const { return f >= 0 && f < kFlagCount && s.Flags[static_cast<size_t>(f)] == 1; }
  // Layer `layer` of the world cell in front of the leader (after Local_Fala); 0 off the grid.
  int16_t FacedCell(int layer) const {
    if (s.XFala < 0 || s.XFala >= kWorldColumns || s.YFala < 0 || s.YFala >= kWorldRows) return 0;
    return s.Cell(layer, s.YFala, s.XFala);
  }

 private:
  template <typename N>
  static int Clamp(int i, N size) {
    return i >= 0 && i < static_cast<int>(size) ? i : 0;
  }
};

using Handler = void (*)(const Step&);

// --- shared shapes ----------------------------------------------------------------------------

// The GroupMove steps: Mover_Grupo with the step's mode, then one element on. Modes 1 and 3
// read the four operands after the opcode themselves and step past them, so the +1 lands on
// the next opcode for them too.
void GroupMove(const Step& st, int mode) {
  Mover_Grupo(st.g, mode);
  ++st.s.AtualBase;
}

// The list builders (item, skill, equipment, sell lists) move the script on themselves.
void ByBuilder(const Step& st, void (*builder)(Generico&)) { builder(st.g); }

// Sum of one monster field over the twelve foe slots (empty slots name monster 0: nothing).
int32_t SumOverFoes(const Step& st, int field) {
  int32_t sum = 0;
  for (const FoeRecord& foe : st.s.Foes) sum += st.MonsterOf(foe)[field];
  return sum;
}

// "RECEIVED 12 EXPERIENCE POINTS.": the singular row when the amount is 1 or less.
std::string Counted(const Step& st, int head, int32_t amount, int singular, int plural) {
  return st.Text(head) + std::to_string(amount) + st.Text(amount > 1 ? plural : singular);
}

// The loops over the battle targets: InimigoAlvo runs over `count` targets, and before each
// call the target cell (Xalvo, Yalvo) becomes the viewport cell of foe slot InimigoAlvo. The
// loop leaves InimigoAlvo at `count`.
template <typename Each>
void ForEachTarget(const Step& st, int count, Each each) {
  GameState& s = st.s;
  for (int i = 0; i < count; ++i) {
    const FoeRecord& slot = s.Foes[static_cast<size_t>(i)];
    s.InimigoAlvo = static_cast<int16_t>(i);
    s.Xalvo = static_cast<int16_t>(slot[FoeRecord::Column]);
    s.Yalvo = static_cast<int16_t>(slot[FoeRecord::Row]);
    each(i);
  }
  s.InimigoAlvo = static_cast<int16_t>(count);
}

// AffectMember and AffectAll: Efeito_Magico reads the amount at the position after the kind,
// so the script stands there while it runs and then moves on past the amount.
template <typename Apply>
void WithAmountUnderfoot(const Step& st, Apply apply) {
  st.GoTo(st.p + 2);
  apply();
  ++st.s.AtualBase;
}

void MoveDialogStrip(const Step& st, double dx) {
  for (int id : {Ids::kTexto + 0, Ids::kTexto + 1, Ids::kOpcao, Ids::kSeta}) st.sc.MoveBy(id, dx, 0);
}

// --- the steps, in opcode order ---------------------------------------------------------------

void DoWait(const Step&) {}  // the action key moves past it (AcknowledgeWait)

void DoEnd(const Step& st) {
  st.SayLines("", "");
  for (int id : {Ids::kOpcao, Ids::kSubOpcao, Ids::kSeta}) st.sc.SetVisible(id, false);
  st.Switch(0);
  if (st.s.StatusPanelOn == 0) st.s.AtualDNA = kTitleScript;
}

void DoSay(const Step& st) {
  auto [t1, t2] = st.operands<2>();
  st.SayLines(st.Text(t1), st.Text(t2));
  st.Next();
}

void DoMenu(const Step& st) {
  const int n = st.last_entry();
  for (int i = 0; i <= n && i < kMenuSlots; ++i) st.s.MenuTextIds[static_cast<size_t>(i)] = st.entry(i);
  OpenOptionList(st.g, n, NoteLabel::SetText);
  st.Next();
}

void DoIfOption(const Step& st) {
  auto [v, d] = st.operands<2>();
  st.GoOnOrJump(st.s.AtualOpcao == v);
}

void DoSetFlag(const Step& st) {
  auto [f] = st.operands<1>();
  st.SetFlag(f);
  st.Next();
}

void DoIfFlag(const Step& st) {
  auto [f, d] = st.operands<2>();
  st.GoOnOrJump(st.FlagSet(f));
}

void DoOpenEntry(const Step& st) {
  st.sc.SetText(Ids::kEscrita, "");
  st.sc.SetVisible(Ids::kEscrita, true);
  st.sc.SetEnabled(Ids::kEscrita, true);
  st.Next();
}

void DoQuit(const Step& st) { st.g.RequestQuit(); }

void DoJump(const Step& st) {
  auto [q] = st.operands<1>();
  st.GoTo(q);
}

void DoChain(const Step& st) {
  auto [script] = st.operands<1>();
  st.Switch(script);
}

void DoNumberMenu(const Step& st) {
  auto [lo, hi] = st.operands<2>();
  OpenNumberEntry(st.g, lo, hi);
  st.Next();
}

void DoDraw(const Step& st) {
  auto [a, b] = st.operands<2>();
  st.g.SeedFromClock();
  const double r = st.g.random().Uniform();
  st.s.AtualSorteio = static_cast<int16_t>(std::floor(a + r * b));
  st.Next();
}

// Combate sets the battle up, saves the caller (DNAX, BaseX = P+2) and starts script 2.
void DoBattleStart(const Step& st) { Combate(st.g); }

void DoGroupMove1(const Step& st) { GroupMove(st, 1); }

void DoExperienceAward(const Step& st) {
  const int32_t x = SumOverFoes(st, MonsterRecord::ExperienceReward);
  for (MemberRecord& m : st.s.Party) {
    if (m.Alive()) m[MemberRecord::Experience] += x;
  }
  st.SayFirst(Counted(st, rows::kReceived, x, rows::kExperiencePoint, rows::kExperiencePoints));
  st.Next();
}

void DoSetValues(const Step& st) {
  const int n = st.last_entry();
  for (int i = 0; i <= n && i < kMenuSlots; ++i) st.s.MenuValues[static_cast<size_t>(i)] = st.entry(i);
  st.Next();
}

void DoRunChoice(const Step& st) {
  const int32_t script = st.ChosenValue();
  if (script > 0) {
    st.Switch(script);
  } else {
    st.Next();  // CANCEL, EXIT and the like: the script's own fall-back follows
  }
}

void DoPickFoe(const Step& st) {
  st.s.Xalvo = 6;
  st.s.Yalvo = 2;
  st.s.InimigoAlvo = 0;
  Posicionar_Selecao(st.g, 0);
  st.sc.SetVisible(Ids::kSelecao, true);
  st.Next();
}

void DoSetNotes(const Step& st) {
  const int n = st.last_entry();
  for (int i = 0; i <= n && i < kMenuSlots; ++i)
    st.s.MenuNotes[static_cast<size_t>(i)] = MenuNote::Of(st.entry(i));
  st.sc.SetText(Ids::kSubOpcao, "");
  st.sc.SetVisible(Ids::kSubOpcao, true);
  st.Next();
}

// Option 0 skips the page that reports the save. A save that fails is reported on that same
// page: its text is replaced by the failure notice and the script goes on at the page's wait.
void DoSaveChoice(const Step& st) {
  if (st.s.AtualOpcao < 1) return st.TakeBranch(0);
  if (Salvar(st.g, st.s.AtualOpcao)) return st.Next();
  st.SayLines(QuestNotSavedNotice(st.s), "");
  const int page = st.p + st.info.length;
  st.GoTo(st.s.Script(st.s.AtualDNA, page) == Say ? page + Info(Say).length : page);
}

// Option 0 skips the opening of the quest. A quest file that is refused is reported, and the
// script then goes on as if the menu had been cancelled: the notice stands on the menu's own
// wait (the element before this step) with option 0 chosen, so the action key closes it and
// this step then takes the cancel path.
void DoOpenChoice(const Step& st) {
  if (st.s.AtualOpcao < 1) return st.TakeBranch(0);
  if (Abrir(st.g, st.s.AtualOpcao)) return st.Next();
  st.SayLines(QuestNotOpenedNotice(st.s), "");
  st.s.AtualOpcao = 0;
  if (st.p > 0 && st.s.Script(st.s.AtualDNA, st.p - 1) == Wait) {
    st.GoTo(st.p - 1);
  } else {
    st.TakeBranch(0);
  }
}

void DoGiveGold(const Step& st) {
  auto [n] = st.operands<1>();
  // The gold stops at what the quest file can hold; the message says what was really added.
  const int32_t added = AddGold(st.s, n);
  st.SayFirst(st.Text(rows::kGained) + std::to_string(added) + st.Text(rows::kPiecesOfGold));
  st.Next();
}

void DoGroupMove2(const Step& st) { GroupMove(st, 2); }

// A battle goes on at P+7 (BattleStart, then the step after the battle); none at P+10.
void DoEncounterCheck(const Step& st) {
  const std::array<int16_t, 6> groups = st.operands<6>();
  GameState& s = st.s;
  if (s.Lutou >= 1) {
    --s.Lutou;
    return st.TakeBranch(0);
  }
  Random& rnd = st.g.random();
  if (static_cast<int>(5 * rnd.Uniform()) + 1 != 1) return st.TakeBranch(0);
  const int k = static_cast<int>(6 * rnd.Uniform()) + 1;
  s.AtualBando = groups[static_cast<size_t>(k - 1)];
  st.Next();
}

// Turno hands the turn on (switching script), or moves script 2 on after the victory.
void DoNextTurn(const Step& st) { Turno(st.g); }

void DoGoldAward(const Step& st) {
  const int32_t added = AddGold(st.s, SumOverFoes(st, MonsterRecord::GoldReward));
  st.SayFirst(Counted(st, rows::kGained, added, rows::kPieceOfGold, rows::kPiecesOfGoldAward));
  st.Next();
}

void DoReturn(const Step& st) {
  st.s.AtualDNA = st.s.DNAX;
  st.s.AtualBase = st.s.BaseX;
}

void DoItemMenu(const Step& st) { ByBuilder(st, Listar_Itens); }
void DoSkillMenu(const Step& st) { ByBuilder(st, Listar_Encantos); }

// Short of mana, the script skips the three elements after the step (RunSkill and a Chain
// back to the skill menu).
void DoPayMana(const Step& st) {
  const int16_t cost = st.Skill(st.ChosenValue()).ManaCost;
  MemberRecord& m = st.Member(st.s.AtualPC);
  if (m[MemberRecord::Mana] < cost) return st.TakeBranch(0);
  m[MemberRecord::Mana] -= cost;
  st.Next();
}

void DoRunSkill(const Step& st) {
  if (st.s.AtualOpcao <= 0) return st.Next();
  st.s.SkillNo = static_cast<int16_t>(st.ChosenValue());
  st.Switch(st.Skill(st.s.SkillNo).Script);
}

void DoSetActor(const Step& st) {
  st.s.AtualPC = st.s.AtualOpcao;
  st.Next();
}

// One option per drawn member, in slot order; since joins fill the slots in order, the option
// index is the member number.
void DoMemberMenu(const Step& st) {
  int count = 0;
  for (const MemberRecord& m : st.s.Party) {
    if (m.Drawn())
      st.s.MenuTextIds[static_cast<size_t>(count++)] = static_cast<int16_t>(m[MemberRecord::NameText]);
  }
  OpenOptionList(st.g, count > 0 ? count - 1 : 0, NoteLabel::Leave);
  st.Next();
}

void DoEquipmentMenu(const Step& st) { ByBuilder(st, Listar_Equipamento); }

// The piece taken off goes back to the stock of its item; the piece put on leaves it.
void DoEquip(const Step& st) {
  SwapEquipment(st.s, st.s.AtualPC, st.s.EquipSlot, st.ChosenValue());
  st.Next();
}

void DoGroupMove3(const Step& st) { GroupMove(st, 3); }

void DoRestoreAll(const Step& st) {
  for (MemberRecord& m : st.s.Party) {
    if (!m.Alive()) continue;
    m[MemberRecord::Life] = m[MemberRecord::MaxLife];
    m[MemberRecord::Mana] = m[MemberRecord::MaxMana];
  }
  st.Next();
}

void DoSayPrice(const Step& st) {
  auto [t, n] = st.operands<2>();
  st.SayFirst(st.Text(t) + std::to_string(n) + st.Text(rows::kPiecesOfGold));
  st.Next();
}

void DoPay(const Step& st) {
  auto [n, d] = st.operands<2>();
  const bool enough = st.s.Gold >= n;
  if (enough) st.s.Gold -= n;
  st.GoOnOrJump(enough);
}

void DoHideView(const Step& st) {
  Apagar_Tela(st.g);
  st.Next();
}

void DoShowView(const Step& st) {
  Ressurgir_Tela(st.g);
  st.Next();
}

void DoDelay(const Step& st) {
  auto [ms] = st.operands<1>();
  st.g.set_timer_interval(ms);
  st.Next();
}

// Branch 0: too dear (P+1+d1); branch 1: option 0, leaving the shop (P+2+d2). The stock and
// gold rules of the item table decide; a purchase the stock has no room for leaves the shop.
void DoBuy(const Step& st) {
  switch (BuyChosenItem(st.s)) {
    case Purchase::Bought: return st.Next();
    case Purchase::TooDear: return st.TakeBranch(0);
    case Purchase::Cancelled: return st.TakeBranch(1);
  }
}

void DoSellMenu(const Step& st) { ByBuilder(st, Listar_Venda); }

// A sale that does not happen (option 0, or one the stock or the gold cannot take) leaves.
void DoSell(const Step& st) {
  if (SellChosenItem(st.s)) return st.Next();
  st.TakeBranch(0);
}

void DoSetTarget(const Step& st) {
  st.s.AtualAlvo = st.s.AtualOpcao;
  st.Next();
}

void DoAffectMember(const Step& st) {
  auto [kind, n] = st.operands<2>();  // Efeito_Magico reads n from the script
  WithAmountUnderfoot(st, [&, kind = kind] { Efeito_Magico(st.g, kind); });
}

void DoGroupMove4(const Step& st) { GroupMove(st, 4); }

void DoAnimate(const Step& st) {
  auto [k] = st.operands<1>();
  Atacar(st.g, k);
  st.Next();
}

void DoHitFoe(const Step& st) {
  Causar_Dano(st.g, 1);
  st.Next();
}

// Draws again until a living member comes up. The battle reaches this step only while a
// member lives; without one there is nothing to find, and one draw stands.
void DoPickMember(const Step& st) {
  GameState& s = st.s;
  bool anyone_alive = false;
  for (const MemberRecord& m : s.Party) anyone_alive = anyone_alive || m.Alive();
  do {
    s.InimigoAlvo = static_cast<int16_t>(4 * st.g.random().Uniform());
  } while (anyone_alive && !st.Member(s.InimigoAlvo).Alive());
  st.Next();
}

void DoHitMember(const Step& st) {
  Causar_Dano(st.g, 2);
  st.Next();
}

void DoGiveItem(const Step& st) {
  auto [n, k] = st.operands<2>();
  ChangeItemCount(st.s, k, n);
  st.Next();
}

void DoResumeBattle(const Step& st) {
  if (st.s.Combatendo == 1) return st.Switch(kBattleLoopScript);
  st.Next();
}

void DoAffectAll(const Step& st) {
  auto [kind, n] = st.operands<2>();  // Efeito_Magico reads n from the script
  WithAmountUnderfoot(st, [&, kind = kind] {
    for (int i = 0; i < kMembers; ++i) {
      st.s.AtualAlvo = static_cast<int16_t>(i);
      if (st.Member(i).Present()) Efeito_Magico(st.g, kind);
    }
  });
}

void DoHitAllFoes(const Step& st) {
  ForEachTarget(st, kFoeSlots, [&](int) { Causar_Dano(st.g, 3); });
  st.Next();
}

// The companion takes the lowest free slot of 1..3 and starts at level-1 life and mana, facing
// the leader. Its sprite-set field holds the class's attack factor, as a whole number, until
// the status refresh of the same tick puts the class's sprite set there and draws the portrait.
// With no free slot (the story never joins a fourth companion) nobody joins.
void DoJoin(const Step& st) {
  auto [name, cls, col, row] = st.operands<4>();
  GameState& s = st.s;
  for (int k = 1; k < kMembers; ++k) {
    MemberRecord& m = s.Party[static_cast<size_t>(k)];
    if (m[MemberRecord::Class] != 0) continue;
    const ClassRecord& c = s.ClassStats[static_cast<size_t>(cls >= 0 && cls < 5 ? cls : 0)];
    m[MemberRecord::NameText] = name;
    m[MemberRecord::Class] = cls;
    m[MemberRecord::SpriteSet] = static_cast<int32_t>(std::lrint(c.AttackFactor));
    m[MemberRecord::Life] = static_cast<int32_t>(std::lrint(c.LifeFactor * 10));
    m[MemberRecord::Mana] = static_cast<int32_t>(std::lrint(c.ManaFactor * 10));
    m[MemberRecord::Column] = col;
    m[MemberRecord::Row] = row;
    m[MemberRecord::Facing] = 3 - s.Party[0][MemberRecord::Facing];
    break;
  }
  st.Next();
}

// Listar_Compra reads the count and the items and leaves the script on the last item number.
void DoShopMenu(const Step& st) {
  Listar_Compra(st.g);
  ++st.s.AtualBase;
}

void DoSetBand(const Step& st) {
  auto [group] = st.operands<1>();
  st.s.AtualBando = group;
  st.Next();
}

void DoSayGained(const Step& st) {
  auto [t] = st.operands<1>();
  st.SayFirst(st.Text(rows::kGained) + st.Text(t) + ".");
  st.Next();
}

void DoIfFacing(const Step& st) {
  auto [area, x, y, d] = st.operands<4>();
  Local_Fala(st.g);
  const GameState& s = st.s;
  st.GoOnOrJump(s.AreaNo == area && s.XFala == x && s.YFala == y);
}

void DoHitFoeBySkill(const Step& st) {
  Causar_Dano(st.g, 3);
  st.Next();
}

void DoGroupMove5(const Step& st) { GroupMove(st, 5); }

void DoSetTravel(const Step& st) {
  auto [mode] = st.operands<1>();
  st.s.TravelMode = mode;
  st.Next();
}

// A chest's cell names its own flag in layer 7.
void DoSetCellFlag(const Step& st) {
  Local_Fala(st.g);
  st.SetFlag(st.FacedCell(Param1));
  st.Next();
}

void DoAnimateAllFoes(const Step& st) {
  auto [k] = st.operands<1>();
  ForEachTarget(st, kFoeSlots, [&, k = k](int) { Atacar(st.g, k); });
  st.Next();
}

// The language menu's answer counts only on the title's first run, the one that follows the
// opening screen; the opening screen is still up then (this step is what takes its logo away).
void DoTitleScreen(const Step& st) {
  Screen& sc = st.sc;
  const bool after_language_menu = sc.Logo().visible;
  if (after_language_menu && st.s.AtualOpcao == 0) Nomear_Frases_English(st.g);
  sc.SetVisible(Ids::kLogo, false);
  sc.SetText(Ids::kTitulo, st.Text(rows::kTitle));
  for (int id : {Ids::kTitulo, Ids::kOpcao, Ids::kTexto + 0, Ids::kAutor}) sc.SetVisible(id, true);
  Mover_Grupo(st.g, 6);
  st.Next();
}

void DoGameScreen(const Step& st) {
  st.sc.SetVisible(Ids::kTitulo, false);
  st.sc.SetVisible(Ids::kAutor, false);
  MoveDialogStrip(st, -kLayoutShift);
  Mover_Grupo(st.g, 8);
  for (int i = 0; i < kMembers; ++i) {
    if (st.s.Party[static_cast<size_t>(i)].Drawn()) Posicionar_Icones(st.g, i);
  }
  st.s.StatusPanelOn = 1;
  st.Next();
}

void DoEndScreen(const Step& st) {
  MoveDialogStrip(st, kLayoutShift);
  Mover_Grupo(st.g, 7);
  Mover_Grupo(st.g, 9);
  st.Next();
}

void DoSetTitle(const Step& st) {
  auto [t] = st.operands<1>();
  st.sc.SetText(Ids::kTitulo, st.Text(t));
  st.sc.SetVisible(Ids::kTitulo, true);
  st.Next();
}

void DoSayActor(const Step& st) {
  st.SayFirst(st.Text(rows::kActionOf) + st.Text(st.Member(st.s.AtualPC)[MemberRecord::NameText]) + ".");
  st.Next();
}

void DoGroupMove10(const Step& st) { GroupMove(st, 10); }

// A person or sign placed with two texts keeps them in layers 7 and 8 of its cell.
void DoSayCell(const Step& st) {
  Local_Fala(st.g);
  st.SayLines(st.Text(st.FacedCell(Param1)), st.Text(st.FacedCell(Param2)));
  st.Next();
}

void DoGroupMove11(const Step& st) { GroupMove(st, 11); }

// Every living member in turn takes the blow of the foe whose turn it is. As in the foe loops,
// the target cell is set from foe slot InimigoAlvo first; the blow finds the member's own cell
// from InimigoAlvo.
void DoHitAllMembers(const Step& st) {
  ForEachTarget(st, kMembers, [&](int i) {
    if (st.Member(i).Alive()) Causar_Dano(st.g, 2);
  });
  st.Next();
}

// --- the handler table --------------------------------------------------------------------------

struct StepHandler {
  Op op;
  Handler run;
};

// clang-format off
constexpr StepHandler kHandlers[] = {
    {Wait, DoWait},                 {End, DoEnd},                   {Say, DoSay},
    {Menu, DoMenu},                 {IfOption, DoIfOption},         {SetFlag, DoSetFlag},
    {IfFlag, DoIfFlag},             {OpenEntry, DoOpenEntry},       {Quit, DoQuit},
    {Jump, DoJump},                 {Chain, DoChain},               {NumberMenu, DoNumberMenu},
    {Draw, DoDraw},                 {BattleStart, DoBattleStart},   {GroupMove1, DoGroupMove1},
    {ExperienceAward, DoExperienceAward},                           {SetValues, DoSetValues},
    {RunChoice, DoRunChoice},       {PickFoe, DoPickFoe},           {SetNotes, DoSetNotes},
    {SaveChoice, DoSaveChoice},     {OpenChoice, DoOpenChoice},     {GiveGold, DoGiveGold},
    {GroupMove2, DoGroupMove2},     {EncounterCheck, DoEncounterCheck},
    {NextTurn, DoNextTurn},         {GoldAward, DoGoldAward},       {Return, DoReturn},
    {ItemMenu, DoItemMenu},         {SkillMenu, DoSkillMenu},       {PayMana, DoPayMana},
    {RunSkill, DoRunSkill},         {SetActor, DoSetActor},         {MemberMenu, DoMemberMenu},
    {EquipmentMenu, DoEquipmentMenu},                               {Equip, DoEquip},
    {GroupMove3, DoGroupMove3},     {RestoreAll, DoRestoreAll},     {SayPrice, DoSayPrice},
    {Pay, DoPay},                   {HideView, DoHideView},         {ShowView, DoShowView},
    {Delay, DoDelay},               {Buy, DoBuy},                   {SellMenu, DoSellMenu},
    {Sell, DoSell},                 {SetTarget, DoSetTarget},       {AffectMember, DoAffectMember},
    {GroupMove4, DoGroupMove4},     {Animate, DoAnimate},           {HitFoe, DoHitFoe},
    {PickMember, DoPickMember},     {HitMember, DoHitMember},       {GiveItem, DoGiveItem},
    {ResumeBattle, DoResumeBattle}, {AffectAll, DoAffectAll},       {HitAllFoes, DoHitAllFoes},
    {Join, DoJoin},                 {ShopMenu, DoShopMenu},         {SetBand, DoSetBand},
    {SayGained, DoSayGained},       {IfFacing, DoIfFacing},         {HitFoeBySkill, DoHitFoeBySkill},
    {GroupMove5, DoGroupMove5},     {SetTravel, DoSetTravel},       {SetCellFlag, DoSetCellFlag},
    {AnimateAllFoes, DoAnimateAllFoes},                             {TitleScreen, DoTitleScreen},
    {GameScreen, DoGameScreen},     {EndScreen, DoEndScreen},       {SetTitle, DoSetTitle},
    {SayActor, DoSayActor},         {GroupMove10, DoGroupMove10},   {SayCell, DoSayCell},
    {GroupMove11, DoGroupMove11},   {HitAllMembers, DoHitAllMembers},
};
// clang-format on

constexpr bool HandlersInOpcodeOrder() {
  for (int i = 0; i < kOpCount; ++i) {
    if (kHandlers[i].op != i || kOpInfo[i].op != kHandlers[i].op || kHandlers[i].run == nullptr) return false;
  }
  return true;
}
static_assert(std::size(kHandlers) == kOpCount, "one handler per step of the step table");
static_assert(HandlersInOpcodeOrder(), "the handler table is out of the step table's order");

}  // namespace

void Ativar_DNAs(Generico& g) {
  GameState& s = g.state();
  if (s.AtualDNA < 1) return;
  // A position outside the script is its end, never a wait that no key passes.
  if (s.ScriptPastEnd()) {
    DoEnd(Step(g));
    return;
  }
  const int16_t op = s.Script(s.AtualDNA, s.AtualBase);
  if (!IsOp(op)) return;  // not a step: the script halts on this element for good
  kHandlers[op].run(Step(g));
}

void Numerar_DNAs(Generico& g) {
  GameState& s = g.state();
  for (int n = 0; n < kScriptTableSize; ++n) {
    const std::span<const int16_t> e = ScriptElements(n);
    s.ScriptData[static_cast<size_t>(n)] = e.empty() ? nullptr : e.data();
    s.ScriptLength[static_cast<size_t>(n)] = static_cast<int16_t>(e.size());
  }
}

}  // namespace velmora
