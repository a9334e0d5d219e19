#include "check/script_check.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <tuple>

#include "party/classes.h"
#include "party/text_table.h"
#include "script/script_table.h"
#include "shell/game_state.h"
#include "world/area_lists.h"

namespace velmora {

static_assert(kScriptSlots == kScriptTableSize);

std::string_view FindingKindName(FindingKind kind) {
  switch (kind) {
    case FindingKind::kEmptyScript: return "empty script";
    case FindingKind::kRunsOffEnd: return "runs off the end";
    case FindingKind::kJumpOutside: return "jump outside";
    case FindingKind::kJumpIntoStep: return "jump into a step";
    case FindingKind::kBadOpcode: return "bad opcode";
    case FindingKind::kStepPastEnd: return "step past the end";
    case FindingKind::kBadCount: return "bad count";
    case FindingKind::kEncounterLayout: return "encounter layout";
    case FindingKind::kNeverEnds: return "never ends";
    case FindingKind::kUnreached: return "unreached";
    case FindingKind::kTextRange: return "text range";
    case FindingKind::kItemRange: return "item range";
    case FindingKind::kFlagRange: return "flag range";
    case FindingKind::kScriptRange: return "script range";
    case FindingKind::kPlaceRange: return "place range";
    case FindingKind::kClassRange: return "class range";
    case FindingKind::kGroupRange: return "group range";
  }
  return "?";
}

namespace {

// A position together with what the walk knows of the menu state there: the SetValues step
// whose values MenuValues holds, and the Menu step whose list is open (-1: not known here,
// e.g. a list builder or MemberMenu has run since, or the script began).
struct Node {
  int pos;
  int values_at;
  int menu_at;
  auto operator<=>(const Node&) const = default;
};

// The table an operand kind names, and the count of the report it adds to.
struct Limit {
  Arg arg;
  const char* what;
  int lo;
  int hi;
  FindingKind kind;
  int ScriptCheckReport::*counter;
};
constexpr Limit kLimits[] = {
    {Arg::kText, "text", 0, kTextRows - 1, FindingKind::kTextRange, &ScriptCheckReport::text_operands},
    {Arg::kItem, "item", 0, kItemSlots - 1, FindingKind::kItemRange, &ScriptCheckReport::item_operands},
    {Arg::kFlag, "flag", 0, kFlagCount - 1, FindingKind::kFlagRange, &ScriptCheckReport::flag_operands},
    {Arg::kScript, "script", kFirstScript, kLastScript, FindingKind::kScriptRange,
     &ScriptCheckReport::script_operands},
    {Arg::kArea, "area", 0, kLastArea, FindingKind::kPlaceRange, &ScriptCheckReport::place_operands},
    {Arg::kColumn, "column", 0, kWorldColumns - 1, FindingKind::kPlaceRange,
     &ScriptCheckReport::place_operands},
    {Arg::kRow, "row", 0, kWorldRows - 1, FindingKind::kPlaceRange, &ScriptCheckReport::place_operands},
    {Arg::kFacing, "facing", 0, 3, FindingKind::kPlaceRange, &ScriptCheckReport::place_operands},
    {Arg::kClass, "class", 1, kClassCount - 1, FindingKind::kClassRange, &ScriptCheckReport::class_operands},
    {Arg::kGroup, "group", 0, kEncounterGroups - 1, FindingKind::kGroupRange,
     &ScriptCheckReport::group_operands},
};
const Limit* LimitOf(Arg arg) {
  for (const Limit& l : kLimits) {
    if (l.arg == arg) return &l;
  }
  return nullptr;
}

class ScriptWalk {
 public:
  ScriptWalk(int number, std::span<const int16_t> e, ScriptCheckReport& report)
      : number_(number),
        e_(e),
        size_(static_cast<int>(e.size())),
        report_(report),
        step_length_(e.size(), 0) {}

  void Run() {
    report_.scripts++;
    report_.elements += size_;
    if (size_ == 0) {
      Find(FindingKind::kEmptyScript, 0, "the script has no elements");
      return;
    }
    Visit(Node{0, -1, -1});
    while (!work_.empty()) {
      const int id = work_.back();
      work_.pop_back();
      Step(id);
    }
    CheckLandings();
    CheckCoverage();
    CheckEndings();
  }

