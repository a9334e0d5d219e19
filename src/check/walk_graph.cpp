// The walk graph over areas, cells and story flags.
#include "check/walk_graph.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>

#include "check/world_check.h"
#include "party/items.h"
#include "party/records.h"
#include "party/roster.h"
#include "party/save_file.h"
#include "script/opcodes.h"
#include "script/script_table.h"
#include "shell/generico.h"
#include "world/area_lists.h"
#include "world/areas.h"
#include "world/paint_table.h"

namespace velmora {
namespace {

constexpr int kCols = kWorldColumns;
constexpr int kCells = kWorldColumns * kWorldRows;
constexpr int kAreas = kLastArea + 1;
constexpr int kBoatBase = kAreas * kCells;  // the boat's nodes follow the foot nodes
constexpr int kNodes = kBoatBase + kCells;
constexpr int kItems = kItemSlots;
constexpr int kVictoryScript = 217;  // the victory screen, which ends the program
constexpr int kFieldMenuScript = 1;  // a script that chains back to the field menu is done
constexpr int kMaxPaths = 256;       // paths followed through one script
constexpr int kMaxPathSteps = 4096;

std::string Cell(int area, int column, int row) {
  return "area " + std::to_string(area) + " (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

// The neighbour of a cell in facing f (0 down, 1 right, 2 left, 3 up), wrapped like a step.
void Neighbour(int max_x, int max_y, int facing, int& c, int& r) {
  switch (facing) {
    case 0: r = r >= max_y ? 0 : r + 1; break;
    case 1: c = c >= max_x ? 0 : c + 1; break;
    case 2: c = c <= 0 ? max_x : c - 1; break;
    case 3: r = r <= 0 ? max_y : r - 1; break;
    default: break;
  }
}
int Opposite(int facing) { return 3 - facing; }

// The quest as far as the places care: flags, companions, items, the boat.
struct Quest {
  std::array<int16_t, kFlagCount> flags{};
  std::array<int32_t, 4> classes{};
  std::array<int32_t, kItems> items{};
  bool boat = false;  // taken: the boat is on the sea that holds (sea_c, sea_r)
  int sea_c = -1, sea_r = -1;
};

// One area as built for one state of the quest: the whole grid, layer by layer.
struct Grid {
  int area = 0;
  int max_x = 0, max_y = 0;
  std::vector<int16_t> cells;
  int16_t at(int layer, int c, int r) const {
    return cells[static_cast<size_t>(layer) * kCells + static_cast<size_t>(r) * kCols +
                 static_cast<size_t>(c)];
  }
  bool in(int c, int r) const { return c >= 0 && c <= max_x && r >= 0 && r <= max_y; }
};

// Builds areas on a scratch game with the quest's flags and roster, as the game builds an
// area entered from another one (the grid keeps what the area before left where the new
// area paints nothing).
class Builder {
 public:
  Builder() : g_(Host{}) {
    Inicializar_PCs(g_);
    Numerar_Itens(g_);
    Numerar_Variaveis(g_);
  }
  // The start of a new quest, until the first area is built.
  const GameState& start() const { return g_.state(); }
  int builds() const { return builds_; }
  // Forgets the areas built, when there are many; only between walks, which hold them.
  void Trim() {
    if (cache_.size() > 48) cache_.clear();
  }

  const Grid& Get(int from, int area, const Quest& q) {
    std::vector<int16_t> key{static_cast<int16_t>(from), static_cast<int16_t>(area)};
    AddKey(from, q, key);
    AddKey(area, q, key);
    if (auto it = cache_.find(key); it != cache_.end()) return *it->second;
    GameState& s = g_.state();
    std::memset(&s.World[0][0][0], 0, sizeof s.World);
    s.Flags = q.flags;
    for (size_t k = 0; k < 4; ++k) s.Party[k][MemberRecord::Class] = q.classes[k];
    s.TravelMode = 1;  // no boat object: the walk follows the boat itself
    for (int a : {from, area}) {
      s.AreaNo = static_cast<int16_t>(a);
      Numerar_Coordenadas(g_);
    }
    auto grid = std::make_unique<Grid>();
    grid->area = area;
    grid->max_x = s.MaximoX;
    grid->max_y = s.MaximoY;
    const int16_t* w = &s.World[0][0][0];
    grid->cells.assign(w, w + static_cast<size_t>(kWorldLayers) * kCells);
    ++builds_;
    return *cache_.emplace(std::move(key), std::move(grid)).first->second;
  }

 private:
  // The values an area's lists read: the flags and roster its guards test, the chest and
  // flag-object flags.
  static void AddKey(int area, const Quest& q, std::vector<int16_t>& key) {
    auto flag = [&](int f) {
      return f >= 0 && f < kFlagCount ? q.flags[static_cast<size_t>(f)] : int16_t{0};
    };
    for (const AreaPlan* plan : AreaPlans(area))
      for (auto rows : {plan->groundwork, plan->terrain, plan->objects})
        for (const Placement& p : rows) {
          for (const Condition& c : p.when) {
            if (c.guard == Guard::MemberNoClass)
              key.push_back(c.arg >= 0 && c.arg < 4 && q.classes[static_cast<size_t>(c.arg)] > 0 ? 1 : 0);
            else if (c.guard != Guard::Always)
              key.push_back(flag(c.arg));
          }
          // The flags the operations themselves read (a chest's, a flag object's).
          const PaintInfo& info = InfoOf(p.op);
          for (int i = 0; i < p.count && i < info.count(); ++i)
            if (info.args[static_cast<size_t>(i)].kind == PaintArg::kFlag) key.push_back(flag(ArgOf(p, i)));
        }
  }

  Generico g_;
  std::map<std::vector<int16_t>, std::unique_ptr<Grid>> cache_;
  int builds_ = 0;
};

// ---- following a script without running the game ---------------------------------------

// What one path through a script does to the quest.
struct Outcome {
  std::vector<int16_t> flags;                      // set, in order
  std::vector<std::pair<int16_t, int16_t>> items;  // (item, amount)
  std::vector<int16_t> joins;                      // classes that join
  int travel = -1;                                 // TravelMode set
  bool moves = false;                              // the party is put elsewhere
  int to_area = 0, to_c = 0, to_r = 0;
  bool victory = false, quits = false, pays = false;
  std::vector<int16_t> battles;  // the groups fought (and won)

  bool Changes() const {
    return !flags.empty() || !items.empty() || !joins.empty() || travel >= 0 || victory;
  }
  std::string Describe() const {
    std::ostringstream o;
    const char* sep = "";
    auto part = [&](const std::string& s) {
      o << sep << s;
      sep = ", ";
    };
    for (int16_t b : battles) part("a battle with group " + std::to_string(b));
    for (int16_t f : flags) part("sets flag " + std::to_string(f));
    for (auto [k, n] : items) part((n > 0 ? "gives item " : "takes item ") + std::to_string(k));
    for (int16_t c : joins) part("class " + std::to_string(c) + " joins");
    if (travel >= 0) part("travel mode " + std::to_string(travel));
    if (moves) part("moves the party to " + Cell(to_area, to_c, to_r));
    if (victory)
      part("ends the quest with the victory");
    else if (quits)
      part("ends the program");
    if (pays) part("takes gold");
    std::string s = o.str();
    return s.empty() ? "nothing" : s;
  }
};

struct Context {
  int area = 0;
  int leader_c = 0, leader_r = 0;  // the party's cell (a door reads its parameters)
  int faced_c = -1, faced_r = -1;  // the cell in front
  const Grid* grid = nullptr;
  const std::array<ItemRecord, kItems>* items = nullptr;
};

// The walk's rules for what the steps of the step table do (script/opcodes.h): one for every
// effect, every way of passing control and every test. Follow has a case for each of them and no
// default, and a kind the table gains without a rule here does not build.
constexpr bool HasWalkRule(Effect e) {
  switch (e) {
    case Effect::kNone:
    case Effect::kFlag:
    case Effect::kCellFlag:
    case Effect::kGainGold:
    case Effect::kPayGold:
    case Effect::kItem:
    case Effect::kBuy:
    case Effect::kSell:
    case Effect::kEquip:
    case Effect::kMembers:
    case Effect::kJoin:
    case Effect::kMove:
    case Effect::kMoveByCell:
    case Effect::kTravel:
    case Effect::kQuit:
    case Effect::kBattle:
    case Effect::kValues:
    case Effect::kShopList:
    case Effect::kBand:
    case Effect::kSaveQuest:
    case Effect::kOpenQuest: return true;
  }
  return false;
}
constexpr bool HasWalkRule(Goes g) {
  switch (g) {
    case Goes::kStays:
    case Goes::kScript:
    case Goes::kChosenValue:
    case Goes::kChosenSkill:
    case Goes::kBattleLoop:
    case Goes::kCaller:
    case Goes::kTurn: return true;
  }
  return false;
}
constexpr bool HasWalkRule(Test t) {
  switch (t) {
    case Test::kNone:
    case Test::kFlag:
    case Test::kFacing:
    case Test::kAny: return true;
  }
  return false;
}
constexpr bool EveryStepHasAWalkRule() {
  for (const OpInfo& info : kOpInfo)
    if (!HasWalkRule(info.effect) || !HasWalkRule(info.goes) || !HasWalkRule(info.test)) return false;
  return true;
}
static_assert(EveryStepHasAWalkRule(), "a step of the step table does something the walk has no rule for");

// A place in the scripts, as one number: positions lie in 0..kMaxScriptLength - 1.
constexpr int32_t PlaceKey(int script, int pos) { return script * (kMaxScriptLength + 1) + pos; }
static_assert(static_cast<int64_t>(kScriptSlots) * (kMaxScriptLength + 1) <= INT32_MAX,
              "a place key fits 32 bits");

std::vector<Outcome> Follow(int script, const Context& ctx, const std::array<int16_t, kFlagCount>& flags) {
  struct Path {
    int script = 0, pos = 0;
    std::array<int16_t, kFlagCount> flags{};
    Outcome out;
    std::vector<int32_t> seen;
    std::vector<int32_t> values;
    std::vector<int16_t> shop;
    int16_t band = 0;
    int steps = 0;
  };
  std::vector<Outcome> done;
  std::vector<Path> stack;
  Path first;
  first.script = script;
  first.flags = flags;
  stack.push_back(std::move(first));
  int paths = 1;
  auto fork = [&](const Path& p, int script_no, int pos) {
    if (paths >= kMaxPaths) return;
    ++paths;
    Path q = p;
    q.script = script_no;
    q.pos = pos;
    stack.push_back(std::move(q));
  };
  auto flag_of = [](int f) { return f >= 0 && f < kFlagCount; };
  while (!stack.empty()) {
    Path p = std::move(stack.back());
    stack.pop_back();
    bool running = true;
    while (running) {
      const std::span<const int16_t> el = ScriptElements(p.script);
      const int P = p.pos;
      if (P < 0 || P >= static_cast<int>(el.size()) || ++p.steps > kMaxPathSteps) break;
      const int32_t here = PlaceKey(p.script, P);
      if (std::find(p.seen.begin(), p.seen.end(), here) != p.seen.end()) break;  // a loop: done
      p.seen.push_back(here);
      auto E = [&](int i) -> int {
        return P + i < static_cast<int>(el.size()) ? el[static_cast<size_t>(P + i)] : 0;
      };
      const int op = el[static_cast<size_t>(P)];
      if (!IsOp(op)) break;  // the script halts here for good
      const OpInfo& info = Info(op);
      const int len = StepLength(&el[static_cast<size_t>(P)]);
      if (P + len > static_cast<int>(el.size())) break;
      // Operand k of the step, and the first operand of a kind; the entries of a counted step.
      auto operand = [&](Arg kind) { return E(OperandOf(info, kind)); };
      auto entries = [&] {
        std::vector<int> v;
        for (int i = 0; i < len - 2; ++i) v.push_back(E(2 + i));
        return v;
      };
      const NextPositions next = Successors(&el[static_cast<size_t>(P)], P);

      // Where the path goes on, by the step's test; every other way is a path of its own, made
      // before the step's effect (a question, an encounter, a payment of gold or mana, a sale
      // that is not made go their own ways).
      int go = next.count > 0 ? next.at[0] : -1;
      switch (info.test) {
        case Test::kNone: break;
        case Test::kFlag: {
          const int f = operand(Arg::kFlag);
          go = flag_of(f) && p.flags[static_cast<size_t>(f)] ? next.at[0] : next.at[1];
          break;
        }
        case Test::kFacing: {
          const bool match = ctx.area == operand(Arg::kArea) && ctx.faced_c == operand(Arg::kColumn) &&
                             ctx.faced_r == operand(Arg::kRow);
          go = match ? next.at[0] : next.at[1];
          break;
        }
        case Test::kAny:
          if (info.effect == Effect::kOpenQuest) {
            go = next.at[1];  // a quest file is never opened: only the way that skips it
            break;
          }
          for (int k = next.count - 1; k >= 1; --k) fork(p, p.script, next.at[static_cast<size_t>(k)]);
          break;
      }

      // What the step gives the quest, or leaves for a later step.
      switch (info.effect) {
        case Effect::kNone:
        case Effect::kGainGold:   // gold given is not followed: no goal asks for it
        case Effect::kSell:       // nor is a sale, which no goal needs
        case Effect::kEquip:      // nor the pieces worn
        case Effect::kMembers:    // nor life, mana and experience: every battle is won
        case Effect::kSaveQuest:  // saving leaves the quest as it is
        case Effect::kOpenQuest: break;
        case Effect::kFlag: {
          const int f = operand(Arg::kFlag);
          if (flag_of(f)) p.flags[static_cast<size_t>(f)] = 1;
          p.out.flags.push_back(static_cast<int16_t>(f));
          break;
        }
        case Effect::kCellFlag: {
          int f = 0;
          if (ctx.grid && ctx.grid->in(ctx.faced_c, ctx.faced_r))
            f = ctx.grid->at(Param1, ctx.faced_c, ctx.faced_r);
          if (flag_of(f)) p.flags[static_cast<size_t>(f)] = 1;
          p.out.flags.push_back(static_cast<int16_t>(f));
          break;
        }
        case Effect::kPayGold: p.out.pays = true; break;
        case Effect::kItem:
          p.out.items.emplace_back(static_cast<int16_t>(operand(Arg::kItem)),
                                   static_cast<int16_t>(operand(Arg::kAmount)));
          break;
        case Effect::kBuy: {
          if (p.shop.empty()) {
            go = -1;
            break;
          }
          auto bought = [&](Path& q, size_t i) {
            const int k = p.shop[i];
            const int unit = ctx.items && k >= 0 && k < kItems
                                 ? (*ctx.items)[static_cast<size_t>(k)][ItemRecord::Unit]
                                 : 1;
            q.out.items.emplace_back(static_cast<int16_t>(k), static_cast<int16_t>(unit));
            q.out.pays = true;
          };
          for (size_t i = 1; i < p.shop.size(); ++i) {
            Path q = p;
            bought(q, i);
            fork(q, q.script, go);
          }
          bought(p, 0);
          break;
        }
        case Effect::kJoin: p.out.joins.push_back(static_cast<int16_t>(operand(Arg::kClass))); break;
        case Effect::kMove:
          p.out.moves = true;
          p.out.to_area = operand(Arg::kArea);
          p.out.to_c = operand(Arg::kColumn);
          p.out.to_r = operand(Arg::kRow);
          break;
        case Effect::kMoveByCell:
          if (ctx.grid && ctx.grid->in(ctx.leader_c, ctx.leader_r)) {
            p.out.moves = true;
            p.out.to_area = ctx.grid->at(Param1, ctx.leader_c, ctx.leader_r);
            p.out.to_c = ctx.grid->at(Param2, ctx.leader_c, ctx.leader_r);
            p.out.to_r = ctx.grid->at(Param3, ctx.leader_c, ctx.leader_r);
          }
          break;
        case Effect::kTravel: p.out.travel = operand(Arg::kMode); break;
        case Effect::kQuit: p.out.quits = true; break;
        case Effect::kBattle: p.out.battles.push_back(p.band); break;
        case Effect::kValues:
          p.values.clear();
          for (int v : entries()) p.values.push_back(v);
          break;
        case Effect::kShopList:
          p.shop.clear();
          for (int k : entries()) p.shop.push_back(static_cast<int16_t>(k));
          break;
        case Effect::kBand: p.band = static_cast<int16_t>(operand(Arg::kGroup)); break;
      }

      // Where control passes.
      switch (info.goes) {
        case Goes::kStays: break;
        case Goes::kScript: {
          const int to = operand(Arg::kScript);
          if (to == kFieldMenuScript) {  // back to the field menu: the place is done
            go = -1;
            break;
          }
          if (to == kVictoryScript) p.out.victory = true;
          p.script = to;
          go = 0;
          break;
        }
        case Goes::kChosenValue: {
          bool falls = p.values.empty();
          for (int32_t v : p.values) {
            if (v <= 0) {
              falls = true;
            } else if (v != kFieldMenuScript) {
              Path q = p;
              if (v == kVictoryScript) q.out.victory = true;
              fork(q, v, 0);
            }
          }
          if (!falls) go = -1;
          break;
        }
        case Goes::kChosenSkill:  // a skill's script is not followed: the path goes on after it
        case Goes::kBattleLoop:   // the battle is won: the path goes on after it
          break;
        case Goes::kCaller:  // the end of a battle's script or turn: the path is done
        case Goes::kTurn: go = -1; break;
      }
      if (go < 0) {
        running = false;
      } else {
        p.pos = go;
      }
    }
    done.push_back(std::move(p.out));
  }
  return done;
}

// Whether a script's outcome can depend on where it runs or on the flags: then it is followed
// anew for every cell; otherwise once.
bool ContextFree(int script, std::set<int>& seen) {
  if (!seen.insert(script).second) return true;
  const std::span<const int16_t> el = ScriptElements(script);
  for (size_t p = 0; p < el.size();) {
    const int op = el[p];
    if (!IsOp(op)) return false;
    const OpInfo& info = Info(op);
    if (info.test == Test::kFlag || info.test == Test::kFacing || info.effect == Effect::kCellFlag ||
        info.effect == Effect::kMoveByCell)
      return false;
    if (const int k = OperandOf(info, Arg::kScript); k > 0 && info.goes == Goes::kScript &&
                                                     p + static_cast<size_t>(k) < el.size() &&
                                                     !ContextFree(el[p + static_cast<size_t>(k)], seen))
      return false;
    const int len = info.length + (info.counted && p + 1 < el.size() ? el[p + 1] : 0);
    p += static_cast<size_t>(std::max(1, len));
  }
  return true;
}

// ---- one breadth-first walk -----------------------------------------------------------

struct Position {
  int area = 0, c = 0, r = 0;
  bool aboard = false;
  int from = 0;  // the area this one was built after
};

int FootNode(int area, int c, int r) { return area * kCells + r * kCols + c; }
int BoatNode(int c, int r) { return kBoatBase + r * kCols + c; }

// A step onto a cell whose step script changes the quest.
struct StepHit {
  int area = 0, c = 0, r = 0, facing = 0;
  int before = -1;  // the node the step was made from
};

class Walk {
 public:
  Walk(Builder& builder, const Quest& quest, std::map<int, std::vector<Outcome>>& step_cache,
       const std::array<ItemRecord, kItems>& items)
      : builder_(builder),
        quest_(quest),
        step_cache_(step_cache),
        items_(items),
        parent_(kNodes, -2),
        depth_(kNodes, -1) {}

  void Run(const Position& start) {
    built_from_.fill(-1);
    GridOf(start.area, start.from);
    if (quest_.boat) MarkSea();
    const int root = start.aboard ? BoatNode(start.c, start.r) : FootNode(start.area, start.c, start.r);
    Visit(root, -1);
    while (!queue_.empty()) {
      const int n = queue_.front();
      queue_.pop_front();
      Expand(n);
    }
  }

  const Grid* grid(int area) const {
    return area >= 0 && area < kAreas ? grids_[static_cast<size_t>(area)] : nullptr;
  }
  bool Reached(int node) const {
    return node >= 0 && node < kNodes && parent_[static_cast<size_t>(node)] != -2;
  }
  int Depth(int node) const { return depth_[static_cast<size_t>(node)]; }
  int Parent(int node) const { return parent_[static_cast<size_t>(node)]; }
  bool Entered(int area) const { return grid(area) != nullptr; }
  int built_from(int area) const { return built_from_[static_cast<size_t>(area)]; }
  const std::vector<StepHit>& hits() const { return hits_; }
  const std::set<std::array<int, 3>>& triggers() const { return triggers_; }
  const std::map<int, std::string>& open_areas() const { return open_; }
  long foot() const { return foot_; }
  long boat() const { return boat_; }
  const std::vector<int>& foot_nodes() const { return foot_nodes_; }

  // Where the step from `before` onto (c, r) of `area` in `facing` goes, by the cell's step
  // script. A step script that changes the quest is a place of its own (a StepHit).
  std::vector<Outcome> StepOutcomes(int area, int c, int r, int facing) {
    const Grid* g = grid(area);
    const int s = g->at(StepScript, c, r);
    if (auto it = step_cache_.find(s); it != step_cache_.end()) return it->second;
    Context ctx;
    ctx.area = area;
    ctx.leader_c = c;
    ctx.leader_r = r;
    ctx.faced_c = c;
    ctx.faced_r = r;
    Neighbour(g->max_x, g->max_y, facing, ctx.faced_c, ctx.faced_r);
    ctx.grid = g;
    ctx.items = &items_;
    std::vector<Outcome> out = Follow(s, ctx, quest_.flags);
    std::set<int> seen;
    if (ContextFree(s, seen)) step_cache_[s] = out;
    return out;
  }

 private:
  const Grid* GridOf(int area, int from) {
    if (area < 0 || area >= kAreas) return nullptr;
    const Grid*& slot = grids_[static_cast<size_t>(area)];
    if (!slot) {
      slot = &builder_.Get(from, area, quest_);
      built_from_[static_cast<size_t>(area)] = from;
    }
    return slot;
  }

  void MarkSea() {
    const Grid* g = GridOf(kOpenWorld, kOpenWorld);
    sea_.assign(kCells, 0);
    if (!g->in(quest_.sea_c, quest_.sea_r)) return;
    std::vector<int> todo{quest_.sea_r * kCols + quest_.sea_c};
    sea_[static_cast<size_t>(todo[0])] = 1;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      for (int d = 0; d < 4; ++d) {
        int c = i % kCols, r = i / kCols;
        Neighbour(g->max_x, g->max_y, d, c, r);
        const int j = r * kCols + c;
        if (!sea_[static_cast<size_t>(j)] && g->at(Blocking, c, r) == 2) {
          sea_[static_cast<size_t>(j)] = 1;
          todo.push_back(j);
        }
      }
    }
  }
  bool Sea(int c, int r) const { return !sea_.empty() && sea_[static_cast<size_t>(r * kCols + c)]; }

  void Visit(int node, int from) {
    if (parent_[static_cast<size_t>(node)] != -2) return;
    parent_[static_cast<size_t>(node)] = from;
    depth_[static_cast<size_t>(node)] = from < 0 ? 0 : depth_[static_cast<size_t>(from)] + 1;
    queue_.push_back(node);
    if (node >= kBoatBase) {
      ++boat_;
      return;
    }
    ++foot_;
    foot_nodes_.push_back(node);
    const int area = node / kCells, i = node % kCells, c = i % kCols, r = i / kCols;
    const Grid* g = grid(area);
    if (g && g->at(Ground, c, r) < 1 && !open_.count(area))
      open_[area] = "the walk leaves the painted ground of area " + std::to_string(area) + " at (" +
                    std::to_string(c) + ", " + std::to_string(r) + "): a cell with no ground and no wall";
  }

  void Expand(int node) {
    if (node >= kBoatBase) {
      const Grid* g = grid(kOpenWorld);
      const int i = node - kBoatBase;
      for (int d = 0; d < 4; ++d) {
        int c = i % kCols, r = i / kCols;
        Neighbour(g->max_x, g->max_y, d, c, r);
        const int b = g->at(Blocking, c, r);
        if (b == 2) Visit(BoatNode(c, r), node);
        if (b == 0) Enter(node, kOpenWorld, c, r, d);  // ashore
      }
      return;
    }
    const int area = node / kCells, i = node % kCells;
    const Grid* g = grid(area);
    for (int d = 0; d < 4; ++d) {
      int c = i % kCols, r = i / kCols;
      Neighbour(g->max_x, g->max_y, d, c, r);
      const int b = g->at(Blocking, c, r);
      if (b == 0) Enter(node, area, c, r, d);
      if (b == 2 && area == kOpenWorld && quest_.boat && Sea(c, r)) Visit(BoatNode(c, r), node);
    }
  }

  void Enter(int before, int area, int c, int r, int facing) {
    const Grid* g = grid(area);
    if (g->at(StepScript, c, r) == 0) {
      Visit(FootNode(area, c, r), before);
      return;
    }
    bool hit = false;
    for (const Outcome& o : StepOutcomes(area, c, r, facing)) {
      if (o.Changes()) {
        if (!hit) hits_.push_back({area, c, r, facing, before});
        hit = true;
        continue;
      }
      if (!o.moves) {
        Visit(FootNode(area, c, r), before);
        continue;
      }
      triggers_.insert({area, c, r});
      // A trigger into an area without a list, or off its grid, leads nowhere (the world check
      // names it).
      if (o.to_area < 0 || o.to_area >= kAreas || !FindAreaPlan(o.to_area)) continue;
      const Grid* to = GridOf(o.to_area, area);
      if (!to->in(o.to_c, o.to_r)) continue;
      Visit(FootNode(o.to_area, o.to_c, o.to_r), before);
    }
  }

  Builder& builder_;
  const Quest& quest_;
  std::map<int, std::vector<Outcome>>& step_cache_;
  const std::array<ItemRecord, kItems>& items_;
  std::vector<int32_t> parent_, depth_;
  std::deque<int> queue_;
  std::array<const Grid*, kAreas> grids_{};
  std::array<int, kAreas> built_from_{};
  std::vector<char> sea_;
  std::vector<StepHit> hits_;
  std::set<std::array<int, 3>> triggers_;
  std::map<int, std::string> open_;
  std::vector<int> foot_nodes_;
  long foot_ = 0, boat_ = 0;
};

// ---- the story, goal by goal ------------------------------------------------------------

class StoryWalker {
 public:
  explicit StoryWalker(WalkReport& report) : report_(report) {
    const GameState& s = builder_.start();
    for (size_t k = 0; k < 4; ++k) quest_.classes[k] = s.Party[k][MemberRecord::Class];
    for (size_t k = 0; k < kItems; ++k) quest_.items[k] = s.Items[k][ItemRecord::Count];
    items_ = s.Items;
    at_.area = s.AreaNo;
    at_.from = s.AreaNo;
    at_.c = s.Party[0][MemberRecord::Column];
    at_.r = s.Party[0][MemberRecord::Row];
    report_.start = Cell(at_.area, at_.c, at_.r);
  }

