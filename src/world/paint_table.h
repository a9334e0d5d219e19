// The painting and placement operations of the area lists, described as the step table describes
// the steps: for each operation its name, the operation that paints it, the name and kind of every
// argument, the scripts it gives a cell (from an argument or written by the operation itself) and
// the step trigger it makes. The builder runs a row through this table; the content check, the
// world check and the walk read a row's arguments through it and nowhere else, and the range of
// every argument comes from its kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "world/area_lists.h"
#include "world/areas.h"
#include "world/painting.h"

namespace velmora {

// What an argument of a row names.
enum class PaintArg : uint8_t {
  kNone,          // past the operation's last argument
  kColumn,        // a column of the grid, or MaxX
  kRow,           // a row of the grid, or MaxY
  kStepScript,    // a step script (0: none)
  kActionScript,  // an action script (0: none)
  kFlag,          // a story flag
  kArea,          // an area with lists (a trigger's destination)
  kFacing,        // 0 down, 1 right, 2 left, 3 up
  kText,          // a row of the text table
  kGround,        // a ground picture
  kFrame,         // an object picture of the cell's sprite set or list (0: none)
  kPicture,       // a picture of the large list
  kNumber,        // blocking, object kind, sprite set, a counter or gate mode: not looked up
};

struct PaintArgInfo {
  std::string_view name;
  PaintArg kind = PaintArg::kNone;
};

// A cell a row names: two of its arguments (plus an inset, for the first cell inside a room's
// walls), or a fixed cell when column_arg is -1 (-1, -1: the boat's cell, known only in play).
struct PaintSpot {
  int8_t column_arg = -1, row_arg = -1;
  int8_t inset = 0;
  int16_t column = -1, row = -1;
};

// A script a row gives a cell: the one argument `arg` holds, or, with arg -1, `script`, which the
// operation writes itself. With if_arg set, only when that argument holds if_value.
struct PaintScript {
  int8_t arg = -1;
  int16_t script = 0;
  bool step = false;  // a step script, else an action script
  PaintSpot at;
  int8_t if_arg = -1;
  int16_t if_value = 0;
};

// The step trigger a row makes: on the cell `at`, into the area of argument area_arg, whose next
// three arguments are the destination column, row and facing. area_arg -1: none.
struct PaintTrigger {
  PaintSpot at;
  int8_t area_arg = -1;
  int8_t if_arg = -1;
  int16_t if_value = 0;
};

using PaintFn = void (*)(GameState&, PaintArgs);

struct PaintInfo {
  Paint op;
  std::string_view name;  // the operation that paints it
  PaintFn paint;
  int8_t required;  // arguments every row gives; up to `count` may follow
  std::array<PaintArgInfo, Placement::kMaxArgs> args;
  std::array<PaintScript, 2> scripts;
  PaintTrigger trigger;

