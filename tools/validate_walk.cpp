// velmora-tool validate: the walk graph, from the start of a new quest to the final fiend.
#include <ostream>

#include "check/walk_graph.h"
#include "registry.h"

namespace {

int CheckWalk(std::ostream& out) {
  const velmora::WalkReport report = velmora::WalkStory();
  velmora::PrintWalkReport(report, out);
  return report.faults_count();
}

VELMORA_VALIDATE_CHECK("walk", CheckWalk);

}  // namespace