  void Goal(const StoryGoal& goal) {
    GoalResult result;
    result.goal = &goal;
    builder_.Trim();
    Walk walk(builder_, quest_, step_cache_, items_);
    walk.Run(at_);
    ++report_.walks;
    Note(walk);
    switch (goal.kind) {
      case GoalKind::kAct:
      case GoalKind::kUseItem: Face(goal, walk, result); break;
      case GoalKind::kStepOn: StepOn(goal, walk, result); break;
      case GoalKind::kStand: Stand(goal, walk, result); break;
    }
    if (!result.reached || !result.faults.empty()) Assume(goal);
    for (const std::string& f : result.faults)
      report_.faults.push_back("step " + std::to_string(goal.step) + " (" + goal.what + "): " + f);
    report_.goals.push_back(std::move(result));
  }

  void Finish() {
    report_.builds = builder_.builds();
    report_.areas_entered.assign(entered_.begin(), entered_.end());
    report_.triggers_used = static_cast<int>(triggers_.size());
    report_.actions_found = static_cast<int>(actions_.size());
    for (const auto& [area, text] : open_) report_.faults.push_back(text);
  }

 private:
  // The route from the walk's start to `node`, as the areas passed and the boat.
  std::string Route(const Walk& walk, int node) const {
    std::vector<std::string> legs;
    for (int n = node; n >= 0; n = walk.Parent(n)) {
      const std::string leg = n >= kBoatBase ? "boat" : std::to_string(n / kCells);
      if (legs.empty() || legs.back() != leg) legs.push_back(leg);
    }
    std::reverse(legs.begin(), legs.end());
    std::string s;
    for (const std::string& l : legs) s += (s.empty() ? "" : " > ") + l;
    return s;
  }

