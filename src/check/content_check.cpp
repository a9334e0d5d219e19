// Checks of the world's content against the script table.
#include "check/content_check.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "party/roster.h"
#include "party/save_file.h"
#include "party/text_table.h"
#include "script/opcodes.h"
#include "script/script_table.h"
#include "shell/generico.h"
#include "world/areas.h"
#include "world/paint_table.h"

namespace velmora {
namespace {

// Compares what the area plans place in the world with what the script table holds and reports
// each mismatch as a line of text. PlacedScripts and ListedChests flatten the plans into lists of
// cells, and most checks work on such a list, reading scripts step by step where they need their
// content. FacedCellFaults instead builds the areas in game objects of its own and inspects the
// finished grid. CheckContent runs everything and joins the results; the checks share no changing
// state, so their order decides only the order of the report.
std::string Cell(int area, int column, int row) {
  return "area " + std::to_string(area) + " (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

// Walks the steps of one script in order, calling `f(position, elements)` on each.
template <typename F>
void ForEachStep(std::span<const int16_t> e, F f) {
  for (size_t p = 0; p < e.size();) {
    f(p, e);
    // An element that is not an op is passed over singly, and the minimum of 1 keeps the walk
    // moving if a step length comes out as 0 or less.
    const int n = IsOp(e[p]) ? StepLength(&e[p]) : 1;
    p += static_cast<size_t>(std::max(n, 1));
  }
}

// Operand k of the step at p, or nullopt past the end of the script.
std::optional<int> OperandAt(std::span<const int16_t> e, size_t p, int k) {
  // A k below 1 would name the op itself or something before it, so it counts as no operand. In a
  // script of 6 elements, the step at 4 has an operand 1 at position 5, but operand 2 gives
  // nullopt.
  if (k < 1 || p + static_cast<size_t>(k) >= e.size()) return std::nullopt;
  return e[p + static_cast<size_t>(k)];
}

// The flags that some script sets with a step that sets its flag operand (SetFlag).
std::set<int> FlagsSetByScripts() {
  std::set<int> flags;
  for (int n = kFirstScript; n <= kLastScript; ++n)
    ForEachStep(ScriptElements(n), [&](size_t p, std::span<const int16_t> e) {
      if (!IsOp(e[p]) || Info(e[p]).effect != Effect::kFlag) return;
      if (const auto f = OperandAt(e, p, OperandOf(Info(e[p]), Arg::kFlag))) flags.insert(*f);
    });
  return flags;
}

bool IsEncounterScript(int n) {
  // The first element alone decides: a script that reaches an EncounterCheck later on is not an
  // encounter script here.
  const auto e = ScriptElements(n);
  return !e.empty() && e[0] == op::EncounterCheck;
}

}  // namespace

std::vector<PlacedScript> ScriptsOfRows(int area, std::span<const Placement> rows) {
  std::vector<PlacedScript> out;
  for (const Placement& p : rows)
    for (const PaintScript& ps : InfoOf(p.op).scripts) {
      // Some scripts of an operation are laid only when an argument of the row has a certain
      // value; the others are left out of the list.
      if (!RowMakes(p, ps.if_arg, ps.if_value)) continue;
      // The number comes from the row when the operation takes it as an argument (ps.arg 0 or
      // more), and is otherwise fixed by the operation. Either way 0 means that no script is laid,
      // so it is dropped below.
      const int script = ps.arg >= 0 ? ArgOf(p, ps.arg) : ps.script;
      const auto [column, row] = SpotOf(p, ps.at);
      if (script != 0) out.push_back({area, column, row, script, ps.step});
    }
  return out;
}

std::vector<PlacedScript> PlacedScripts() {
  std::vector<PlacedScript> out;
  for (int area = 0; area <= kLastArea; ++area)
    for (const AreaPlan* plan : AreaPlans(area))
      for (auto rows : {plan->groundwork, plan->terrain, plan->objects}) {
        auto part = ScriptsOfRows(area, rows);
        out.insert(out.end(), part.begin(), part.end());
      }
  return out;
}

std::vector<std::string> MissingScriptFaults(std::span<const PlacedScript> placed) {
  std::vector<std::string> faults;
  // An empty script inside the valid range counts as missing too. A script laid on several cells
  // is reported once for each, so that every place can be found.
  for (const PlacedScript& p : placed)
    if (p.script < kFirstScript || p.script > kLastScript || ScriptElements(p.script).empty())
      faults.push_back(Cell(p.area, p.column, p.row) + " names " + (p.step ? "step" : "action") + " script " +
                       std::to_string(p.script) + ", which the script table does not hold");
  return faults;
}

std::vector<std::string> UnplacedFaults(std::span<const PlacedScript> placed, std::span<const int> required) {
  std::set<int> actions;
  // Scripts that run on stepping do not count: a required script laid only that way is still
  // reported.
  for (const PlacedScript& p : placed)
    if (!p.step) actions.insert(p.script);
  std::vector<std::string> faults;
  for (int s : required)
    if (!actions.count(s))
      faults.push_back("script " + std::to_string(s) + " is the action script of no cell");
  return faults;
}

std::vector<std::string> TownServiceFaults(std::span<const PlacedScript> placed,
                                           std::span<const TownServices> towns) {
  std::map<int, std::set<int>> by_area;
  for (const PlacedScript& p : placed)
    if (!p.step) by_area[p.area].insert(p.script);
  std::vector<std::string> faults;
  for (const TownServices& t : towns)
    for (int s : t.scripts)
      if (!by_area[t.area].count(s))
        faults.push_back(std::string(t.name) + " (area " + std::to_string(t.area) +
                         ") has no cell with script " + std::to_string(s));
  return faults;
}

std::vector<ChestPlace> ListedChests() {
  std::vector<ChestPlace> out;
  for (int area = 0; area <= kLastArea; ++area)
    for (const AreaPlan* plan : AreaPlans(area))
      for (auto rows : {plan->groundwork, plan->terrain, plan->objects})
        for (const Placement& p : rows)
          if (p.op == Paint::Chest && p.count >= InfoOf(Paint::Chest).required) {
            constexpr int8_t c = ArgNo(Paint::Chest, "column"), r = ArgNo(Paint::Chest, "row"),
                             s = ArgNo(Paint::Chest, "script"), f = ArgNo(Paint::Chest, "flag");
            out.push_back({area, ArgOf(p, c), ArgOf(p, r), ArgOf(p, s), ArgOf(p, f)});
          }
  return out;
}

std::vector<std::string> ChestFaults(std::span<const ChestPlace> chests) {
  std::vector<std::string> faults;
  const std::set<int> story = FlagsSetByScripts();
  std::map<int, const ChestPlace*> owner;
  for (const ChestPlace& c : chests) {
    const std::string at = "the chest at " + Cell(c.area, c.column, c.row);
    // A chest's flag must be one the quest file keeps, or an opened chest fills again after
    // the quest is saved and opened.
    if (c.flag < 0 || c.flag >= kSavedFlags) {
      faults.push_back(at + " names flag " + std::to_string(c.flag) + ", outside the saved flags 0.." +
                       std::to_string(kSavedFlags - 1));
      // The remaining tests are skipped for such a chest, and its flag never enters the owner map.
      continue;
    }
    if (story.count(c.flag))
      faults.push_back(at + " has flag " + std::to_string(c.flag) + ", which a story script sets");
    // emplace keeps the first chest of a flag, so with three chests on one flag the second and the
    // third are both reported against the first. The stored pointers refer to the caller's list,
    // which outlives the map.
    auto [it, fresh] = owner.emplace(c.flag, &c);
    if (!fresh)
      faults.push_back(at + " shares flag " + std::to_string(c.flag) + " with the chest at " +
                       Cell(it->second->area, it->second->column, it->second->row));
    const auto e = ScriptElements(c.script);
    // The marking step has to be the very first of the script; one that comes later does not
    // satisfy this check.
    if (e.empty() || !IsOp(e[0]) || Info(e[0]).effect != Effect::kCellFlag)
      faults.push_back(at + " has script " + std::to_string(c.script) +
                       ", which does not mark the chest opened");
  }
  return faults;
}

std::vector<std::string> FacedCellFaults() {
  struct Faced {
    int script, area, column, row;
  };
  // The cells are collected from all scripts first and tested afterwards, against areas built on
  // demand. A step with an operand missing is left out.
  std::vector<Faced> cells;
  for (int n = kFirstScript; n <= kLastScript; ++n)
    ForEachStep(ScriptElements(n), [&](size_t p, std::span<const int16_t> e) {
      if (!IsOp(e[p]) || Info(e[p]).test != Test::kFacing) return;
      const OpInfo& info = Info(e[p]);
      const auto area = OperandAt(e, p, OperandOf(info, Arg::kArea));
      const auto column = OperandAt(e, p, OperandOf(info, Arg::kColumn));
      const auto row = OperandAt(e, p, OperandOf(info, Arg::kRow));
      if (area && column && row) cells.push_back({n, *area, *column, *row});
    });
  std::vector<std::string> faults;
  std::map<int, std::unique_ptr<Generico>> built;
  for (const Faced& f : cells) {
    const std::string what = "script " + std::to_string(f.script) + " faces " + Cell(f.area, f.column, f.row);
    if (AreaPlans(f.area).empty()) {
      faults.push_back(what + ", an area without lists");
      continue;
    }
    // The reference is to the map's own entry, which is null the first time an area comes up.
    // Filling it through g keeps the built area for later cells, so ten scripts facing cells of
    // one area build it once.
    auto& g = built[f.area];
    if (!g) {
      g = std::make_unique<Generico>(Host{});
      Inicializar_PCs(*g);
      // The area number is set before Numerar_Coordenadas, so that the grid tested below is the
      // one of the faced area.
      g->state().AreaNo = static_cast<int16_t>(f.area);
      Numerar_Coordenadas(*g);
    }
    const GameState& s = g->state();
    // The outermost ring is refused as well, because the side test below reads one cell further in
    // each direction: from column 0 it would ask for column -1.
    if (f.column < 1 || f.column >= kWorldColumns - 1 || f.row < 1 || f.row >= kWorldRows - 1) {
      faults.push_back(what + ", outside the grid");
      continue;
    }
    if (s.Cell(Blocking, f.row, f.column) == 0) faults.push_back(what + ", where nothing stands to face");
    bool side = false;
    for (auto [dc, dr] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}})
      side = side || (s.Cell(Blocking, f.row + dr, f.column + dc) == 0 &&
                      s.Cell(Ground, f.row + dr, f.column + dc) > 0);
    if (!side) faults.push_back(what + ", which has no free side to stand on");
  }
  return faults;
}