  constexpr int count() const {
    int n = 0;
    while (n < Placement::kMaxArgs && args[static_cast<size_t>(n)].kind != PaintArg::kNone) ++n;
    return n;
  }
};

namespace paint_table {
using K = PaintArg;
constexpr PaintSpot At(int8_t column_arg, int8_t row_arg, int8_t inset = 0) {
  return {column_arg, row_arg, inset};
}
constexpr PaintSpot Fixed(int16_t column, int16_t row) { return {-1, -1, 0, column, row}; }
constexpr PaintScript Arg(int8_t arg, bool step, PaintSpot at) { return {arg, 0, step, at}; }
constexpr PaintScript Writes(int16_t script, bool step, PaintSpot at) { return {-1, script, step, at}; }
inline constexpr bool kStep = true, kAction = false;

// The room's arguments, which the house repeats before its own.
#define VELMORA_ROOM_ARGS                                                                                    \
  PaintArgInfo{"left", K::kColumn}, {"right", K::kColumn}, {"top", K::kRow}, {"bottom", K::kRow},            \
      {"floor_step_script", K::kStepScript}, {"floor_ground", K::kGround},                                   \
      {"top_bottom_wall_ground", K::kGround}, {"side_wall_ground", K::kGround}, {"door_column", K::kColumn}, \
  {                                                                                                          \
    "door_row", K::kRow                                                                                      \
  }

// clang-format off
// One row per operation, in the order of Paint.
inline constexpr PaintInfo kRows[] = {
    {Paint::Fill, "Numerar_Rapido_Coordenadas", Numerar_Rapido_Coordenadas, 7,
     {{{"first_column", K::kColumn}, {"last_column", K::kColumn}, {"first_row", K::kRow}, {"last_row", K::kRow},
       {"step_script", K::kStepScript}, {"ground", K::kGround}, {"blocking", K::kNumber}}},
     {{Arg(4, kStep, At(0, 2))}}, {}},
    {Paint::Object, "Numerar_Rapido_Coordenadas2", Numerar_Rapido_Coordenadas2, 8,
     {{{"column", K::kColumn}, {"row", K::kRow}, {"frame", K::kFrame}, {"blocking", K::kNumber},
       {"kind", K::kNumber}, {"action_script", K::kActionScript}, {"sprite_set", K::kNumber},
       {"step_script", K::kStepScript}}},
     {{Arg(5, kAction, At(0, 1)), Arg(7, kStep, At(0, 1))}}, {}},
    {Paint::ObjectRect, "Numerar_Rapido_Coordenadas3", Numerar_Rapido_Coordenadas3, 10,
     {{{"first_column", K::kColumn}, {"last_column", K::kColumn}, {"first_row", K::kRow}, {"last_row", K::kRow},
       {"frame", K::kFrame}, {"blocking", K::kNumber}, {"kind", K::kNumber}, {"action_script", K::kActionScript},
       {"sprite_set", K::kNumber}, {"step_script", K::kStepScript}}},
     {{Arg(7, kAction, At(0, 2)), Arg(9, kStep, At(0, 2))}}, {}},
    {Paint::Chest, "Bau", Bau, 4,
     {{{"column", K::kColumn}, {"row", K::kRow}, {"script", K::kActionScript}, {"flag", K::kFlag}}},
     {{Arg(2, kAction, At(0, 1)), Writes(kEmptyChestScript, kAction, At(0, 1))}}, {}},
    {Paint::FlagObject, "Objeto", Objeto, 6,
     {{{"column", K::kColumn}, {"row", K::kRow}, {"frame", K::kFrame}, {"script_while_clear", K::kActionScript},
       {"script_once_set", K::kActionScript}, {"flag", K::kFlag}}},
     {{Arg(3, kAction, At(0, 1)), Arg(4, kAction, At(0, 1))}}, {}},
    {Paint::Talker, "Falante", Falante, 6,
     {{{"column", K::kColumn}, {"row", K::kRow}, {"frame", K::kFrame}, {"sprite_set", K::kNumber},
       {"first_text", K::kText}, {"second_text", K::kText}}},
     {{Writes(kTalkerScript, kAction, At(0, 1))}}, {}},
    {Paint::Trigger, "Transporte", Transporte, 7,
     {{{"column", K::kColumn}, {"row", K::kRow}, {"frame", K::kFrame}, {"area", K::kArea},
       {"to_column", K::kColumn}, {"to_row", K::kRow}, {"facing", K::kFacing}}},
     {{Writes(kTriggerScript, kStep, At(0, 1))}}, {At(0, 1), 3}},
    {Paint::Boss, "Lider", Lider, 4,
     {{{"column", K::kColumn}, {"row", K::kRow}, {"picture", K::kPicture}, {"action_script", K::kActionScript}}},
     {{Arg(3, kAction, At(0, 1))}}, {}},
    {Paint::Room, "Sala", Sala, 12,
     {{VELMORA_ROOM_ARGS, {"door_step_script", K::kStepScript}, {"counter", K::kNumber}}},
     {{Arg(4, kStep, At(0, 2, 1)), Arg(10, kStep, At(8, 9))}}, {}},
    {Paint::House, "Casa", Casa, 15,
     {{VELMORA_ROOM_ARGS, {"area", K::kArea}, {"to_column", K::kColumn}, {"to_row", K::kRow},
       {"facing", K::kFacing}, {"counter", K::kNumber}}},
     {{Arg(4, kStep, At(0, 2, 1)), Writes(kTriggerScript, kStep, At(8, 9))}}, {At(8, 9), 10}},
    {Paint::Castle, "Castelo", Castelo, 5,
     {{{"floor_step_script", K::kStepScript}, {"floor_ground", K::kGround}, {"top_bottom_wall_ground", K::kGround},
       {"side_wall_ground", K::kGround}, {"gate", K::kNumber}, {"area", K::kArea}, {"to_column", K::kColumn},
       {"to_row", K::kRow}, {"facing", K::kFacing}}},
     {{Arg(0, kStep, Fixed(kCastleLeft + 1, kCastleTop + 1)),
       {-1, kTriggerScript, kStep, Fixed(kCastleGateColumn, kCastleGateRow), 4, 1}}},
     {Fixed(kCastleGateColumn, kCastleGateRow), 5, 4, 1}},
    {Paint::Island, "Ilha", Ilha, 5,
     {{{"first_column", K::kColumn}, {"last_column", K::kColumn}, {"first_row", K::kRow}, {"last_row", K::kRow},
       {"step_script", K::kStepScript}}},
     {{Arg(4, kStep, At(0, 2))}}, {}},
    {Paint::Bounds, "MaximoX, MaximoY", PaintBounds, 2,
     {{{"last_column", K::kColumn}, {"last_row", K::kRow}}}, {}, {}},
    {Paint::BoatObject, "the boat's object", PaintBoatObject, 6,
     {{{"frame", K::kFrame}, {"blocking", K::kNumber}, {"kind", K::kNumber}, {"action_script", K::kActionScript},
       {"sprite_set", K::kNumber}, {"step_script", K::kStepScript}}},
     {{Arg(3, kAction, Fixed(-1, -1)), Arg(5, kStep, Fixed(-1, -1))}}, {}},
};
// clang-format on
#undef VELMORA_ROOM_ARGS
}  // namespace paint_table

inline constexpr const auto& kPaintInfo = paint_table::kRows;
inline constexpr int kPaintCount = static_cast<int>(std::size(kPaintInfo));
static_assert(kPaintCount == static_cast<int>(Paint::BoatObject) + 1, "one row per operation");

constexpr const PaintInfo& InfoOf(Paint op) { return kPaintInfo[static_cast<size_t>(op)]; }

// The number of the argument `name` of `op`. Evaluated at compile time: a name the operation
// does not have is not a constant expression, so a misspelt or removed argument does not build.
consteval int8_t ArgNo(Paint op, std::string_view name) {
  const PaintInfo& info = InfoOf(op);
  for (int i = 0; i < info.count(); ++i)
    if (info.args[static_cast<size_t>(i)].name == name) return static_cast<int8_t>(i);
  throw "the operation has no argument of that name";
}

// Argument `i` of a row as the list writes it (MaxX and MaxY unresolved); 0 past its end, as
// the operations read it.
constexpr int16_t ArgOf(const Placement& row, int i) {
  return i >= 0 && i < row.count ? row.args[static_cast<size_t>(i)] : int16_t{0};
}

// The cell a spot names in a row (column -1, row -1 for the boat's cell).
constexpr std::array<int, 2> SpotOf(const Placement& row, const PaintSpot& at) {
  if (at.column_arg < 0) return {at.column, at.row};
  return {ArgOf(row, at.column_arg) + at.inset, ArgOf(row, at.row_arg) + at.inset};
}

// Whether a script or trigger whose condition is (if_arg, if_value) is made by the row.
constexpr bool RowMakes(const Placement& row, int8_t if_arg, int16_t if_value) {
  return if_arg < 0 || ArgOf(row, if_arg) == if_value;
}

namespace paint_table {
constexpr bool IsScript(PaintArg k) { return k == PaintArg::kStepScript || k == PaintArg::kActionScript; }

// Every row sits at its own operation, names its arguments without a gap, gives every script
// argument a place (and only script arguments), and a trigger's four destination arguments are
// an area, a column, a row and a facing.
constexpr bool RowsConsistent() {
  for (int i = 0; i < kPaintCount; ++i) {
    const PaintInfo& r = kPaintInfo[i];
    const int n = r.count();
    // (That each row has its painting function is a test's: with the undefined-behaviour
    // sanitizer GCC does not take the address of a function of another file for a constant.)
    if (static_cast<int>(r.op) != i || r.name.empty() || r.required < 0 || r.required > n) return false;
    for (int k = n; k < Placement::kMaxArgs; ++k)
      if (r.args[static_cast<size_t>(k)].kind != PaintArg::kNone) return false;
    for (int k = 0; k < n; ++k) {
      const PaintArgInfo& a = r.args[static_cast<size_t>(k)];
      if (a.name.empty()) return false;
      int places = 0;
      for (const PaintScript& s : r.scripts) places += s.arg == k;
      if (IsScript(a.kind) != (places == 1)) return false;
    }
    for (const PaintScript& s : r.scripts) {
      if (s.arg >= 0 &&
          (s.arg >= n || (r.args[static_cast<size_t>(s.arg)].kind == PaintArg::kStepScript) != s.step))
        return false;
      if (s.at.column_arg >= n || s.at.row_arg >= n || s.if_arg >= n) return false;
    }
    if (r.trigger.area_arg >= 0) {
      const int a = r.trigger.area_arg;
      if (a + 3 >= n || r.args[static_cast<size_t>(a)].kind != PaintArg::kArea ||
          r.args[static_cast<size_t>(a + 1)].kind != PaintArg::kColumn ||
          r.args[static_cast<size_t>(a + 2)].kind != PaintArg::kRow ||
          r.args[static_cast<size_t>(a + 3)].kind != PaintArg::kFacing)
        return false;
    }
  }
  return true;
}
}  // namespace paint_table
static_assert(paint_table::RowsConsistent(),
              "the table of painting operations is out of order or inconsistent");

}  // namespace velmora