  void Note(Walk& walk) {
    for (int a = 0; a < kAreas; ++a)
      if (walk.Entered(a)) entered_.insert(a);
    triggers_.insert(walk.triggers().begin(), walk.triggers().end());
    for (const auto& [area, text] : walk.open_areas()) open_.emplace(area, text);
    report_.cells_on_foot += walk.foot();
    report_.cells_by_boat += walk.boat();
    // The action cells next to the cells reached whose scripts would change the quest now.
    std::set<std::array<int, 3>> looked;
    for (int node : walk.foot_nodes()) {
      const int area = node / kCells, i = node % kCells;
      const Grid* g = walk.grid(area);
      for (int d = 0; d < 4; ++d) {
        int c = i % kCols, r = i / kCols;
        Neighbour(g->max_x, g->max_y, d, c, r);
        const int s = g->at(ActionScript, c, r);
        if (s <= 0 || s == kTalkerScript || actions_.count({area, c, r}) ||
            !looked.insert({area, c, r}).second)
          continue;
        Context ctx{area, i % kCols, i / kCols, c, r, g, &items_};
        for (const Outcome& o : Follow(s, ctx, quest_.flags))
          if (o.Changes()) {
            actions_.insert({area, c, r});
            break;
          }
      }
    }
  }

  // Why a place of `area` was not reached.
  std::string WhyNot(const Walk& walk, int area, int c, int r) const {
    if (!FindAreaPlan(area)) return "area " + std::to_string(area) + " has no painting list yet";
    if (!walk.Entered(area)) {
      std::string ways;
      for (const TriggerPlace& t : ListedTriggers()) {
        if (t.to_area != area || t.area == area) continue;
        ways += (ways.empty() ? "" : "; ") + Cell(t.area, t.column, t.row) +
                (walk.Entered(t.area) ? " (its area was entered, the trigger was not reached)"
                                      : " (its area was not entered)");
      }
      return "area " + std::to_string(area) + " was never entered from " + Cell(at_.area, at_.c, at_.r) +
             (ways.empty() ? ": no step trigger leads into it" : "; the triggers leading into it: " + ways);
    }
    // The nearest cell reached in that area.
    int best = -1, best_d = 1 << 30;
    long count = 0;
    for (int node : walk.foot_nodes()) {
      if (node / kCells != area) continue;
      ++count;
      const int i = node % kCells, d = std::abs(i % kCols - c) + std::abs(i / kCols - r);
      if (d < best_d) {
        best_d = d;
        best = i;
      }
    }
    std::string s =
        "area " + std::to_string(area) + " was entered (" + std::to_string(count) + " cells reached)";
    if (best >= 0)
      s += "; the nearest cell reached is (" + std::to_string(best % kCols) + ", " +
           std::to_string(best / kCols) + "), " + std::to_string(best_d) + " steps away as the crow flies";
    return s;
  }

