// The viewport: the 15 x 11 map cells around the leader, the copy `View` of what they show,
// the party drawn over the ground, the shift of one step and the battle arena.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "screen/screen.h"

namespace velmora {

class Generico;

// The index of the map cell at viewport column x, row y.
constexpr int Lugar(int x, int y) { return x + 15 * y; }

// View layers.
enum ViewLayer : int { ViewFrame = 0, ViewKind = 1, ViewSprites = 2, ViewGround = 3 };

// The picture a cell shows for one View entry, by the redraw rules: a large or giant figure
// alone, nothing without ground, ground and object, or ground alone. `composed` is set when
// the picture is a composition of two pictures.
PictureRef CellPicture(int frame, int kind, int sprites, int ground, bool* composed = nullptr);
// Ground and a sprite: the composition of a map cell.
PictureRef Compose(int ground, const PictureRef& sprite);
// The walking picture of facing f (0 down, 1 right, 2 left, 3 up) and step frame s.
constexpr int WalkingPicture(int facing, int step) { return 2 * facing + 2 - step; }

// Compositions made for map cells since the program started (ground with a sprite, the title
// heroes): what a walking step costs.
uint64_t ViewCompositionCount();
// Map cells whose picture the redraw rules chose again (not counting the shift's copies).
uint64_t ViewCellsRedrawn();

void Reladrilhar(Generico& g);
// Redraws map cells R[0]..R[1] x R[2]..R[3] from View, then the party (outside battle).
void Ladrilhar(Generico& g, std::span<const int16_t> R);
inline void Ladrilhar(Generico& g, std::initializer_list<int16_t> R) {
  Ladrilhar(g, std::span<const int16_t>(R.begin(), R.size()));
}
void RedrawAll(Generico& g);  // Ladrilhar over (0, 14, 0, 10)
void Mover_Ladrilhos(Generico& g, int direction);
void Posicionar_PCs(Generico& g);
void Apagar_PCs(Generico& g);
void Encontrar_Posicao(Generico& g);

// The battle arena on the viewport: restacks the cells, lays ground `Terreno` under every
// cell, puts every living member in column 2 (row 2k + 2, facing right), every occupied foe
// slot of `Foes` in its cell (the monster's picture and picture-list kind), sets `Combatendo`
// and redraws the whole viewport. The battle start fills `Terreno` and `Foes` first.
void Montar_Arena(Generico& g);

// The map cells blanked, and drawn again from the world grid around the leader.
void Apagar_Tela(Generico& g);
void Ressurgir_Tela(Generico& g);
// The map cells to the front in their order, then the selection frame and the floating amounts.
void Ordenar_Ladrilhos(Generico& g);

}  // namespace velmora
