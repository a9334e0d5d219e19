// Checks of the area lists as a whole.
#include "check/world_check.h"

#include <cstdlib>
#include <limits>
#include <memory>

#include "party/roster.h"
#include "shell/generico.h"
#include "world/area_lists.h"
#include "world/areas.h"
#include "world/paint_table.h"

namespace velmora {
namespace {

std::string Cell(int area, int column, int row) {
  return "area " + std::to_string(area) + " (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

// Rows whose op has no trigger carry a negative area_arg. For the others, area_arg is the index of
// the first of four consecutive arguments: destination area, column, row and facing.
void Collect(int area, std::span<const Placement> rows, std::vector<TriggerPlace>& out) {
  for (const Placement& p : rows) {
    const PaintTrigger& t = InfoOf(p.op).trigger;
    if (t.area_arg < 0 || !RowMakes(p, t.if_arg, t.if_value)) continue;
    const auto [column, row] = SpotOf(p, t.at);
    out.push_back({area, column, row, ArgOf(p, t.area_arg), ArgOf(p, t.area_arg + 1),
                   ArgOf(p, t.area_arg + 2), ArgOf(p, t.area_arg + 3)});
  }
}

// The grid as the game holds it once `area` has been entered from `from`.
struct Built {
  explicit Built(int from, int area) : g(Host{}) {
    Inicializar_PCs(g);
    // Both areas are built on the same state, in this order, so the second build starts from
    // whatever the first left there. AreaNo has to be set before each build, because
    // Numerar_Coordenadas is not passed an area.
    for (int a : {from, area}) {
      g.state().AreaNo = static_cast<int16_t>(a);
      Numerar_Coordenadas(g);
    }
  }
  Generico g;
};

}  // namespace

std::vector<TriggerPlace> ListedTriggers() {
  std::vector<TriggerPlace> out;
  // Every plan of an area is collected without testing story flags, so a trigger that several
  // plans list appears several times.
  for (int area = 0; area <= kLastArea; ++area)
    for (const AreaPlan* plan : AreaPlans(area)) {
      Collect(area, plan->groundwork, out);
      Collect(area, plan->terrain, out);
      Collect(area, plan->objects, out);
    }
  return out;
}

std::vector<std::string> CheckTriggers(const std::function<bool(const TriggerPlace&)>& only) {
  std::vector<std::string> faults;
  const std::vector<TriggerPlace> triggers = ListedTriggers();
  for (const TriggerPlace& t : triggers) {
    if (only && !only(t)) continue;
    const std::string from = "the trigger at " + Cell(t.area, t.column, t.row);
    const std::string to = Cell(t.to_area, t.to_column, t.to_row);
    if (!FindAreaPlan(t.to_area)) {
      faults.push_back(from + " leads into area " + std::to_string(t.to_area) +
                       ", which has no painting list");
      continue;
    }
    // Each trigger gets a new game, so nothing built for one check carries over into the next.
    auto built = std::make_unique<Built>(t.area, t.to_area);
    const GameState& s = built->g.state();
    // MaximoX and MaximoY are themselves valid indexes, hence > and not >=. This test must stay
    // ahead of the Cell reads below, which use the destination as an index.
    if (t.to_column < 0 || t.to_column > s.MaximoX || t.to_row < 0 || t.to_row > s.MaximoY) {
      faults.push_back(from + " leads to " + to + ", outside that area's bounds");
      continue;
    }
    // There is no continue here: a blocked destination still goes through the one-step test, so
    // one trigger can yield two faults.
    if (s.Cell(Blocking, t.to_row, t.to_column) != 0 || s.Cell(Ground, t.to_row, t.to_column) < 1)
      faults.push_back(from + " leads to " + to + ", which is not free ground (blocking " +
                       std::to_string(s.Cell(Blocking, t.to_row, t.to_column)) + ", ground " +
                       std::to_string(s.Cell(Ground, t.to_row, t.to_column)) + ")");
    // The trigger leading back: of those in the destination area that lead into this one,
    // the one nearest the destination cell.
    const TriggerPlace* back = nullptr;
    int best = std::numeric_limits<int>::max();
    // The search runs over the full list, not just what `only` picks, so a partner that was
    // filtered out is still found.
    for (const TriggerPlace& b : triggers) {
      if (b.area != t.to_area || b.to_area != t.area) continue;
      const int d = std::abs(b.column - t.to_column) + std::abs(b.row - t.to_row);
      // On equal distances the trigger listed first is kept.
      if (d < best) {
        best = d;
        back = &b;
      }
    }
    // A trigger with no way back is not a fault.
    if (!back) continue;
    // Take one step from the returning trigger in the given facing, wrapping at the bounds: with
    // MaximoY 9, a trigger at (4, 9) and facing 0 give (4, 0). A facing outside 0..3 leaves the
    // trigger's own cell as the expected destination.
    int c = back->column, r = back->row;
    switch (t.facing) {
      case 0: r = r >= s.MaximoY ? 0 : r + 1; break;
      case 1: c = c >= s.MaximoX ? 0 : c + 1; break;
      case 2: c = c <= 0 ? s.MaximoX : c - 1; break;
      case 3: r = r <= 0 ? s.MaximoY : r - 1; break;
      default: break;
    }
    if (c != t.to_column || r != t.to_row)
      faults.push_back(from + " leads to " + to + " facing " + std::to_string(t.facing) +
                       ", which is not one step from the trigger leading back at " +
                       Cell(back->area, back->column, back->row));
  }
  return faults;
}

}  // namespace velmora