  // The cells of the block of `script` holding (c, r): the cell and its neighbours of the
  // same action script (a boss, a row of guards).
  static std::vector<std::array<int, 2>> Block(const Grid& g, int c, int r) {
    std::vector<std::array<int, 2>> out{{c, r}};
    const int s = g.at(ActionScript, c, r);
    if (s == 0) return out;
    for (size_t k = 0; k < out.size() && out.size() < 64; ++k)
      for (int d = 0; d < 4; ++d) {
        int nc = out[k][0], nr = out[k][1];
        Neighbour(g.max_x, g.max_y, d, nc, nr);
        if (g.at(ActionScript, nc, nr) == s &&
            std::find(out.begin(), out.end(), std::array<int, 2>{nc, nr}) == out.end())
          out.push_back({nc, nr});
      }
    return out;
  }

  void Face(const StoryGoal& goal, Walk& walk, GoalResult& result) {
    if (goal.kind == GoalKind::kUseItem &&
        (goal.item <= 0 || goal.item >= kItems || quest_.items[static_cast<size_t>(goal.item)] <= 0)) {
      result.faults.push_back("item " + std::to_string(goal.item) + " is not held at this point");
      return;
    }
    if (!walk.Entered(goal.area)) {
      result.faults.push_back("not reached: " + WhyNot(walk, goal.area, goal.column, goal.row));
      return;
    }
    const Grid& g = *walk.grid(goal.area);
    int tc = goal.column, tr = goal.row;
    if (!g.in(tc, tr)) {
      result.faults.push_back(Cell(goal.area, tc, tr) + " lies outside the area's bounds");
      return;
    }
    int script = 0;
    if (goal.kind == GoalKind::kAct) {
      script = goal.script;
      if (script > 0 && g.at(ActionScript, tc, tr) != script) {
        // Where the script is placed in that area, if anywhere.
        int fc = -1, fr = -1, fd = 1 << 30;
        for (int r = 0; r <= g.max_y; ++r)
          for (int c = 0; c <= g.max_x; ++c)
            if (g.at(ActionScript, c, r) == script && std::abs(c - tc) + std::abs(r - tr) < fd) {
              fd = std::abs(c - tc) + std::abs(r - tr);
              fc = c;
              fr = r;
            }
        std::string held = "the cell's action script is " + std::to_string(g.at(ActionScript, tc, tr)) +
                           ", not " + std::to_string(script);
        if (fc < 0) {
          result.faults.push_back(Cell(goal.area, tc, tr) + ": " + held + ", and script " +
                                  std::to_string(script) + " is placed nowhere in area " +
                                  std::to_string(goal.area) + " now");
          return;
        }
        result.faults.push_back(Cell(goal.area, tc, tr) + ": " + held + "; the script stands at (" +
                                std::to_string(fc) + ", " + std::to_string(fr) +
                                ") (the story and the lists disagree)");
        tc = fc;
        tr = fr;
      }
    } else {
      script = items_[static_cast<size_t>(goal.item)][ItemRecord::UseScript];
    }
    // Where the party can stand facing a cell of the block.
    int best = -1, best_depth = 1 << 30, fc = 0, fr = 0;
    for (const auto& [bc, br] : Block(g, tc, tr)) {
      const bool blocked = g.at(Blocking, bc, br) != 0;
      for (int d = 0; d < 4; ++d) {
        int nc = bc, nr = br;
        Neighbour(g.max_x, g.max_y, Opposite(d), nc, nr);  // the party's cell, facing d
        const int node = FootNode(goal.area, nc, nr);
        if (!walk.Reached(node)) continue;
        if (!blocked) {
          // A free cell is faced only by arriving from behind.
          int bc2 = nc, br2 = nr;
          Neighbour(g.max_x, g.max_y, Opposite(d), bc2, br2);
          if (!walk.Reached(FootNode(goal.area, bc2, br2)) || g.at(StepScript, nc, nr) != 0) continue;
        }
        if (walk.Depth(node) < best_depth) {
          best_depth = walk.Depth(node);
          best = node;
          fc = bc;
          fr = br;
        }
      }
    }
    if (best < 0) {
      result.faults.push_back("not reached: no cell beside " + Cell(goal.area, tc, tr) + " is reached; " +
                              WhyNot(walk, goal.area, tc, tr));
      return;
    }
    const int i = best % kCells;
    Context ctx{goal.area, i % kCols, i / kCols, fc, fr, &g, &items_};
    if (goal.kind == GoalKind::kAct) script = g.at(ActionScript, fc, fr);
    result.reached = true;
    result.how = "from (" + std::to_string(i % kCols) + ", " + std::to_string(i / kCols) + "), route " +
                 Route(walk, best) + ", script " + std::to_string(script);
    Position after{goal.area, i % kCols, i / kCols, false, walk.built_from(goal.area)};
    Apply(goal, Follow(script, ctx, quest_.flags), after, result);
  }

