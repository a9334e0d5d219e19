// The battle flow: the battle start, which lays out the arena and hands control to the battle
// loop (script 2), and the next turn, which ends the battle or gives the turn to the next
// living combatant: members 0..3, then foe slots 0..11, then the members again.
#include "battle/battle.h"
#include "battle/monsters.h"
#include "shell/generico.h"

namespace velmora {

namespace {

inline constexpr int16_t kBattleLoop = 2;
inline constexpr int16_t kMemberTurn = 9;
inline constexpr int16_t kDefeat = 216;
inline constexpr int16_t kChecksSkipped = 3;  // encounter checks after a battle that start none
inline constexpr int16_t kLastTurn = 15;

bool AnyMemberAlive(const GameState& s) {
  for (const MemberRecord& m : s.Party)
    if (m.Alive()) return true;
  return false;
}

bool AnyFoeAlive(const GameState& s) {
  for (int i = 0; i < kFoeSlots; ++i)
    if (FoeAlive(s, i)) return true;
  return false;
}

int16_t NextMemberTurn(int16_t turn) { return turn > 14 ? int16_t{0} : static_cast<int16_t>(turn + 1); }

}  // namespace

// The step stands on BattleStart; its operand is the ground picture. After the battle the
// starting script goes on with the element after the operand.
void Combate(Generico& g) {
  GameState& s = g.state();
  ++s.AtualBase;
  s.Terreno = s.Script(s.AtualDNA, s.AtualBase);
  Posicionar_Inimigos(s);
  Montar_Arena(g);  // restacks the cells, enters ground, party and foes, Combatendo = 1, redraws
  s.DNAX = s.AtualDNA;
  s.BaseX = static_cast<int16_t>(s.AtualBase + 1);
  s.Lutou = kChecksSkipped;
  s.AtualTurno = kFirstMemberTurn - 1;  // the first turn goes to the first living member
  s.AtualDNA = kBattleLoop;
  s.AtualBase = 0;
}

// Defeat is tested before victory: a blow that fells the last member and the last foe at once
// loses the battle.
void Turno(Generico& g) {
  GameState& s = g.state();
  if (!AnyMemberAlive(s)) {
    s.AtualDNA = kDefeat;
    s.AtualBase = 0;
    return;
  }
  if (!AnyFoeAlive(s)) {
    s.Combatendo = 0;
    ++s.AtualBase;  // the battle loop goes on with the awards
    return;
  }
  s.AtualTurno = NextMemberTurn(s.AtualTurno);
  Posicionar_Turno(g);
  if (s.AtualTurno >= kFirstMemberTurn) {
    s.AtualPC = static_cast<int16_t>(s.AtualTurno - kFirstMemberTurn);
    s.AtualDNA = kMemberTurn;
  } else {
    s.AtualDNA = MonsterIn(s, s.AtualTurno)[MonsterRecord::TurnScript];
  }
  s.AtualBase = 0;
}

// Passes over fallen members, fallen foes and empty slots (life 0). Turno calls it only while
// someone on each side lives, so it always stops; a turn number outside 0..15 counts as the
// last one.
void Posicionar_Turno(Generico& g) {
  GameState& s = g.state();
  if (s.AtualTurno < 0 || s.AtualTurno > kLastTurn) s.AtualTurno = kLastTurn;
  if (!AnyMemberAlive(s) && !AnyFoeAlive(s)) return;
  while (true) {
    if (s.AtualTurno >= kFirstMemberTurn) {
      if (MemberAt(s, s.AtualTurno - kFirstMemberTurn).Alive()) return;
      s.AtualTurno = NextMemberTurn(s.AtualTurno);
    } else {
      if (FoeAlive(s, s.AtualTurno)) return;
      ++s.AtualTurno;
    }
  }
}

}  // namespace velmora
