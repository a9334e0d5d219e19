// Battle arithmetic: the damage multipliers, the three kinds of blow, the floating amounts,
// the member effects of healing and potions, and the use of arrows.
#pragma once

#include <array>

#include "shell/game_state.h"

namespace velmora {

class Generico;

extern const std::array<KindMultiplierRow, kCreatureKinds> kMultiplierTable;

// KindMultipliers[creature][attack]; 0 for a kind outside the table.
float Multiplier(const GameState& s, int creature, int attack);

// The arrow rule, after member AtualPC's blow: an archer whose right hand holds the arrows of
// the bow in his left uses one arrow from stock, or, with none left, the one in his hand.
void Gastar_Flecha(Generico& g);

// The floating amount of target `index` (0..11) over map cell `cell`, showing `amount`.
void Mostrar_Efeito(Generico& g, int index, int cell, int32_t amount);

// Startup: the damage multipliers.
void Numerar_Tipos(Generico& g);
// A blow (`mode` its kind) of the one whose turn it is on the target.
void Causar_Dano(Generico& g, int mode);
// A skill's effect of `kind` on the target.
void Efeito_Magico(Generico& g, int kind);

}  // namespace velmora
