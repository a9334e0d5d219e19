// The walk graph: whether the quest can be played through, from the start of a new quest to
// the final fiend, on the areas as their lists build them.
//
// The walk explores areas, cells and story flags together. For one state of the quest (the
// flags, the companions who have joined, the items held, the boat) every area is built as the
// game builds it (the real Numerar_Coordenadas on a scratch game holding that state), and a
// breadth-first walk goes from where the party stands:
//   - on foot, onto cells whose Blocking is 0, wrapping at the area's bounds like a step;
//   - through step triggers (a step script that moves the party by the cell's parameters)
//     into the area they name, built as it is entered from the area before;
//   - by boat over water (Blocking 2) of the open world, once the boat has been taken, and
//     ashore onto any free cell beside that water.
// The scripts a cell or an item runs are followed step by step through the step table, without
// running the game (each step's effect, switch and test in script/opcodes.h has a rule here):
// IfFlag by the state's flags, IfFacing by the area and the faced cell, both ways of every
// question, payment and encounter, a battle as won; what a path does (SetFlag, SetCellFlag,
// Join, GiveItem, purchases, the boat, moving the party, the closing of the quest) is what the
// place gives the quest.
//
// The story is a list of goals in the order of docs/story.md: act on a cell (talk, open,
// fight), use an item facing a cell, or step onto a cell; each names what must come of it.
// The walk reaches each goal from where the previous one left the party, applies what it
// gives, and goes on. A goal it cannot reach is reported with the reason; the walk then takes
// its gifts as given and goes on, so one run names every gap.
//
// The boat: once taken it is always on the sea it was put on. The walk lets the party board
// from any shore of that sea it has reached; this is exact as long as every way on foot can be
// walked back (the step triggers come in pairs, which the world check verifies), because the
// party can then always walk back to where it left the boat.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace velmora {

enum class GoalKind : uint8_t {
  kAct,      // the action key facing the cell (or a cell of the same block with its script)
  kUseItem,  // an item used from the ITEM menu facing the cell
  kStepOn,   // a step onto the cell
  kStand,    // standing on the cell
};

// One place the story needs, and what must come of it.
struct StoryGoal {
  int step = 0;  // the numbered step of docs/story.md
  const char* what = "";
  GoalKind kind = GoalKind::kAct;
  int area = 0, column = 0, row = 0;
  int script = 0;                 // kAct, kStepOn: the script the cell must carry (0: any)
  int item = 0;                   // kUseItem: the item used
  std::array<int16_t, 3> sets{};  // flags that must be set by it (0 ends the list)
  int gains = 0;                  // an item that must be gained
  int joins = 0;                  // a class that must join the party
  bool ends = false;              // the quest must end with the victory
};

// The goals of docs/story.md, in its order (data/check/story.cpp).
std::span<const StoryGoal> StoryGoals();

struct GoalResult {
  const StoryGoal* goal = nullptr;
  bool reached = false;
  std::string how;                  // where it was reached from, and by which route
  std::vector<std::string> faults;  // why not, or what it did not give
};

struct WalkReport {
  std::string start;                // where a new quest starts
  std::vector<GoalResult> goals;    // one per goal, in order
  std::vector<std::string> faults;  // every fault: the goals' and the walk's own
  int walks = 0;                    // breadth-first walks made (one per goal)
  int builds = 0;                   // areas built (area, predecessor, state)
  std::vector<int> areas_entered;   // every area the walks entered, ascending
  long cells_on_foot = 0;           // cells reached on foot, over all walks (distinct per walk)
  long cells_by_boat = 0;
  int triggers_used = 0;  // distinct step triggers passed
  int actions_found = 0;  // distinct cells whose script changes the quest
  bool finished = false;  // the last goal ended the quest
  int faults_count() const { return static_cast<int>(faults.size()); }
};

// Walks the goals in order from the start of a new quest.
WalkReport WalkStory(std::span<const StoryGoal> goals);
inline WalkReport WalkStory() { return WalkStory(StoryGoals()); }

// What was checked, one line per goal, then the faults.
void PrintWalkReport(const WalkReport& report, std::ostream& out);

}  // namespace velmora
