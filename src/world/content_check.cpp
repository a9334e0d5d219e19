// Checks of the world's content against the script table.
#include "world/content_check.h"

#include "party/save_file.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "script/opcodes.h"
#include "script/script_table.h"
#include "shell/generico.h"
#include "party/roster.h"
#include "world/areas.h"

namespace velmora {
namespace {


// Takes column before row, the reverse of GameState::Cell, which takes the layer, then row, then
// column.
std::string Cell(int area, int column, int row) {
  return "area " + std::to_string(area) + " (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

// Walks the steps of one script in order, calling `f(position, elements)` on each.
template <typename F>
void ForEachStep(std::span<const int16_t> e, F f) {
  // f gets the position and the whole element list, not one step, so it can read the operands that
  // follow p. A step at the end of the list may lack them, so f must test p plus the operand's
  // offset against e.size() first.
  for (size_t p = 0; p < e.size();) {
    f(p, e);
    // An opcode moves the walk past its operands, so an operand that happens to equal an opcode is
    // not taken for a step. An element that is no opcode counts as one, and the max keeps a length
    // of zero or less from stopping the walk on the same position forever.
    const int n = IsOp(e[p]) ? StepLength(&e[p]) : 1;
    p += static_cast<size_t>(std::max(n, 1));
  }
}

// The flags that some script sets with SetFlag.
std::set<int> FlagsSetByScripts() {
  std::set<int> flags;
  for (int n = kFirstScript; n <= kLastScript; ++n)
    ForEachStep(ScriptElements(n), [&](size_t p, std::span<const int16_t> e) {
      // The operand after SetFlag is the flag number; the value it is set to is not looked at.
      if (e[p] == op::SetFlag && p + 1 < e.size()) flags.insert(e[p + 1]);
    });
  return flags;
}

// The scripts the quest needs placed as some cell's action script.
constexpr int kRequired[] = {
    // The story's people, fights, quest items and rewards.
    3, 25, 52, 59, 61, 71, 74, 78, 80, 84, 86, 90, 91, 96, 103, 110, 118, 138, 141, 142, 150, 154, 157, 158,
    161, 174, 181, 191, 196, 202, 204, 212,
    // The short talks.
    62, 102, 160, 164, 197,
    // Shops, the inn, the library's saving, the selling shop, the beds.
    26, 28, 94, 95, 113, 114, 115, 116, 184, 6, 18, 27, 17, 44,
    // The chests.
    16, 56, 57, 58, 60, 65, 66, 67, 68, 183, 188, 213,
};

// What each town offers.
constexpr int kVillage[] = {6, 18, 26, 27, 28};
constexpr int kAgrilia[] = {6, 18, 27, 28, 94, 52};
constexpr int kCurinia[] = {6, 18, 27, 28, 95, 71};
constexpr int kHarbour[] = {6, 28, 102, 103};
constexpr int kGlova[] = {6, 18, 27, 28, 113, 110, 181};
constexpr int kArbun[] = {6, 18, 28, 114, 118};
constexpr int kBrudan[] = {157, 158, 160};
constexpr int kTardan[] = {6, 18, 27, 28, 115, 150};
constexpr int kSubarta[] = {6, 18, 28, 116, 184, 141, 142, 212};
// Scripts are matched by area number, and the name serves only the fault text. The row for area 3
// demands that 6, 18, 27, 28, 94 and 52 are each an action script somewhere in area 3.
constexpr TownServices kTowns[] = {
    {0, "ELDEN'S VILLAGE", kVillage}, {3, "AGRILIA", kAgrilia}, {7, "CURINIA", kCurinia},
    {12, "the harbour", kHarbour},    {13, "GLOVA", kGlova},     {15, "ARBUN", kArbun},
    {17, "BRUDAN", kBrudan},          {19, "TARDAN", kTardan},   {23, "SUBARTA", kSubarta},
};

// The encounter scripts of the closed areas' floors and passages.
constexpr int kCave6[] = {36, 38};
constexpr int kLava[] = {38};
constexpr int kStoneman[] = {49};
constexpr int kOgre[] = {41};
constexpr int kDark[] = {54};
constexpr int kCrystal[] = {55};
constexpr int kFiends[] = {53};
// Each row is read both ways by EncounterFaults: area 26 may carry no encounter script but 41, and
// must carry 41 at least once. An area missing here may carry none, except areas 0 and 1, which
// are exempt.
constexpr AreaEncounters kEncounters[] = {
    {6, kCave6},     {10, kLava},  {11, kLava},    {24, kStoneman}, {35, kStoneman}, {36, kStoneman},
    {26, kOgre},     {34, kOgre},  {27, kDark},    {31, kDark},     {28, kCrystal},  {32, kCrystal},
    {29, kFiends},   {30, kFiends},
};

// Only the first element decides, so a script that reaches an encounter check later on does not
// count.
bool IsEncounterScript(int n) {
  const auto e = ScriptElements(n);
  return !e.empty() && e[0] == op::EncounterCheck;
}

}  // namespace

// Reads each row's arguments by the positions its op gives them, so a change to an op's argument
// order must be repeated here. Guards are not evaluated, so a row that is painted only after some
// flag is set still counts. A rectangle is reported once, at its first corner, and MaxX or MaxY
// stay unresolved in the coordinates.
std::vector<PlacedScript> ScriptsOfRows(int area, std::span<const Placement> rows) {
  std::vector<PlacedScript> out;
  for (const Placement& p : rows) {
    const auto a = p.Args();
    // A trailing argument the row leaves out reads as 0, the same rule the painters in areas.cpp
    // follow with At.
    auto at = [&](size_t i) -> int { return i < a.size() ? a[i] : 0; };
    auto add = [&](int column, int row, int script, bool step) {
      // Script 0 means that the cell has none, so it is dropped here and never reaches the checks.
      if (script != 0) out.push_back({area, column, row, script, step});
    };
    switch (p.op) {
      case Paint::Fill: add(at(0), at(2), at(4), true); break;
      case Paint::Object: add(at(0), at(1), at(5), false); add(at(0), at(1), at(7), true); break;
      case Paint::ObjectRect: add(at(0), at(2), at(7), false); add(at(0), at(2), at(9), true); break;
      // Both scripts are recorded whatever the chest's flag says, so the two of them are checked
      // against the script table.
      case Paint::Chest:
        add(at(0), at(1), at(2), false);
        add(at(0), at(1), kEmptyChestScript, false);
        break;
      case Paint::FlagObject: add(at(0), at(1), at(3), false); add(at(0), at(1), at(4), false); break;
      case Paint::Talker: add(at(0), at(1), kTalkerScript, false); break;
      case Paint::Trigger: add(at(0), at(1), kTriggerScript, true); break;
      case Paint::Boss: add(at(0), at(1), at(3), false); break;
      // The floor begins one cell inside the walls: a room with left 10 and top 20 reports its
      // floor script at (11, 21). The door has a script of its own.
      case Paint::Room: add(at(0) + 1, at(2) + 1, at(4), true); add(at(8), at(9), at(10), true); break;
      // Argument 10 of a house is its destination area, not a door script. Casa paints the door
      // with script 0 and then lays a trigger on it, hence the fixed trigger script.
      case Paint::House: add(at(0) + 1, at(2) + 1, at(4), true); add(at(8), at(9), kTriggerScript, true); break;
      case Paint::Castle:
        // The first floor cell of the hall, one in from kCastleLeft 70 and kCastleTop 20. The gate
        // at (100, 55) is a trigger only for gate kind 1, which Castelo builds through Casa.
        add(71, 21, at(0), true);
        if (at(4) == 1) add(100, 55, kTriggerScript, true);
        break;
      case Paint::Island: add(at(0), at(2), at(4), true); break;
      // The boat's cell comes from BoatX and BoatY at run time, so (-1, -1) stands in for it. With
      // no column and row in front, its action and step scripts sit at 3 and 5 rather than an
      // object's 5 and 7.
      case Paint::BoatObject: add(-1, -1, at(3), false); add(-1, -1, at(5), true); break;
      case Paint::Bounds: break;
    }
  }
  return out;
}

// Gathers the three lists of every plan of areas 0 to kLastArea. An area may have several plans,
// and one without any adds nothing.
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

// Reports each placement separately, so one absent script used on five cells gives five faults,
// each with its place.
std::vector<std::string> MissingScriptFaults(std::span<const PlacedScript> placed) {
  std::vector<std::string> faults;
  for (const PlacedScript& p : placed)
    if (p.script < kFirstScript || p.script > kLastScript || ScriptElements(p.script).empty())
      faults.push_back(Cell(p.area, p.column, p.row) + " names " + (p.step ? "step" : "action") + " script " +
                       std::to_string(p.script) + ", which the script table does not hold");
  return faults;
}

std::span<const int> RequiredScripts() { return kRequired; }

// Only action scripts satisfy the list; a required script that is placed merely as a step script
// is still reported.
std::vector<std::string> UnplacedFaults(std::span<const PlacedScript> placed, std::span<const int> required) {
  std::set<int> actions;
  for (const PlacedScript& p : placed)
    if (!p.step) actions.insert(p.script);
  std::vector<std::string> faults;
  for (int s : required)
    if (!actions.count(s)) faults.push_back("script " + std::to_string(s) + " is the action script of no cell");
  return faults;
}

std::span<const TownServices> TownServiceTable() { return kTowns; }

// The lookup by area creates an empty set for a town with no action scripts at all, so every
// script of that town is then reported.
std::vector<std::string> TownServiceFaults(std::span<const PlacedScript> placed, std::span<const TownServices> towns) {
  std::map<int, std::set<int>> by_area;
  for (const PlacedScript& p : placed)
    if (!p.step) by_area[p.area].insert(p.script);
  std::vector<std::string> faults;
  for (const TownServices& t : towns)
    for (int s : t.scripts)
      if (!by_area[t.area].count(s))
        faults.push_back(std::string(t.name) + " (area " + std::to_string(t.area) + ") has no cell with script " +
                         std::to_string(s));
  return faults;
}

std::vector<ChestPlace> ListedChests() {
  std::vector<ChestPlace> out;
  for (int area = 0; area <= kLastArea; ++area)
    for (const AreaPlan* plan : AreaPlans(area))
      for (auto rows : {plan->groundwork, plan->terrain, plan->objects})
        for (const Placement& p : rows)
          if (p.op == Paint::Chest && p.count >= 4) {
            // The count test above guarantees these four arguments: column, row, script and flag.
            const auto a = p.Args();
            out.push_back({area, a[0], a[1], a[2], a[3]});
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
      // Such a chest skips the remaining checks and does not become the owner of its flag.
      continue;
    }
    if (story.count(c.flag)) faults.push_back(at + " has flag " + std::to_string(c.flag) + ", which a story script sets");
    // emplace keeps the first chest that named the flag, so a third chest with the same flag is
    // also compared with the first one. The stored pointers refer into the caller's span.
    auto [it, fresh] = owner.emplace(c.flag, &c);
    if (!fresh)
      faults.push_back(at + " shares flag " + std::to_string(c.flag) + " with the chest at " +
                       Cell(it->second->area, it->second->column, it->second->row));
    // Marking the chest must be the script's very first step; a SetCellFlag further on is not
    // accepted.
    const auto e = ScriptElements(c.script);
    if (e.empty() || e[0] != op::SetCellFlag)
      faults.push_back(at + " has script " + std::to_string(c.script) + ", which does not mark the chest opened");
  }
  return faults;
}

// Collects the cell named by every IfFacing step, then builds those areas for real and looks at
// the finished grid. Guarded rows are judged by the state Inicializar_PCs leaves, not by flags set
// later in play.
std::vector<std::string> FacedCellFaults() {
  struct Faced {
    int script, area, column, row;
  };
  std::vector<Faced> cells;
  for (int n = kFirstScript; n <= kLastScript; ++n)
    ForEachStep(ScriptElements(n), [&](size_t p, std::span<const int16_t> e) {
      if (e[p] == op::IfFacing && p + 3 < e.size()) cells.push_back({n, e[p + 1], e[p + 2], e[p + 3]});
    });
  std::vector<std::string> faults;
  std::map<int, std::unique_ptr<Generico>> built;
  for (const Faced& f : cells) {
    const std::string what = "script " + std::to_string(f.script) + " faces " + Cell(f.area, f.column, f.row);
    if (AreaPlans(f.area).empty()) {
      faults.push_back(what + ", an area without lists");
      continue;
    }
    // Each area is built once and kept, however many scripts face cells in it. AreaNo must be set
    // before Numerar_Coordenadas, which picks its plans by it.
    auto& g = built[f.area];
    if (!g) {
      g = std::make_unique<Generico>(Host{});
      Inicializar_PCs(*g);
      g->state().AreaNo = static_cast<int16_t>(f.area);
      Numerar_Coordenadas(*g);
    }
    const GameState& s = g->state();
    // The outermost ring is refused as well, because the four neighbours are read below without a
    // bounds test of their own.
    if (f.column < 1 || f.column >= kWorldColumns - 1 || f.row < 1 || f.row >= kWorldRows - 1) {
      faults.push_back(what + ", outside the grid");
      continue;
    }
    if (s.Cell(Blocking, f.row, f.column) == 0) faults.push_back(what + ", where nothing stands to face");
    bool side = false;
    // A free side needs blocking 0 and a ground number above 0, so an unpainted cell does not
    // count although nothing blocks it. For (10, 5) the cells tried are (10, 6), (10, 4), (11, 5)
    // and (9, 5).
    for (auto [dc, dr] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}})
      side = side || (s.Cell(Blocking, f.row + dr, f.column + dc) == 0 && s.Cell(Ground, f.row + dr, f.column + dc) > 0);
    if (!side) faults.push_back(what + ", which has no free side to stand on");
  }
  return faults;
}

