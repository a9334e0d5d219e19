// Building an area: the terrain pass (bounds, ground, walls, water, step scripts, with the
// room, house, castle and island shapes), the object pass (people, signs, furniture, chests,
// stairs, bosses, the boat) and the area change and repaint `Mover_Grupo`.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "world/area_lists.h"
#include "world/painting.h"

namespace velmora {

class Generico;
struct GameState;

void Numerar_Moveis(Generico& g);   // the object pass of AreaNo
void Numerar_Moveis2(Generico& g);  // the placements of the areas 13..36

// Terrain shapes.
// Room: 0 left, 1 right wall column, 2 top, 3 bottom wall row, 4 floor step script, 5 floor
// ground, 6 ground of the top and bottom walls, 7 of the side walls, 8 door column, 9 door row,
// 10 door step script, 11 counter (0 none, 1 near the top, 2 near the bottom).
void Sala(GameState& s, PaintArgs P);
// House: 0..9 as the room, 10 destination area, 11 column, 12 row, 13 facing, 14 counter.
void Casa(GameState& s, PaintArgs P);
// Castle: 0 floor step script, 1 floor ground, 2 top and bottom wall ground, 3 side wall
// ground, 4 gate kind (0 plain, 1 a step trigger), 5..8 the gate's area, column, row, facing.
void Castelo(GameState& s, PaintArgs P);
// Island: 0 first, 1 last column, 2 first, 3 last row, 4 step script of its ground.
void Ilha(GameState& s, PaintArgs P);

// The castle's hall, in whose bottom wall the gate stands.
inline constexpr int16_t kCastleLeft = 70, kCastleRight = 130, kCastleTop = 20, kCastleBottom = 55;
inline constexpr int16_t kCastleGateColumn = 100, kCastleGateRow = kCastleBottom;
// The open world's bounds: 0 last column, 1 last row.
void PaintBounds(GameState& s, PaintArgs P);
// The boat: 0..5 the object's values 2..7 (frame .. step script) on the cell (BoatX, BoatY).
void PaintBoatObject(GameState& s, PaintArgs P);

inline void Sala(GameState& s, std::initializer_list<int16_t> P) { Sala(s, PaintArgs(P.begin(), P.size())); }
inline void Casa(GameState& s, std::initializer_list<int16_t> P) { Casa(s, PaintArgs(P.begin(), P.size())); }
inline void Castelo(GameState& s, std::initializer_list<int16_t> P) {
  Castelo(s, PaintArgs(P.begin(), P.size()));
}
inline void Ilha(GameState& s, std::initializer_list<int16_t> P) { Ilha(s, PaintArgs(P.begin(), P.size())); }

// Runs one list row by row, evaluating each row's guards when it is reached.
void RunPlan(GameState& s, std::span<const Placement> rows);
// Whether a row's guards let it be painted now.
bool GuardsAllow(const GameState& s, const Placement& row);

inline constexpr int16_t kWaterGround = 10;

// The area AreaNo: its terrain, then its objects.
void Numerar_Coordenadas(Generico& g);
// The area change and repaint (`mode` says which).
void Mover_Grupo(Generico& g, int mode);

}  // namespace velmora
