// Foes: the monster table, the encounter groups, and the filling of the twelve foe slots
// when a battle starts.
#pragma once

#include <array>
#include <cstdint>

#include "shell/game_state.h"

namespace velmora {

class Generico;

inline constexpr int kMonsterRows = 38;  // monsters 0..37; row 0 is the empty slot

extern const std::array<MonsterRecord, kMonsterRows> kMonsterTable;
extern const std::array<std::array<int16_t, kFoeSlots>, kEncounterGroups> kEncounterTable;

// Picture lists a monster names in its PictureList field (the View kinds of the arena).
inline constexpr int16_t kSmallFoeList = 2, kLargeFoeList = 3, kGiantFoeList = 4;

// Foe slot `slot` (0..11); a number outside the slots names slot 0.
FoeRecord& FoeIn(GameState& s, int slot);
const FoeRecord& FoeIn(const GameState& s, int slot);
// The monster in foe slot `slot`: row 0 (nothing) for an empty slot.
const MonsterRecord& MonsterIn(const GameState& s, int slot);
bool FoeAlive(const GameState& s, int slot);

// The foes of group AtualBando into the slots: each slot's monster, its starting life and the
// spare field; the slots keep their fixed cells. A group outside the table fills no slot.
void Posicionar_Inimigos(GameState& s);

// Startup: the monster table and the encounter groups.
void Numerar_Inimigos(Generico& g);
void Numerar_Bandos(Generico& g);

}  // namespace velmora
