// The static check of the script table: walks every path of every script from element 0 and
// reports what would misbehave at run time, where the interpreter trusts the table blindly.
//
// Checked per script:
// - every path ends in End, Quit, Chain, Return or a step that always switches script (a
//   RunChoice whose chosen value is above 0 for every option the open list offers);
// - every next position (fall-through, relative jump, Jump, fixed skip) lies in the script and
//   lands on an opcode, never inside another step's operands; opcode boundaries are those the
//   paths reach;
// - every element reached as an opcode is a step of the step table, every step fits in the
//   script, and every counted step fits in the entries of the menu state (kMenuSlots);
// - EncounterCheck is followed by BattleStart at P+7;
// - no path is caught in a loop that can never end;
// - every element belongs to a step that some path reaches;
// - text, item, flag and script operands lie in the tables they name (the text table, the
//   state's items, the flags, scripts 1..kLastScript): Chain targets, and the SetValues values a
//   RunChoice can run; area, column, row, facing, class and group operands likewise.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/opcodes.h"

namespace velmora {

enum class FindingKind : uint8_t {
  kEmptyScript,      // a script without elements
  kRunsOffEnd,       // a path goes on past the last element
  kJumpOutside,      // a jump or skip leads before element 0 or past the end
  kJumpIntoStep,     // a next position lies among another step's operands
  kBadOpcode,        // an element reached as an opcode is no step
  kStepPastEnd,      // a step's operands run past the end of the script
  kBadCount,         // a counted step with a negative count, or more entries than the menu holds
  kEncounterLayout,  // EncounterCheck without BattleStart at P+7
  kNeverEnds,        // a loop no path leaves
  kUnreached,        // elements that no path reaches
  kTextRange,
  kItemRange,
  kFlagRange,
  kScriptRange,
  kPlaceRange,  // an area without lists, a cell off the grid, a facing that is none
  kClassRange,
  kGroupRange,
};

std::string_view FindingKindName(FindingKind kind);

struct ScriptFinding {
  int script = 0;
  int position = 0;  // the step (or, for kUnreached, the first element) concerned
  FindingKind kind = FindingKind::kRunsOffEnd;
  std::string message;
};

struct ScriptCheckReport {
  std::vector<ScriptFinding> findings;
  int scripts = 0;         // scripts checked
  int elements = 0;        // elements in them
  int steps = 0;           // steps reached (each position once)
  int next_positions = 0;  // jumps, skips and fall-throughs checked
  int text_operands = 0;
  int item_operands = 0;
  int flag_operands = 0;
  int script_operands = 0;  // Chain targets and the SetValues values RunChoice can run
  int place_operands = 0;   // areas, columns, rows and facings
  int class_operands = 0;
  int group_operands = 0;
  std::array<int, kOpCount> steps_by_op{};  // steps reached, by opcode

  int faults() const { return static_cast<int>(findings.size()); }
};

// Checks one script and adds what it found and counted to `report`.
void CheckScript(int number, std::span<const int16_t> elements, ScriptCheckReport& report);

// Checks scripts 1..217 of the shipped table, and that 0 and 218..300 are empty.
ScriptCheckReport CheckScriptTable();

// What was checked, then one line per finding: "script 12 at 5: ...".
void PrintReport(const ScriptCheckReport& report, std::ostream& out);

}  // namespace velmora
