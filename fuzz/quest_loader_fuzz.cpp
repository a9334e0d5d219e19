// libFuzzer target for the quest file loader: any bytes either are refused or open into a
// quest that the game can hold, that is written back as the same bytes (less the one line end
// after line 3 a file may end with), and through which the level and statistics rules run
// without fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "party/classes.h"
#include "party/equipment.h"
#include "party/save_file.h"
#include "shell/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  static const std::unique_ptr<GameState> state = [] {
    auto s = std::make_unique<GameState>();
    for (int c = 0; c < kClassCount; ++c)
      s->ClassStats[static_cast<size_t>(c)] = kClassTable[static_cast<size_t>(c)];
    for (int e = 0; e < kEquipmentRows; ++e)
      s->Equipment[static_cast<size_t>(e)] = kEquipmentTable[static_cast<size_t>(e)];
    return s;
  }();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<SavedQuest> q = ParseQuest(bytes);
  if (!q) return 0;
  // What opens is written back as the same bytes, less the one line end after line 3 a file
  // may end with.
  const std::string_view tail = bytes.substr(std::min(bytes.size(), kQuestFileSize));
  if (!QuestValuesValid(*q) || FormatQuest(*q) != bytes.substr(0, kQuestFileSize)) std::abort();
  if (!tail.empty() && tail != "\r\n" && tail != "\n") std::abort();
  RestoreQuest(*q, *state);
  for (MemberRecord& m : state->Party) {
    ApplyLevelRule(m);
    ApplyStatisticsRule(*state, m);
  }
  return 0;
}