std::vector<std::string> EncounterFaults(std::span<const PlacedScript> placed,
                                         std::span<const AreaEncounters> table) {
  std::map<int, std::set<int>> allowed, found;
  // Several table rows for the same area add up to one set.
  for (const AreaEncounters& a : table) allowed[a.area].insert(a.scripts.begin(), a.scripts.end());
  std::vector<std::string> faults;
  for (const PlacedScript& p : placed) {
    // Areas 0 and 1 are left out, so an encounter script may lie there without a fault.
    if (!p.step || p.area < 2 || !IsEncounterScript(p.script)) continue;
    // The script is noted even if it turns out not to belong. That does no harm, as the second
    // loop asks only for scripts the table names, and it catches the opposite mistake: an
    // encounter listed for an area but laid nowhere in it.
    found[p.area].insert(p.script);
    if (!allowed[p.area].count(p.script))
      faults.push_back(Cell(p.area, p.column, p.row) + " carries encounter script " +
                       std::to_string(p.script) + ", which does not belong to that area");
  }
  for (const AreaEncounters& a : table)
    for (int s : a.scripts)
      if (!found[a.area].count(s))
        faults.push_back("area " + std::to_string(a.area) + " carries its encounter script " +
                         std::to_string(s) + " on no floor or passage");
  return faults;
}

