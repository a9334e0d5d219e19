// The contrast of every foe picture with the ground of the battles that show it.
#include "check/arena_contrast.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "battle/monsters.h"
#include "screen/palette.h"
#include "script/opcodes.h"
#include "script/script_table.h"

namespace velmora {

// Finds the battles that scripts can start, expands each into the pictures of its foes and
// measures how far those stand out from the ground. ScriptBattles gathers the battles through
// BattlesOfScript; FoesOverGrounds takes that list, looks up group, monster and pictures, and has
// CountContrast compare the pixels by ColourLuma. Data problems do not stop the run: they are
// appended to the caller's fault list and the walk goes on with the next item.
double ColourLuma(int colour) {
  const Rgb& c = kPalette[colour & 15];
  return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

std::vector<ScriptBattle> BattlesOfScript(int script, std::span<const int16_t> elements,
                                          std::vector<std::string>& faults) {
  std::vector<ScriptBattle> out;
  const int size = static_cast<int>(elements.size());
  int band = -1;
  std::vector<int> encounter;  // the six groups of the EncounterCheck whose BattleStart comes next
  int encounter_battle = -1;   // the position of that BattleStart
  for (int p = 0; p < size;) {
    const int16_t e = elements[static_cast<size_t>(p)];
    // StepLength gets only a pointer, so a counted op that is the last element is refused first:
    // the element after it lies outside the script.
    if (!IsOp(e) || (Info(e).counted && p + 1 >= size)) break;
    const int length = StepLength(&elements[static_cast<size_t>(p)]);
    if (length < 1 || p + length > size) break;
    auto E = [&](int k) { return static_cast<int>(elements[static_cast<size_t>(p + k)]); };
    if (e == op::SetBand) {
      band = E(1);
    } else if (e == op::EncounterCheck) {
      encounter.clear();
      for (int k = 1; k <= 6; ++k) encounter.push_back(E(k));
      // The step is the op and six groups, so a check at 10 has its groups at 11 to 16 and expects
      // the battle at 17. A BattleStart anywhere else falls back to the band. Old groups need no
      // clearing, since p only grows and cannot meet that position again.
      encounter_battle = p + 7;
    } else if (e == op::BattleStart) {
      if (p == encounter_battle) {
        for (int group : encounter) out.push_back({script, p, group, E(1)});
      } else if (band >= 0) {
        out.push_back({script, p, band, E(1)});
      } else {
        faults.push_back("script " + std::to_string(script) + ": the battle at " + std::to_string(p) +
                         " has no SetBand before it, so its foes are not known");
      }
    }
    p += length;
  }
  return out;
}

std::vector<ScriptBattle> ScriptBattles(std::vector<std::string>& faults) {
  std::vector<ScriptBattle> out;
  for (int n = kFirstScript; n <= kLastScript; ++n) {
    const auto b = BattlesOfScript(n, ScriptElements(n), faults);
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

ContrastCount CountContrast(const Picture& foe, bool whole, const Picture& ground) {
  ContrastCount c;
  if (ground.width <= 0 || ground.height <= 0) return c;
  for (int y = 0; y < foe.height; ++y)
    for (int x = 0; x < foe.width; ++x) {
      // The ground repeats in both directions: with a ground 40 pixels wide, foe column 45 is
      // compared with ground column 5.
      const int f = foe.At(x, y), g = ground.At(x % ground.width, y % ground.height);
      if (whole ? f == g : f == kMaskColour) continue;
      ++c.drawn;
      // The difference counts in either direction, lighter or darker. Over black, a pure red of
      // 255 has luma 54.2 and contrasts, while a pure blue of 255 has 18.4 and does not.
      if (std::abs(ColourLuma(f) - ColourLuma(g)) >= kContrastLumaStep) ++c.contrasting;
    }
  return c;
}

std::string PictureName(PicList list, int picture) {
  const char* name = list == PicList::L3   ? "L3"
                     : list == PicList::L5 ? "L5"
                     : list == PicList::L6 ? "L6"
                                           : "L?";
  return std::string(name) + " " + std::to_string(picture);
}

std::vector<FoeOverGround> FoesOverGrounds(const PictureLists& lists, std::span<const ScriptBattle> battles,
                                           std::vector<std::string>& faults) {
  std::vector<FoeOverGround> out;
  std::set<std::tuple<int, int, int>> seen;  // list, picture, ground
  for (const ScriptBattle& b : battles) {
    const std::string where = "script " + std::to_string(b.script) + " group " + std::to_string(b.group);
    if (b.group < 0 || b.group >= kEncounterGroups) {
      faults.push_back(where + ": no such encounter group");
      continue;
    }
    const Picture* ground = PictureLists::Get(lists.list2, b.ground);
    if (!ground || ground->width == 0) {
      faults.push_back(where + ": no ground picture L2 " + std::to_string(b.ground));
      continue;
    }
    for (const int16_t monster : kEncounterTable[static_cast<size_t>(b.group)]) {
      if (monster <= 0) continue;
      if (monster >= kMonsterRows) {
        faults.push_back(where + ": no monster " + std::to_string(monster));
        continue;
      }
      const MonsterRecord& m = kMonsterTable[static_cast<size_t>(monster)];
      const int kind = m[MonsterRecord::PictureList];
      const PicList list = kind == kSmallFoeList   ? PicList::L3
                           : kind == kLargeFoeList ? PicList::L5
                           : kind == kGiantFoeList ? PicList::L6
                                                   : PicList::None;
      const std::vector<Picture>* pictures = list == PicList::L3   ? &lists.list3
                                             : list == PicList::L5 ? &lists.list5
                                             : list == PicList::L6 ? &lists.list6
                                                                   : nullptr;
      if (!pictures) {
        faults.push_back(where + ": monster " + std::to_string(monster) + " names no foe list");
        continue;
      }
      // The normal picture goes first, so a monster that uses one number for both is listed once,
      // with striking false.
      for (const bool striking : {false, true}) {
        const int number = m[striking ? MonsterRecord::AttackPicture : MonsterRecord::Picture];
        // The monster is not part of the key: two monsters sharing a picture on the same ground
        // give one entry, which names the first of them.
        const auto key = std::make_tuple(static_cast<int>(list), number, b.ground);
        if (seen.contains(key)) continue;
        const Picture* foe = PictureLists::Get(*pictures, number);
        if (!foe || foe->width == 0) {
          faults.push_back(where + ": monster " + std::to_string(monster) + " has no picture " +
                           PictureName(list, number));
          continue;
        }
        // Only a picture that was found is remembered, so a missing one is reported again for each
        // battle and monster that needs it.
        seen.insert(key);
        out.push_back({list, number, b.ground, b.script, b.group, monster, striking,
                       CountContrast(*foe, list != PicList::L3, *ground)});
      }
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const FoeOverGround& a, const FoeOverGround& b) {
    // A picture with no drawn pixels has share 0 and sorts to the front. Shares of 30 in 60 and 50
    // in 100 are equal, so list, picture and ground decide between them.
    const double sa = a.count.Share(), sb = b.count.Share();
    if (sa != sb) return sa < sb;
    return std::tie(a.list, a.picture, a.ground) < std::tie(b.list, b.picture, b.ground);
  });
  return out;
}

}  // namespace velmora
