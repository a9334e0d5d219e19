// velmora-tool validate: every foe picture stands out from the ground of every battle that
// shows it (check/arena_contrast.h).
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>

#include "check/arena_contrast.h"
#include "registry.h"
#include "world/pictures.h"

namespace velmora::tool {
namespace {

// Pairs the foe pictures of the scripts' battles with the grounds they stand on and reports the
// pairs whose share of contrasting pixels is under kContrastMinimum. One faults list goes through
// ScriptBattles and FoesOverGrounds, then takes the weak pairs, and its final size is the result.
constexpr size_t kWeakestShown = 10;

// Takes a fraction, not a percentage: 0.125 gives "12.5 %".
std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f %%", share * 100.0);
  return text;
}

std::string Describe(const FoeOverGround& f) {
  return Percent(f.count.Share()) + "  " + PictureName(f.list, f.picture) +
         (f.striking ? " (striking)" : " (normal)") + " over L2 " + std::to_string(f.ground) + ": monster " +
         std::to_string(f.monster) + ", group " + std::to_string(f.group) + ", script " +
         std::to_string(f.script) + " (" + std::to_string(f.count.contrasting) + " of " +
         std::to_string(f.count.drawn) + " pixels)";
}

int CheckContrast(std::ostream& out) {
  std::vector<std::string> faults;
  const auto battles = ScriptBattles(faults);
  PictureLists lists;
  // Fills the picture lists that FoesOverGrounds works from, so it has to come first.
  Numerar_Figuras(lists);
  const auto pairs = FoesOverGrounds(lists, battles, faults);
  std::set<std::pair<int, int>> distinct;
  // Scripts that share a group and ground count as one battle in the summary.
  for (const ScriptBattle& b : battles) distinct.emplace(b.group, b.ground);
  const auto weak = std::count_if(pairs.begin(), pairs.end(),
                                  [](const FoeOverGround& f) { return f.count.Share() < kContrastMinimum; });
  out << "   " << distinct.size() << " battles (group and ground) in the scripts, " << pairs.size()
      << " foe pictures over their grounds, " << weak << " under " << Percent(kContrastMinimum)
      << " of pixels " << kContrastLumaStep << " luma off the ground\n";
  out << "   weakest:\n";
  // Prints from the front, so "weakest" relies on pairs being ordered by rising share.
  for (size_t i = 0; i < std::min(kWeakestShown, pairs.size()); ++i)
    out << "     " << Describe(pairs[i]) << "\n";
  // Same strict test as the count above: a share equal to the minimum passes.
  for (const FoeOverGround& f : pairs)
    if (f.count.Share() < kContrastMinimum) faults.push_back("too little contrast: " + Describe(f));
  for (const auto& f : faults) out << "   fault: " << f << "\n";
  return static_cast<int>(faults.size());
}

VELMORA_VALIDATE_CHECK("foe contrast", CheckContrast);

}  // namespace
}  // namespace velmora::tool