std::span<const AreaEncounters> EncounterTable() { return kEncounters; }

// Checks both directions in turn: first encounter step scripts lying where the table does not
// allow them, then table entries that no row of their area places.
std::vector<std::string> EncounterFaults(std::span<const PlacedScript> placed, std::span<const AreaEncounters> table) {
  std::map<int, std::set<int>> allowed, found;
  for (const AreaEncounters& a : table) allowed[a.area].insert(a.scripts.begin(), a.scripts.end());
  std::vector<std::string> faults;
  for (const PlacedScript& p : placed) {
    if (!p.step || p.area < 2 || !IsEncounterScript(p.script)) continue;
    found[p.area].insert(p.script);
    // An area the table does not name gets an empty set here, so any encounter script in it is a
    // fault.
    if (!allowed[p.area].count(p.script))
      faults.push_back(Cell(p.area, p.column, p.row) + " carries encounter script " + std::to_string(p.script) +
                       ", which does not belong to that area");
  }
  for (const AreaEncounters& a : table)
    for (int s : a.scripts)
      if (!found[a.area].count(s))
        faults.push_back("area " + std::to_string(a.area) + " carries its encounter script " + std::to_string(s) +
                         " on no floor or passage");
  return faults;
}

// The placed scripts and chests are listed once and shared by the checks that need them. The
// counts are the sizes of what was examined, not of what passed; the outcome is in faults, in the
// order the checks are named below.
ContentReport CheckContent() {
  ContentReport r;
  const std::vector<PlacedScript> placed = PlacedScripts();
  const std::vector<ChestPlace> chests = ListedChests();
  r.placed = placed.size();
  r.required = RequiredScripts().size();
  r.towns = TownServiceTable().size();
  r.chests = chests.size();
  for (auto part : {MissingScriptFaults(placed), UnplacedFaults(placed, RequiredScripts()),
                    TownServiceFaults(placed, TownServiceTable()), ChestFaults(chests), FacedCellFaults(),
                    EncounterFaults(placed, EncounterTable())})
    r.faults.insert(r.faults.end(), part.begin(), part.end());
  return r;
}

}  // namespace velmora