std::vector<std::string> RowArgumentFaults(int area, std::span<const Placement> rows) {
  std::vector<std::string> faults;
  for (size_t n = 0; n < rows.size(); ++n) {
    const Placement& p = rows[n];
    const PaintInfo& info = InfoOf(p.op);
    const std::string what =
        "area " + std::to_string(area) + ", row " + std::to_string(n) + " (" + std::string(info.name) + ")";
    // This comes before the arguments are looked at because the loop below uses p.count to index
    // info.args. An operation with 3 required and 5 possible arguments accepts 3 to 5; a row with
    // 6 is reported and its values are not tested.
    if (p.count < info.required || p.count > info.count()) {
      faults.push_back(what + " gives " + std::to_string(p.count) + " arguments; the operation takes " +
                       std::to_string(info.required) +
                       (info.required == info.count() ? "" : ".." + std::to_string(info.count())));
      continue;
    }
    for (int i = 0; i < p.count; ++i) {
      const PaintArgInfo& a = info.args[static_cast<size_t>(i)];
      const int v = ArgOf(p, i);
      auto outside = [&](int lo, int hi) {
        faults.push_back(what + ": " + std::string(a.name) + " " + std::to_string(v) + " is outside " +
                         std::to_string(lo) + ".." + std::to_string(hi));
      };
      // Each bound is accepted only along its own axis: MaxX given as a row, or MaxY as a column,
      // goes on to the ordinary range test.
      if ((v == MaxX && a.kind == PaintArg::kColumn) || (v == MaxY && a.kind == PaintArg::kRow)) continue;
      switch (a.kind) {
        case PaintArg::kColumn:
          if (v < 0 || v >= kWorldColumns) outside(0, kWorldColumns - 1);
          break;
        case PaintArg::kRow:
          if (v < 0 || v >= kWorldRows) outside(0, kWorldRows - 1);
          break;
        case PaintArg::kStepScript:
        case PaintArg::kActionScript:
          // 0 passes because it stands for no script. Only the range is tested here; whether the
          // table has anything under the number is left to MissingScriptFaults.
          if (v != 0 && (v < kFirstScript || v > kLastScript)) outside(kFirstScript, kLastScript);
          break;
        case PaintArg::kFlag:
          if (v < 0 || v >= kFlagCount) outside(0, kFlagCount - 1);
          break;
        case PaintArg::kArea:
          if (v < 0 || v > kLastArea) outside(0, kLastArea);
          break;
        case PaintArg::kFacing:
          if (v < 0 || v > 3) outside(0, 3);
          break;
        case PaintArg::kText:
          if (v < 0 || v >= kTextRows) outside(0, kTextRows - 1);
          break;
        case PaintArg::kNone:
        case PaintArg::kGround:
        case PaintArg::kFrame:
        case PaintArg::kPicture:
        case PaintArg::kNumber:
          // These kinds have no range to test, but a bound has a meaning only as a column or row,
          // so finding one here points to a value in the wrong place.
          if (v == MaxX || v == MaxY)
            faults.push_back(what + ": " + std::string(a.name) + " stands for a bound");
          break;
      }
    }
  }
  return faults;
}

