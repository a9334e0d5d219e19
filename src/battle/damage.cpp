// Battle arithmetic: the multiplier table at startup, the damage routine in its three modes,
// the floating amounts, the member effects and the arrow rule.
#include "battle/damage.h"

#include <cmath>
#include <string>

#include "battle/battle.h"
#include "battle/monsters.h"
#include "battle/skills.h"
#include "party/equipment.h"
#include "shell/generico.h"
#include "world/view.h"

namespace velmora {

namespace {

// Int(Rnd x n): one fresh draw, rounded down.
int Roll(Random& rnd, double n) { return static_cast<int>(std::floor(rnd.Uniform() * n)); }

// The base amount of a blow, (attack - defense) x multiplier. The product is kept in single
// precision like the multiplier, fraction and all: 30 x 1/3 is exactly 10.
double BlowBase(int32_t attack, int32_t defense, float multiplier) {
  return static_cast<double>(static_cast<float>(attack - defense) * multiplier);
}

// The creature kind of a party member: that of his class.
int MemberKind(const GameState& s, const MemberRecord& m) {
  const int c = m[MemberRecord::Class];
  return c >= 0 && c < static_cast<int>(s.ClassStats.size())
             ? s.ClassStats[static_cast<size_t>(c)].CreatureKind
             : 0;
}

}  // namespace

void Numerar_Tipos(Generico& g) {
  GameState& s = g.state();
  for (size_t i = 0; i < kMultiplierTable.size(); ++i) s.KindMultipliers[i] = kMultiplierTable[i];
}

float Multiplier(const GameState& s, int creature, int attack) {
  if (creature < 0 || creature >= kCreatureKinds || attack < 0 || attack >= kAttackKinds) return 0;
  return s.KindMultipliers[static_cast<size_t>(creature)].m[static_cast<size_t>(attack)];
}

// The floating amount of a blow is the one of the struck slot (a member struck uses its
// number, which is below the foe slots too).
static_assert(kFloatingAmounts == kFoeSlots, "one floating amount per foe slot");

void Mostrar_Efeito(Generico& g, int index, int cell, int32_t amount) {
  if (index < 0 || index >= kFoeSlots || cell < 0 || cell >= kMapCells) return;
  Screen& sc = g.screen();
  const Element& target = sc.At(Ids::kImgPC + cell);
  const int id = Ids::kEfeito + index;
  sc.Move(id, target.left, target.top - 17);
  sc.At(id).width = target.width;  // the label then sizes itself to its digits
  sc.SetText(id, "");
  sc.SetText(id, std::to_string(amount));
  sc.SetVisible(id, true);
}

// Mode 1: member AtualPC strikes foe InimigoAlvo at (Xalvo, Yalvo). Mode 2: the foe of slot
// AtualTurno strikes member InimigoAlvo at home. Mode 3: member AtualPC's skill SkillNo
// strikes foe InimigoAlvo, unless that foe is already down (or the slot is empty). The draws
// come in this order: the hit roll, the dodge roll, the spread of the amount.
void Causar_Dano(Generico& g, int mode) {
  GameState& s = g.state();
  Random& rnd = g.random();
  using M = MonsterRecord;
  using P = MemberRecord;
  int hit = 0, dodge = 0, cell = 0;
  double base = 0;
  int32_t* life = nullptr;
  switch (mode) {
    case 1: {
      const MemberRecord& m = MemberAt(s, s.AtualPC);
      const MonsterRecord& foe = MonsterIn(s, s.InimigoAlvo);
      hit = Roll(rnd, m[P::Accuracy]);
      dodge = Roll(rnd, foe[M::Evasion]);
      const int kind = WornPiece(s, m, 0)[EquipmentRecord::AttackKind];
      base = BlowBase(m[P::Attack], foe[M::Defense], Multiplier(s, foe[M::CreatureKind], kind));
      life = &FoeIn(s, s.InimigoAlvo)[FoeRecord::Life];
      cell = Lugar(s.Xalvo, s.Yalvo);
      break;
    }
    case 2: {
      const MonsterRecord& foe = MonsterIn(s, s.AtualTurno);
      MemberRecord& m = MemberAt(s, s.InimigoAlvo);
      hit = Roll(rnd, foe[M::Accuracy]);
      dodge = Roll(rnd, m[P::Evasion]);
      base = BlowBase(foe[M::Attack], m[P::Defense], Multiplier(s, MemberKind(s, m), foe[M::AttackKind]));
      life = &m[P::Life];
      cell = HomeCell(MemberIndex(s.InimigoAlvo));
      break;
    }
    case 3: {
      if (!FoeAlive(s, s.InimigoAlvo)) return;
      const MemberRecord& m = MemberAt(s, s.AtualPC);
      const MonsterRecord& foe = MonsterIn(s, s.InimigoAlvo);
      const SkillRecord& skill = SkillOf(s, s.SkillNo);
      const int level = m[P::Level] + 19;
      hit = static_cast<int>(std::floor(rnd.Uniform() * skill.AccuracyFactor * level));
      dodge = Roll(rnd, foe[M::Evasion]);
      base = std::floor((skill.PowerFactor * level - foe[M::Defense]) *
                        static_cast<double>(Multiplier(s, foe[M::CreatureKind], skill.AttackKind)));
      life = &FoeIn(s, s.InimigoAlvo)[FoeRecord::Life];
      cell = Lugar(s.Xalvo, s.Yalvo);
      break;
    }
    default: return;
  }
  if (base < 0) base = 0;
  s.EffectAmount = 1 + static_cast<int32_t>(std::floor(0.8 * base + rnd.Uniform() * (0.2 * base)));
  if (dodge >= 10 * hit) s.EffectAmount = 0;  // a miss; a hit roll of 0 always misses
  *life -= s.EffectAmount;
  Mostrar_Efeito(g, s.InimigoAlvo, cell, s.EffectAmount);
  if (*life <= 0 && cell >= 0 && cell < kMapCells) g.screen().SetPicture(Ids::kImgPC + cell, BattleGround(s));
}

// Kind 1 heals and kind 2 restores mana, a living member only; kind 3 revives a fallen one,
// who in battle stands in his cell again at once. The amount is the script element the
// running step stands on. Nothing is capped here: the status refresh of the tick does that.
void Efeito_Magico(Generico& g, int kind) {
  GameState& s = g.state();
  const int32_t amount = s.Script(s.AtualDNA, s.AtualBase);
  const int k = MemberIndex(s.AtualAlvo);
  MemberRecord& m = s.Party[static_cast<size_t>(k)];
  switch (kind) {
    case 1:
      if (m.Alive()) m[MemberRecord::Life] += amount;
      break;
    case 2:
      if (m.Alive()) m[MemberRecord::Mana] += amount;
      break;
    case 3:
      if (m[MemberRecord::Life] >= 1) break;
      m[MemberRecord::Life] = amount;
      if (s.Combatendo == 1) g.screen().SetPicture(Ids::kImgPC + HomeCell(k), Standing(s, k));
      break;
    default: break;
  }
}

void Gastar_Flecha(Generico& g) {
  GameState& s = g.state();
  MemberRecord& m = MemberAt(s, s.AtualPC);
  const EquipmentRecord& right = WornPiece(s, m, 0);
  const EquipmentRecord& left = WornPiece(s, m, 1);
  if (right[EquipmentRecord::ItemNo] <= 0 || right[EquipmentRecord::Ranged] != 1 ||
      right[EquipmentRecord::AmmunitionKind] != left[EquipmentRecord::AmmunitionKind])
    return;
  const int item = right[EquipmentRecord::ItemNo];
  if (item >= static_cast<int>(s.Items.size())) return;
  int16_t& stock = s.Items[static_cast<size_t>(item)][ItemRecord::Count];
  if (stock > 0) {
    --stock;
  } else {
    m[MemberRecord::RightHand] = 0;  // the arrow in the hand was the last
  }
}

}  // namespace velmora
