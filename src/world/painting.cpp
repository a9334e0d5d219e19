// The painting operations of the world grid.
#include "world/painting.h"

#include <algorithm>
#include <array>

#include "shell/game_state.h"
#include "world/paint_table.h"

namespace velmora {
namespace {

// Element i of a list; a list shorter than its operation reads 0 there.
int16_t At(PaintArgs R, size_t i) { return i < R.size() ? R[i] : int16_t{0}; }

// A cell outside the grid is never written: the lists never name one, and a faulty list must
// not write past the grid.
bool InGrid(int column, int row) {
  return column >= 0 && column < kWorldColumns && row >= 0 && row < kWorldRows;
}

// Writes six layers together, so nothing of an earlier object survives in them. Ground and Param1
// to Param4 keep what they held. A cell outside the grid is skipped, which lets the rectangle
// operation call this without clamping.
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

// A flag number outside 0..kFlagCount - 1 reads as 0, so a chest or flag object with such a number
// is painted in its unset state.
int16_t FlagValue(const GameState& s, int flag) {
  return flag >= 0 && flag < kFlagCount ? s.Flags[static_cast<size_t>(flag)] : int16_t{0};
}

}  // namespace

void Numerar_Rapido_Coordenadas(GameState& s, PaintArgs R) {
  constexpr Paint op = Paint::Fill;
  // Every cell of the rectangle inside the grid gets the same three values: filled a row of a
  // layer at a time, as the grid is stored.
  const int c0 = std::max<int>(At(R, ArgNo(op, "first_column")), 0);
  // The rectangle is clipped instead of rejected: first_column -2 with last_column 3 fills columns
  // 0 to 3, four cells in each row.
  const int c1 = std::min<int>(At(R, ArgNo(op, "last_column")), kWorldColumns - 1);
  const int r0 = std::max<int>(At(R, ArgNo(op, "first_row")), 0);
  const int r1 = std::min<int>(At(R, ArgNo(op, "last_row")), kWorldRows - 1);
  // An empty column range must end here, before the address of a cell at c0 is taken, since c0 may
  // lie past the last column. An empty row range needs no test because the loop below does not
  // run.
  if (c1 < c0) return;
  const int16_t step = At(R, ArgNo(op, "step_script"));
  const int16_t ground = At(R, ArgNo(op, "ground"));
  const int16_t blocking = At(R, ArgNo(op, "blocking"));
  for (int r = r0; r <= r1; ++r) {
    std::fill_n(&s.Cell(StepScript, r, c0), c1 - c0 + 1, step);
    std::fill_n(&s.Cell(Ground, r, c0), c1 - c0 + 1, ground);
    std::fill_n(&s.Cell(Blocking, r, c0), c1 - c0 + 1, blocking);
  }
}

void Limpar_Mapa(GameState& s, int mode) {
  // Each cell is cleared on its own, so the grid is cleared a row of a layer at a time, as it
  // is stored.
  const int rows = std::min<int>(s.MaximoY + 1, kWorldRows);
  // MaximoX and MaximoY are last indices, hence the + 1: MaximoX 19 clears 20 columns.
  const int columns = std::min<int>(s.MaximoX + 1, kWorldColumns);
  if (rows <= 0 || columns <= 0) return;
  for (int r = 0; r < rows; ++r) {
    std::fill_n(&s.Cell(ActionScript, r, 0), columns, int16_t{0});
    if (mode == 0) {
      for (int c = 0; c < columns; ++c) {
        // Only a cell with a positive kind loses its blocking, so walls made by a fill over kind 0
        // stay blocked. Step scripts and the Param layers are not cleared in either mode.
        if (s.Cell(ObjectKind, r, c) <= 0) continue;
        s.Cell(ObjectFrame, r, c) = 0;
        s.Cell(Blocking, r, c) = 0;
        s.Cell(ObjectKind, r, c) = 0;
        s.Cell(ObjectSprites, r, c) = 0;
      }
    } else if (mode == 1) {
      std::fill_n(&s.Cell(Ground, r, 0), columns, int16_t{0});
    }
  }
}

void Numerar_Rapido_Coordenadas2(GameState& s, PaintArgs R) {
  constexpr Paint op = Paint::Object;
  Object(s, At(R, ArgNo(op, "column")), At(R, ArgNo(op, "row")), At(R, ArgNo(op, "frame")),
         At(R, ArgNo(op, "blocking")), At(R, ArgNo(op, "kind")), At(R, ArgNo(op, "action_script")),
         At(R, ArgNo(op, "sprite_set")), At(R, ArgNo(op, "step_script")));
}

void Numerar_Rapido_Coordenadas3(GameState& s, PaintArgs R) {
  constexpr Paint op = Paint::ObjectRect;
  // Bounds are inclusive: columns 3 to 4 and rows 5 to 6 paint four cells. A last value below its
  // first paints nothing.
  for (int c = At(R, ArgNo(op, "first_column")); c <= At(R, ArgNo(op, "last_column")); ++c)
    for (int r = At(R, ArgNo(op, "first_row")); r <= At(R, ArgNo(op, "last_row")); ++r)
      Object(s, c, r, At(R, ArgNo(op, "frame")), At(R, ArgNo(op, "blocking")), At(R, ArgNo(op, "kind")),
             At(R, ArgNo(op, "action_script")), At(R, ArgNo(op, "sprite_set")),
             At(R, ArgNo(op, "step_script")));
}

void Bau(GameState& s, PaintArgs R) {
  constexpr Paint op = Paint::Chest;
  const int c = At(R, ArgNo(op, "column")), r = At(R, ArgNo(op, "row"));
  if (!InGrid(c, r)) return;
  const int16_t flag = At(R, ArgNo(op, "flag"));
  // The flag is read at painting time and picks both the frame and the script, so the two agree.
  // ObjectSprites is not written: kind 2 is drawn from ImageList3, which takes no sprite set.
  const bool opened = FlagValue(s, flag) != 0;
  s.Cell(ObjectFrame, r, c) = opened ? 2 : 1;
  s.Cell(ActionScript, r, c) = opened ? kEmptyChestScript : At(R, ArgNo(op, "script"));
  s.Cell(Blocking, r, c) = 1;
  s.Cell(ObjectKind, r, c) = 2;
  // Holds the flag's number, not its value.
  s.Cell(Param1, r, c) = flag;
}

void Objeto(GameState& s, PaintArgs R) {
  constexpr Paint op = Paint::FlagObject;
  const int c = At(R, ArgNo(op, "column")), r = At(R, ArgNo(op, "row"));
  if (!InGrid(c, r)) return;
  const int16_t flag = At(R, ArgNo(op, "flag"));
  s.Cell(ObjectFrame, r, c) = At(R, ArgNo(op, "frame"));
  s.Cell(Blocking, r, c) = 1;
  s.Cell(ObjectKind, r, c) = 2;
  // Only the script depends on the flag; the frame is the same in both states.
  s.Cell(ActionScript, r, c) =
      FlagValue(s, flag) != 0 ? At(R, ArgNo(op, "script_once_set")) : At(R, ArgNo(op, "script_while_clear"));
  s.Cell(ObjectSprites, r, c) = 0;
  s.Cell(Param1, r, c) = flag;
}

void Falante(GameState& s, PaintArgs R) {
  constexpr Paint op = Paint::Talker;
  const int c = At(R, ArgNo(op, "column")), r = At(R, ArgNo(op, "row"));
  if (!InGrid(c, r)) return;
  const int16_t sprites = At(R, ArgNo(op, "sprite_set"));
  s.Cell(ObjectFrame, r, c) = At(R, ArgNo(op, "frame"));
  s.Cell(Blocking, r, c) = 1;
  s.Cell(ActionScript, r, c) = kTalkerScript;
  s.Cell(ObjectSprites, r, c) = sprites;
  // The kind selects the picture source in CellPicture: 2 takes the frame from ImageList3, 1 takes
  // it from the given sprite set.
  if (sprites == 0) s.Cell(ObjectKind, r, c) = 2;
  if (sprites > 0) s.Cell(ObjectKind, r, c) = 1;
  // The texts travel with the cell, so one script number serves every talker.
  s.Cell(Param1, r, c) = At(R, ArgNo(op, "first_text"));
  s.Cell(Param2, r, c) = At(R, ArgNo(op, "second_text"));
}

void Transporte(GameState& s, PaintArgs R) {
  constexpr Paint op = Paint::Trigger;
  const int c = At(R, ArgNo(op, "column")), r = At(R, ArgNo(op, "row"));
  if (!InGrid(c, r)) return;
  const int16_t frame = At(R, ArgNo(op, "frame"));
  s.Cell(ObjectFrame, r, c) = frame;
  s.Cell(Blocking, r, c) = 0;
  // Kind 0 leaves the plain ground visible and lets Posicionar_PCs draw a member standing here; on
  // a cell of kind 2 it skips the member.
  if (frame == 0) s.Cell(ObjectKind, r, c) = 0;
  if (frame > 0) s.Cell(ObjectKind, r, c) = 2;
  s.Cell(ActionScript, r, c) = 0;
  s.Cell(StepScript, r, c) = kTriggerScript;
  // The destination goes into Param1 to Param4 in the order area, column, row, facing.
  s.Cell(Param1, r, c) = At(R, ArgNo(op, "area"));
  s.Cell(Param2, r, c) = At(R, ArgNo(op, "to_column"));
  s.Cell(Param3, r, c) = At(R, ArgNo(op, "to_row"));
  s.Cell(Param4, r, c) = At(R, ArgNo(op, "facing"));
}

void Lider(GameState& s, PaintArgs R) {
  constexpr Paint op = Paint::Boss;
  const int16_t c = At(R, ArgNo(op, "column")), r = At(R, ArgNo(op, "row")),
                picture = At(R, ArgNo(op, "picture")), script = At(R, ArgNo(op, "action_script"));
  // Blocks a two by two square and removes its ground and step scripts: for column 6, row 3 that
  // is columns 6 to 7, rows 3 to 4.
  Numerar_Rapido_Coordenadas(s, {c, static_cast<int16_t>(c + 1), r, static_cast<int16_t>(r + 1), 0, 0, 1});
  // The lower left cell has no picture but carries the script, so the action key also works from
  // below the figure.
  Numerar_Rapido_Coordenadas2(s, {c, static_cast<int16_t>(r + 1), 0, 1, 0, script, 0, 0});
  // Kind 3 makes the upper left cell show the large picture, whatever its ground.
  Numerar_Rapido_Coordenadas2(s, {c, r, picture, 1, 3, script, 0, 0});
}

}  // namespace velmora
