// The painting operations of the world grid.
#include "world/painting.h"

#include <array>

#include "shell/game_state.h"

namespace velmora {
namespace {

// Element i of a list; a list shorter than its operation reads 0 there.
int16_t At(PaintArgs R, size_t i) { return i < R.size() ? R[i] : int16_t{0}; }

// A cell outside the grid is never written: the lists never name one, and a faulty list must
// not write past the grid.
bool InGrid(int column, int row) {
  return column >= 0 && column < kWorldColumns && row >= 0 && row < kWorldRows;
}

void Object(GameState& s, int c, int r, int16_t frame, int16_t blocking, int16_t kind, int16_t action,
            int16_t sprites, int16_t step) {
  if (!InGrid(c, r)) return;
  s.Cell(ObjectFrame, r, c) = frame;
  s.Cell(Blocking, r, c) = blocking;
  s.Cell(ObjectKind, r, c) = kind;
  s.Cell(ActionScript, r, c) = action;
  s.Cell(ObjectSprites, r, c) = sprites;
  s.Cell(StepScript, r, c) = step;
}

int16_t FlagValue(const GameState& s, int flag) {
  return flag >= 0 && flag < kFlagCount ? s.Flags[static_cast<size_t>(flag)] : int16_t{0};
}

}  // namespace

void Numerar_Rapido_Coordenadas(GameState& s, PaintArgs R) {
  for (int c = At(R, 0); c <= At(R, 1); ++c)
    for (int r = At(R, 2); r <= At(R, 3); ++r) {
      if (!InGrid(c, r)) continue;
      s.Cell(StepScript, r, c) = At(R, 4);
      s.Cell(Ground, r, c) = At(R, 5);
      s.Cell(Blocking, r, c) = At(R, 6);
    }
}

void Limpar_Mapa(GameState& s, int mode) {
  for (int c = 0; c <= s.MaximoX && c < kWorldColumns; ++c)
    for (int r = 0; r <= s.MaximoY && r < kWorldRows; ++r) {
      s.Cell(ActionScript, r, c) = 0;
      if (mode == 0 && s.Cell(ObjectKind, r, c) > 0) {
        s.Cell(ObjectFrame, r, c) = 0;
        s.Cell(Blocking, r, c) = 0;
        s.Cell(ObjectKind, r, c) = 0;
        s.Cell(ObjectSprites, r, c) = 0;
      } else if (mode == 1) {
        s.Cell(Ground, r, c) = 0;
      }
    }
}

void Numerar_Rapido_Coordenadas2(GameState& s, PaintArgs R) {
  Object(s, At(R, 0), At(R, 1), At(R, 2), At(R, 3), At(R, 4), At(R, 5), At(R, 6), At(R, 7));
}

void Numerar_Rapido_Coordenadas3(GameState& s, PaintArgs R) {
  for (int c = At(R, 0); c <= At(R, 1); ++c)
    for (int r = At(R, 2); r <= At(R, 3); ++r)
      Object(s, c, r, At(R, 4), At(R, 5), At(R, 6), At(R, 7), At(R, 8), At(R, 9));
}

void Bau(GameState& s, PaintArgs R) {
  const int c = At(R, 0), r = At(R, 1);
  if (!InGrid(c, r)) return;
  const int16_t flag = At(R, 3);
  const bool opened = FlagValue(s, flag) != 0;
  s.Cell(ObjectFrame, r, c) = opened ? 2 : 1;
  s.Cell(ActionScript, r, c) = opened ? kEmptyChestScript : At(R, 2);
  s.Cell(Blocking, r, c) = 1;
  s.Cell(ObjectKind, r, c) = 2;
  s.Cell(Param1, r, c) = flag;
}

void Objeto(GameState& s, PaintArgs R) {
  const int c = At(R, 0), r = At(R, 1);
  if (!InGrid(c, r)) return;
  const int16_t flag = At(R, 5);
  s.Cell(ObjectFrame, r, c) = At(R, 2);
  s.Cell(Blocking, r, c) = 1;
  s.Cell(ObjectKind, r, c) = 2;
  s.Cell(ActionScript, r, c) = FlagValue(s, flag) != 0 ? At(R, 4) : At(R, 3);
  s.Cell(ObjectSprites, r, c) = 0;
  s.Cell(Param1, r, c) = flag;
}

void Falante(GameState& s, PaintArgs R) {
  const int c = At(R, 0), r = At(R, 1);
  if (!InGrid(c, r)) return;
  const int16_t sprites = At(R, 3);
  s.Cell(ObjectFrame, r, c) = At(R, 2);
  s.Cell(Blocking, r, c) = 1;
  s.Cell(ActionScript, r, c) = kTalkerScript;
  s.Cell(ObjectSprites, r, c) = sprites;
  if (sprites == 0) s.Cell(ObjectKind, r, c) = 2;
  if (sprites > 0) s.Cell(ObjectKind, r, c) = 1;
  s.Cell(Param1, r, c) = At(R, 4);
  s.Cell(Param2, r, c) = At(R, 5);
}

void Transporte(GameState& s, PaintArgs R) {
  const int c = At(R, 0), r = At(R, 1);
  if (!InGrid(c, r)) return;
  const int16_t frame = At(R, 2);
  s.Cell(ObjectFrame, r, c) = frame;
  s.Cell(Blocking, r, c) = 0;
  if (frame == 0) s.Cell(ObjectKind, r, c) = 0;
  if (frame > 0) s.Cell(ObjectKind, r, c) = 2;
  s.Cell(ActionScript, r, c) = 0;
  s.Cell(StepScript, r, c) = kTriggerScript;
  s.Cell(Param1, r, c) = At(R, 3);
  s.Cell(Param2, r, c) = At(R, 4);
  s.Cell(Param3, r, c) = At(R, 5);
  s.Cell(Param4, r, c) = At(R, 6);
}

void Lider(GameState& s, PaintArgs R) {
  const int16_t c = At(R, 0), r = At(R, 1), picture = At(R, 2), script = At(R, 3);
  Numerar_Rapido_Coordenadas(s, {c, static_cast<int16_t>(c + 1), r, static_cast<int16_t>(r + 1), 0, 0, 1});
  Numerar_Rapido_Coordenadas2(s, {c, static_cast<int16_t>(r + 1), 0, 1, 0, script, 0, 0});
  Numerar_Rapido_Coordenadas2(s, {c, r, picture, 1, 3, script, 0, 0});
}

}  // namespace velmora
