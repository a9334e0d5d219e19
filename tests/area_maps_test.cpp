// The area maps of docs/maps/ cover the game's areas: tools/make-area-maps.sh has one crop for
// each area 0..kLastArea and no other, inside the world grid, and each area's map is there. A
// new area that misses its crop or its map fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "shell/game_state.h"
#include "world/area_lists.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(AreaMaps, TheMapScriptCropsEveryAreaAndEveryAreaHasItsMap) {
  std::ifstream script(fs::path(VELMORA_SOURCE_DIR) / "tools/make-area-maps.sh");
  ASSERT_TRUE(script.good());
  // The rows between "<<'AREAS'" and "AREAS": area, first column, first row, last column,
  // last row, scale.
  std::map<int, std::string> rows;
  bool inside = false;
  for (std::string line; std::getline(script, line);) {
    if (line.find("<<'AREAS'") != std::string::npos) {
      inside = true;
    } else if (inside && line == "AREAS") {
      inside = false;
    } else if (inside && !line.empty()) {
      std::istringstream in(line);
      int area = -1, c0 = -1, r0 = -1, c1 = -1, r1 = -1;
      std::string scale;
      ASSERT_TRUE(in >> area >> c0 >> r0 >> c1 >> r1 >> scale) << line;
      EXPECT_TRUE(rows.emplace(area, line).second) << "area " << area << " is cropped twice";
      EXPECT_TRUE(0 <= c0 && c0 <= c1 && c1 < kWorldColumns) << line;
      EXPECT_TRUE(0 <= r0 && r0 <= r1 && r1 < kWorldRows) << line;
    }
  }
  for (int area = 0; area <= kLastArea; ++area) {
    EXPECT_TRUE(rows.count(area)) << "tools/make-area-maps.sh has no crop for area " << area;
    EXPECT_TRUE(
        fs::exists(fs::path(VELMORA_SOURCE_DIR) / "docs/maps" / ("area_" + std::to_string(area) + ".png")))
        << "docs/maps has no map of area " << area << " (run tools/make-area-maps.sh)";
  }
  EXPECT_EQ(rows.size(), static_cast<size_t>(kLastArea + 1)) << "a crop for an area the game does not have";
}

}  // namespace
}  // namespace velmora