 private:
  struct NodeInfo {
    Node node;
    std::vector<int> next;  // node ids
    bool ends = false;      // can end or switch here (or a fault already stops the walk here)
  };

  int Visit(const Node& n) {
    auto [it, fresh] = ids_.try_emplace(n, static_cast<int>(nodes_.size()));
    if (fresh) {
      nodes_.push_back(NodeInfo{n, {}, false});
      work_.push_back(it->second);
    }
    return it->second;
  }

  void Find(FindingKind kind, int pos, std::string message) {
    if (seen_.emplace(static_cast<int>(kind), pos, message).second) {
      report_.findings.push_back(ScriptFinding{number_, pos, kind, std::move(message)});
    }
  }

  std::string Name(int pos) const { return std::string(OpName(e_[static_cast<size_t>(pos)])); }
  int At(int pos) const { return e_[static_cast<size_t>(pos)]; }

  // The length of the step at pos, or 0 after reporting why it cannot be one.
  int LengthAt(int pos) {
    const int op = At(pos);
    if (!IsOp(op)) {
      std::ostringstream m;
      m << "element " << op << " is reached as an opcode but is no step (0.." << kOpCount - 1
        << "); the script halts there";
      Find(FindingKind::kBadOpcode, pos, m.str());
      return 0;
    }
    const OpInfo& info = Info(op);
    if (info.counted) {
      if (pos + 1 >= size_) {
        Find(FindingKind::kStepPastEnd, pos, Name(pos) + " has no count element before the end");
        return 0;
      }
      if (At(pos + 1) < 0) {
        std::ostringstream m;
        m << Name(pos) << " has the negative count " << At(pos + 1);
        Find(FindingKind::kBadCount, pos, m.str());
        return 0;
      }
    }
    const int length = StepLength(&e_[static_cast<size_t>(pos)]);
    if (pos + length > size_) {
      std::ostringstream m;
      m << Name(pos) << " needs " << length << " elements but the script ends after " << size_ - pos;
      Find(FindingKind::kStepPastEnd, pos, m.str());
      return 0;
    }
    return length;
  }

  void CheckRange(int pos, int k, const Limit& limit) {
    const int value = At(pos + k);
    if (value >= limit.lo && value <= limit.hi) return;
    std::ostringstream m;
    m << limit.what << " " << value << " (element " << pos + k << ", operand " << k << " of " << Name(pos)
      << ") is outside " << limit.lo << ".." << limit.hi;
    Find(limit.kind, pos, m.str());
  }

  void CheckOperands(int pos, int length) {
    const OpInfo& info = Info(At(pos));
    for (int k = 1; k < length; ++k) {
      // Numbers, offsets (checked as next positions), counts and menu values have no limit here.
      if (const Limit* limit = LimitOf(OperandKind(info, k))) {
        report_.*(limit->counter) += 1;
        CheckRange(pos, k, *limit);
      }
    }
    // The menu state holds kMenuSlots entries: a list of options 0..n, or n values or notes
    // after entry 0, must fit.
    if (info.counted && At(pos + 1) > kMenuSlots - 1) {
      std::ostringstream m;
      m << Name(pos) << " has the count " << At(pos + 1) << "; the menu holds entries 0.." << kMenuSlots - 1
        << " only";
      Find(FindingKind::kBadCount, pos, m.str());
    }
    // The battle of an encounter is the step right after it.
    if (const int battle = pos + info.length;
        info.op == EncounterCheck && (battle >= size_ || At(battle) != BattleStart)) {
      Find(FindingKind::kEncounterLayout, pos,
           "EncounterCheck is not followed by BattleStart at " + std::to_string(battle));
    }
  }

  // The options a RunChoice at this node can find, and whether each of them runs a script.
  // Returns true if it always switches. Checks the values it can run as script numbers.
  bool RunChoiceAlwaysSwitches(const Node& n) {
    if (n.values_at < 0) return false;
    const int count = At(n.values_at + 1);  // entries 0..count
    int last = count;
    bool options_known = false;
    if (n.menu_at >= 0) {
      last = std::min(count, At(n.menu_at + 1));
      options_known = At(n.menu_at + 1) <= count;
    }
    bool always = options_known;
    for (int i = 0; i <= last; ++i) {
      const int at = n.values_at + 2 + i;
      const int v = At(at);
      if (v <= 0) {
        always = false;
        continue;
      }
      if (!values_checked_.insert(at).second) continue;
      report_.script_operands++;
      if (v > kLastScript) {
        std::ostringstream m;
        m << "value " << v << " of option " << i << " (element " << at << ") is run by the RunChoice at "
          << n.pos << " but names no script (1.." << kLastScript << ")";
        Find(FindingKind::kScriptRange, n.values_at, m.str());
      }
    }
    return always;
  }