ContentReport CheckContent() {
  ContentReport r;
  // Both lists are made once and handed to the checks, so the counts in the report describe
  // exactly what was checked.
  const std::vector<PlacedScript> placed = PlacedScripts();
  const std::vector<ChestPlace> chests = ListedChests();
  r.placed = placed.size();
  r.required = RequiredScripts().size();
  r.towns = TownServiceTable().size();
  r.chests = chests.size();
  for (int area = 0; area <= kLastArea; ++area)
    for (const AreaPlan* plan : AreaPlans(area))
      for (auto rows : {plan->groundwork, plan->terrain, plan->objects}) {
        // Rows are counted whether or not they have faults, so the total is the amount of content
        // read.
        r.rows += rows.size();
        auto part = RowArgumentFaults(area, rows);
        r.faults.insert(r.faults.end(), part.begin(), part.end());
      }
  // The checks all run even when the rows already had faults, so one run shows everything; a
  // single bad row can therefore appear under more than one check.
  for (auto part : {MissingScriptFaults(placed), UnplacedFaults(placed, RequiredScripts()),
                    TownServiceFaults(placed, TownServiceTable()), ChestFaults(chests), FacedCellFaults(),
                    EncounterFaults(placed, EncounterTable())})
    r.faults.insert(r.faults.end(), part.begin(), part.end());
  return r;
}

}  // namespace velmora
