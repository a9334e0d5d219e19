// velmora-tool validate: the world's content against the script table.
#include <ostream>

#include "check/content_check.h"
#include "registry.h"

namespace {

// Prints the result of CheckContent as a summary with one line per fault, and returns the number
// of faults, which validate adds to its total.
int CheckContentOfAreas(std::ostream& out) {
  const velmora::ContentReport r = velmora::CheckContent();
  // These lines name the rules and print whether or not the rules hold; a breach shows only in the
  // fault lines below and in the returned count.
  out << "   " << r.rows << " rows of the area lists: each argument inside the range of its kind\n"
      << "   " << r.placed << " scripts named by the cells of the areas 0.." << velmora::kLastArea
      << ": each exists\n"
      << "   " << r.required << " scripts the quest needs: each is the action script of a cell\n"
      << "   " << r.towns << " towns: each has its inn, library and shops\n"
      << "   " << r.chests << " chests: each has a flag of its own that no story script sets\n"
      << "   the cells the IfFacing steps name: each can be faced\n"
      << "   the closed areas' encounter scripts: on the floors of the caves, castles and boss rooms only\n";
  for (const auto& f : r.faults) out << "   fault: " << f << "\n";
  return static_cast<int>(r.faults.size());
}

VELMORA_VALIDATE_CHECK("content", CheckContentOfAreas);

}  // namespace