  void Step(int id) {
    const Node n = nodes_[static_cast<size_t>(id)].node;
    const int length = LengthAt(n.pos);
    if (length == 0) {
      nodes_[static_cast<size_t>(id)].ends = true;  // already reported; the walk stops here
      faulty_.push_back(n.pos);  // the walk stops here; CheckCoverage counts the rest as seen
      return;
    }
    const int op = At(n.pos);
    if (step_length_[static_cast<size_t>(n.pos)] == 0) {
      step_length_[static_cast<size_t>(n.pos)] = length;
      starts_.push_back(n.pos);
      report_.steps++;
      report_.steps_by_op[static_cast<size_t>(op)]++;
      CheckOperands(n.pos, length);
    }

    Node after = n;
    switch (op) {
      case SetValues: after.values_at = n.pos; break;
      case Menu: after.menu_at = n.pos; break;
      case MemberMenu: after.menu_at = -1; break;
      case ItemMenu:
      case SkillMenu:
      case EquipmentMenu:
      case SellMenu:
      case ShopMenu:
        after.values_at = -1;
        after.menu_at = -1;
        break;
      default: break;
    }

    NextPositions next = Successors(&e_[static_cast<size_t>(n.pos)], n.pos);
    if (op == RunChoice && RunChoiceAlwaysSwitches(n)) next.count = 0;
    bool ends = next.switches || next.stops;
    for (int i = 0; i < next.count; ++i) {
      const int t = next.at[static_cast<size_t>(i)];
      const bool fall = i == 0 && op != Jump;
      if (next_checked_.emplace(n.pos, t).second) report_.next_positions++;
      if (fall && t == size_) {
        Find(FindingKind::kRunsOffEnd, n.pos, "the path goes on past the last element after " + Name(n.pos));
        ends = true;
        continue;
      }
      if (t < 0 || t >= size_) {
        std::ostringstream m;
        m << Name(n.pos) << " leads to " << t << ", outside 0.." << size_ - 1;
        Find(FindingKind::kJumpOutside, n.pos, m.str());
        ends = true;
        continue;
      }
      landings_.emplace(n.pos, t);
      const int to = Visit(Node{t, after.values_at, after.menu_at});
      nodes_[static_cast<size_t>(id)].next.push_back(to);
    }
    nodes_[static_cast<size_t>(id)].ends = ends;
  }

  // Every next position must be an opcode boundary: not inside the operands of a reached step.
  void CheckLandings() {
    std::vector<int> owner(static_cast<size_t>(size_), -1);
    std::sort(starts_.begin(), starts_.end());
    for (int s : starts_) {
      for (int q = s + 1; q < s + step_length_[static_cast<size_t>(s)]; ++q) {
        if (owner[static_cast<size_t>(q)] < 0) owner[static_cast<size_t>(q)] = s;
      }
    }
    for (const auto& [from, to] : landings_) {
      const int s = owner[static_cast<size_t>(to)];
      if (s < 0) continue;
      std::ostringstream m;
      m << Name(from) << " leads to " << to << ", inside the " << Name(s) << " at " << s;
      Find(FindingKind::kJumpIntoStep, from, m.str());
    }
  }

  void CheckCoverage() {
    std::vector<bool> covered(static_cast<size_t>(size_), false);
    for (int s : starts_) {
      for (int q = s; q < s + step_length_[static_cast<size_t>(s)]; ++q)
        covered[static_cast<size_t>(q)] = true;
    }
    // A faulty step is reported already: its opcode, and for a cut-off or miscounted step the
    // elements up to the end of the script or past the count, count as reached.
    for (int s : faulty_) {
      int last = s;
      if (IsOp(At(s)) && Info(At(s)).counted && s + 1 < size_ && At(s + 1) < 0) {
        last = s + 1;
      } else if (IsOp(At(s))) {
        last = size_ - 1;
      }
      for (int q = s; q <= last; ++q) covered[static_cast<size_t>(q)] = true;
    }
    for (int q = 0; q < size_;) {
      if (covered[static_cast<size_t>(q)]) {
        ++q;
        continue;
      }
      int r = q;
      // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): r + 1 < size_ is tested first, it cannot overflow
      while (r + 1 < size_ && !covered[static_cast<size_t>(r + 1)]) ++r;
      std::ostringstream m;
      if (r == q) {
        m << "element " << q << " is reached by no path";
      } else {
        m << "elements " << q << ".." << r << " are reached by no path";
      }
      Find(FindingKind::kUnreached, q, m.str());
      q = r + 1;
    }
  }

