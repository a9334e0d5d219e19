// The painting operations of the world grid. Each takes one list of 16-bit values, element 0
// first, and writes exactly the cells it names: nothing here wraps at the area's bounds. The
// area builders call them with their painting and placement lists; the area change clears
// the grid with Limpar_Mapa. The arguments' names and kinds are those of world/paint_table.h,
// through which the operations read them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace velmora {

struct GameState;

// One argument list. Built from a braced list at the call or from stored data.
using PaintArgs = std::span<const int16_t>;

// Fill: 0 first column, 1 last column, 2 first row, 3 last row, 4 step script, 5 ground,
// 6 blocking. Every cell of the rectangle gets the three values; the other layers stay.
void Numerar_Rapido_Coordenadas(GameState& s, PaintArgs R);
// Clear every cell of 0..MaximoX x 0..MaximoY: mode 0 the objects (and the blocking they
// caused), mode 1 the ground. Both clear the action scripts.
void Limpar_Mapa(GameState& s, int mode);
// Object: 0 column, 1 row, 2 frame, 3 blocking, 4 kind, 5 action script, 6 sprite set, 7 step script.
void Numerar_Rapido_Coordenadas2(GameState& s, PaintArgs R);
// Object rectangle: 0..3 the rectangle as for the fill, 4..9 the values 2..7 of the object.
void Numerar_Rapido_Coordenadas3(GameState& s, PaintArgs R);
// Chest: 0 column, 1 row, 2 script of the closed chest, 3 story flag.
void Bau(GameState& s, PaintArgs R);
// Flag object: 0 column, 1 row, 2 frame, 3 script while the flag is 0, 4 once it is set, 5 flag.
void Objeto(GameState& s, PaintArgs R);
// Talker: 0 column, 1 row, 2 frame, 3 sprite set (0 a sign), 4 first text, 5 second text.
void Falante(GameState& s, PaintArgs R);
// Step trigger: 0 column, 1 row, 2 frame (0 invisible), 3 area, 4 column, 5 row, 6 facing.
void Transporte(GameState& s, PaintArgs R);
// Boss figure: 0 column, 1 row, 2 picture of the large list, 3 action script.
void Lider(GameState& s, PaintArgs R);

// The scripts the painting operations write themselves.
inline constexpr int16_t kEmptyChestScript = 15;  // "THE TRUNK IS EMPTY."
inline constexpr int16_t kTalkerScript = 35;      // shows Param1 and Param2 of the cell in front
inline constexpr int16_t kTriggerScript = 32;     // the area change of a step trigger

// Braced-list forms, for callers that write the list at the call.
inline void Numerar_Rapido_Coordenadas(GameState& s, std::initializer_list<int16_t> R) {
  Numerar_Rapido_Coordenadas(s, PaintArgs(R.begin(), R.size()));
}
inline void Numerar_Rapido_Coordenadas2(GameState& s, std::initializer_list<int16_t> R) {
  Numerar_Rapido_Coordenadas2(s, PaintArgs(R.begin(), R.size()));
}
inline void Numerar_Rapido_Coordenadas3(GameState& s, std::initializer_list<int16_t> R) {
  Numerar_Rapido_Coordenadas3(s, PaintArgs(R.begin(), R.size()));
}
inline void Bau(GameState& s, std::initializer_list<int16_t> R) { Bau(s, PaintArgs(R.begin(), R.size())); }
inline void Objeto(GameState& s, std::initializer_list<int16_t> R) {
  Objeto(s, PaintArgs(R.begin(), R.size()));
}
inline void Falante(GameState& s, std::initializer_list<int16_t> R) {
  Falante(s, PaintArgs(R.begin(), R.size()));
}
inline void Transporte(GameState& s, std::initializer_list<int16_t> R) {
  Transporte(s, PaintArgs(R.begin(), R.size()));
}
inline void Lider(GameState& s, std::initializer_list<int16_t> R) {
  Lider(s, PaintArgs(R.begin(), R.size()));
}

}  // namespace velmora
