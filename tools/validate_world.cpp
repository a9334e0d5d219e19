// velmora-tool validate: the world's step triggers.
#include <ostream>

#include "check/world_check.h"
#include "registry.h"
#include "world/area_lists.h"

namespace {

int CheckWorld(std::ostream& out) {
  const auto faults = velmora::CheckTriggers();
  // Printed with or without faults, so a run that finds none still shows how many triggers are
  // listed.
  out << "   " << velmora::ListedTriggers().size() << " step triggers in the lists of the areas 0.."
      << velmora::kLastArea << "\n";
  for (const auto& f : faults) out << "   fault: " << f << "\n";
  // Two faults give two lines above and a return of 2; none gives 0.
  return static_cast<int>(faults.size());
}

VELMORA_VALIDATE_CHECK("world", CheckWorld);

}  // namespace
