// velmora-tool validate: the world's step triggers.
#include <ostream>

#include "registry.h"
#include "check/world_check.h"

namespace {

int CheckWorld(std::ostream& out) {
  const auto faults = velmora::CheckTriggers();
  out << "   " << velmora::ListedTriggers().size() << " step triggers in the lists of the areas 0..36\n";
  for (const auto& f : faults) out << "   fault: " << f << "\n";
  return static_cast<int>(faults.size());
}

VELMORA_VALIDATE_CHECK("world", CheckWorld);

}  // namespace