  // A node from which no path reaches an end is caught in a loop.
  void CheckEndings() {
    std::vector<std::vector<int>> back(nodes_.size());
    std::vector<int> todo;
    std::vector<bool> can_end(nodes_.size(), false);
    for (size_t i = 0; i < nodes_.size(); ++i) {
      for (int j : nodes_[i].next) back[static_cast<size_t>(j)].push_back(static_cast<int>(i));
      if (nodes_[i].ends) {
        can_end[i] = true;
        todo.push_back(static_cast<int>(i));
      }
    }
    while (!todo.empty()) {
      const int j = todo.back();
      todo.pop_back();
      for (int i : back[static_cast<size_t>(j)]) {
        if (!can_end[static_cast<size_t>(i)]) {
          can_end[static_cast<size_t>(i)] = true;
          todo.push_back(i);
        }
      }
    }
    int first = -1;
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (!can_end[i] && (first < 0 || nodes_[i].node.pos < first)) first = nodes_[i].node.pos;
    }
    if (first >= 0) {
      Find(FindingKind::kNeverEnds, first,
           "no path from the " + Name(first) + " at " + std::to_string(first) + " reaches an end");
    }
  }

  const int number_;
  const std::span<const int16_t> e_;
  const int size_;
  ScriptCheckReport& report_;
  std::vector<int> step_length_;  // per position: length of the step reached there, 0 = none
  std::vector<int> starts_;       // positions reached as opcodes
  std::vector<NodeInfo> nodes_;
  std::map<Node, int> ids_;
  std::vector<int> work_;
  std::vector<int> faulty_;                     // positions reached as opcodes that hold no valid step
  std::set<std::pair<int, int>> landings_;      // (from, to) inside the script
  std::set<std::pair<int, int>> next_checked_;  // (from, to), for the count
  std::set<int> values_checked_;
  std::set<std::tuple<int, int, std::string>> seen_;
};

}  // namespace

void CheckScript(int number, std::span<const int16_t> elements, ScriptCheckReport& report) {
  const size_t first = report.findings.size();
  ScriptWalk(number, elements, report).Run();
  std::stable_sort(report.findings.begin() + static_cast<std::ptrdiff_t>(first), report.findings.end(),
                   [](const ScriptFinding& a, const ScriptFinding& b) { return a.position < b.position; });
}

ScriptCheckReport CheckScriptTable() {
  ScriptCheckReport report;
  for (int n = 0; n < kScriptSlots; ++n) {
    const std::span<const int16_t> elements = ScriptElements(n);
    if (n >= kFirstScript && n <= kLastScript) {
      CheckScript(n, elements, report);
    } else if (!elements.empty()) {
      report.findings.push_back(
          ScriptFinding{n, 0, FindingKind::kUnreached,
                        "entry " + std::to_string(n) + " holds elements but is never started"});
    }
  }
  return report;
}

void PrintReport(const ScriptCheckReport& r, std::ostream& out) {
  out << "scripts: " << r.scripts << " checked, " << r.elements << " elements, " << r.steps
      << " steps reached\n"
      << "next positions checked: " << r.next_positions << " (fall-throughs, jumps and skips)\n"
      << "operands checked: " << r.text_operands << " texts, " << r.item_operands << " items, "
      << r.flag_operands << " flags, " << r.script_operands << " scripts\n"
      << "operands checked: " << r.place_operands << " places (areas, cells, facings), " << r.class_operands
      << " classes, " << r.group_operands << " groups\n";
  if (r.findings.empty()) {
    out << "findings: none\n";
    return;
  }
  out << "findings: " << r.findings.size() << "\n";
  for (const ScriptFinding& f : r.findings) {
    out << "  script " << f.script << " at " << f.position << " [" << FindingKindName(f.kind)
        << "]: " << f.message << "\n";
  }
}

}  // namespace velmora