  void StepOn(const StoryGoal& goal, Walk& walk, GoalResult& result) {
    for (const StepHit& h : walk.hits()) {
      if (h.area != goal.area || h.c != goal.column || h.r != goal.row) continue;
      const Grid& g = *walk.grid(h.area);
      const int s = g.at(StepScript, h.c, h.r);
      if (goal.script > 0 && s != goal.script)
        result.faults.push_back(Cell(h.area, h.c, h.r) + ": the step script is " + std::to_string(s) +
                                ", not " + std::to_string(goal.script));
      result.reached = true;
      result.how = "a step from route " + Route(walk, h.before) + ", step script " + std::to_string(s);
      Position after{h.area, h.c, h.r, false, walk.built_from(h.area)};
      Apply(goal, walk.StepOutcomes(h.area, h.c, h.r, h.facing), after, result);
      return;
    }
    std::string why = WhyNot(walk, goal.area, goal.column, goal.row);
    if (const Grid* g = walk.grid(goal.area); g && g->in(goal.column, goal.row))
      why += "; the cell's step script is " + std::to_string(g->at(StepScript, goal.column, goal.row)) +
             ", blocking " + std::to_string(g->at(Blocking, goal.column, goal.row));
    result.faults.push_back("not reached: no step onto " + Cell(goal.area, goal.column, goal.row) +
                            " that changes the quest; " + why);
  }

