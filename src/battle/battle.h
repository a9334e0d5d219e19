// What the parts of the battle share: the members as combatants, the cells of the arena and
// the pictures every battle step draws with, and the inner steps of the turn and the target.
#pragma once

#include "screen/screen.h"
#include "shell/game_state.h"
#include "world/view.h"

namespace velmora {

class Generico;

inline constexpr int kPartyMembers = 4;
inline constexpr int kPartyColumn = 2;       // the party stands in column 2, member k in row 2k + 2
inline constexpr int kFirstMemberTurn = 12;  // AtualTurno 12..15 are the members' turns

// A member number kept within 0..3 (a number outside names the leader).
constexpr int MemberIndex(int k) { return k >= 0 && k < kPartyMembers ? k : 0; }
inline MemberRecord& MemberAt(GameState& s, int k) { return s.Party[static_cast<size_t>(MemberIndex(k))]; }
inline const MemberRecord& MemberAt(const GameState& s, int k) {
  return s.Party[static_cast<size_t>(MemberIndex(k))];
}

// The map cell of member k's home in the arena.
constexpr int HomeCell(int k) { return Lugar(kPartyColumn, 2 * k + 2); }

// The plain battle ground, picture Terreno of the ground list.
inline PictureRef BattleGround(const GameState& s) { return PictureRef::Of(PicList::L2, s.Terreno); }
// Picture n of member k's sprite set: 4 standing facing right, 9 striking or casting.
inline PictureRef SpriteOf(const GameState& s, int k, int n) {
  return PictureRef::Of(PicList::L1, n, MemberAt(s, k)[MemberRecord::SpriteSet]);
}
// Member k standing on the battle ground, as the arena draws him.
inline PictureRef Standing(const GameState& s, int k) { return BattleGround(s).Over(SpriteOf(s, k, 4)); }

// The next living combatant from AtualTurno on, in the fixed order.
void Posicionar_Turno(Generico& g);
// InimigoAlvo = the foe slot standing at (Xalvo, Yalvo).
void Selecionar_Alvo(Generico& g);

// What the battle offers the rest of the game.
// The arena and the foes of the band AtualBando.
void Combate(Generico& g);
// The next turn.
void Turno(Generico& g);
// The target step (`backward` for up) and the selection frame's place.
void Selecionar(Generico& g, int16_t backward);
void Posicionar_Selecao(Generico& g, int arg);
// One step of the blow's animation.
void Atacar(Generico& g, int step);

}  // namespace velmora