  void Stand(const StoryGoal& goal, Walk& walk, GoalResult& result) {
    const int node = FootNode(goal.area, goal.column, goal.row);
    if (goal.area < 0 || goal.area >= kAreas || !walk.Reached(node)) {
      result.faults.push_back("not reached: " + WhyNot(walk, goal.area, goal.column, goal.row));
      return;
    }
    result.reached = true;
    result.how = "route " + Route(walk, node);
    at_ = {goal.area, goal.column, goal.row, false, walk.built_from(goal.area)};
  }

  // Takes the first path that gives what the goal needs.
  void Apply(const StoryGoal& goal, const std::vector<Outcome>& outcomes, Position after,
             GoalResult& result) {
    auto gives = [&](const Outcome& o) {
      for (int16_t f : goal.sets)
        if (f > 0 && std::find(o.flags.begin(), o.flags.end(), f) == o.flags.end()) return false;
      if (goal.gains > 0 && std::none_of(o.items.begin(), o.items.end(),
                                         [&](auto it) { return it.first == goal.gains && it.second > 0; }))
        return false;
      if (goal.joins > 0 && std::find(o.joins.begin(), o.joins.end(), goal.joins) == o.joins.end())
        return false;
      if (goal.ends && !o.victory) return false;
      return true;
    };
    const Outcome* chosen = nullptr;
    for (const Outcome& o : outcomes)
      if (gives(o) && (!chosen || (o.Changes() < chosen->Changes()))) chosen = &o;
    if (!chosen) {
      std::string ways;
      for (const Outcome& o : outcomes) ways += (ways.empty() ? "" : " | ") + o.Describe();
      result.faults.push_back(
          "reached, but it does not give what the story needs with the flags held; its paths: " + ways);
      return;
    }
    result.how += "; " + chosen->Describe();
    for (int16_t f : chosen->flags)
      if (f >= 0 && f < kFlagCount) quest_.flags[static_cast<size_t>(f)] = 1;
    for (auto [k, n] : chosen->items)
      if (k >= 0 && k < kItems)
        quest_.items[static_cast<size_t>(k)] = std::max(0, quest_.items[static_cast<size_t>(k)] + n);
    for (int16_t cls : chosen->joins) Join(cls, result);
    if (chosen->moves) after = {chosen->to_area, chosen->to_c, chosen->to_r, chosen->travel == 1, after.area};
    if (chosen->moves && chosen->travel == 1) {
      quest_.boat = true;
      quest_.sea_c = chosen->to_c;
      quest_.sea_r = chosen->to_r;
    }
    if (chosen->victory) report_.finished = true;
    at_ = after;
  }

  void Join(int cls, GoalResult& result) {
    for (size_t k = 1; k < 4; ++k)
      if (quest_.classes[k] == 0) {
        quest_.classes[k] = cls;
        return;
      }
    result.faults.push_back("class " + std::to_string(cls) + " cannot join: the party is full");
  }

  // A goal that failed: take what it should have given, so the walk can go on.
  void Assume(const StoryGoal& goal) {
    for (int16_t f : goal.sets)
      if (f > 0) quest_.flags[static_cast<size_t>(f)] = 1;
    if (goal.gains > 0) quest_.items[static_cast<size_t>(goal.gains)] += 1;
    if (goal.kind == GoalKind::kUseItem && goal.item > 0)
      quest_.items[static_cast<size_t>(goal.item)] =
          std::max(0, quest_.items[static_cast<size_t>(goal.item)] - 1);
    if (goal.joins > 0) {
      GoalResult ignored;
      Join(goal.joins, ignored);
    }
  }

  WalkReport& report_;
  Builder builder_;
  Quest quest_;
  Position at_;
  std::array<ItemRecord, kItems> items_{};
  std::map<int, std::vector<Outcome>> step_cache_;
  std::set<int> entered_;
  std::set<std::array<int, 3>> triggers_, actions_;
  std::map<int, std::string> open_;
};

}  // namespace

WalkReport WalkStory(std::span<const StoryGoal> goals) {
  WalkReport report;
  StoryWalker walker(report);
  for (const StoryGoal& g : goals) walker.Goal(g);
  walker.Finish();
  return report;
}

void PrintWalkReport(const WalkReport& report, std::ostream& out) {
  out << "   from the start of a new quest at " << report.start << ", " << report.goals.size()
      << " places of docs/story.md in order (on foot, through the step triggers, by boat):\n";
  for (const GoalResult& r : report.goals) {
    const StoryGoal& g = *r.goal;
    out << "   step " << g.step << ", " << g.what << ", " << Cell(g.area, g.column, g.row) << ": ";
    if (r.reached && r.faults.empty()) {
      out << "reached " << r.how << "\n";
    } else if (r.reached) {
      out << "reached with faults, " << r.how << "\n";
    } else {
      out << "NOT REACHED\n";
    }
  }
  out << "   explored: " << report.walks << " walks, " << report.builds << " area builds, "
      << report.cells_on_foot << " cells on foot and " << report.cells_by_boat << " by boat, "
      << report.triggers_used << " step triggers passed, " << report.actions_found
      << " places whose scripts change the quest; areas entered:";
  for (int a : report.areas_entered) out << " " << a;
  out << "\n   the quest " << (report.finished ? "ends with the victory" : "does not reach its end") << "\n";
  for (const std::string& f : report.faults) out << "   fault: " << f << "\n";
}

}  // namespace velmora
