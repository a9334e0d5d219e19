// libFuzzer target for the game with a quest of its own: the bytes build a quest inside the
// loader's ranges, which is opened through the title menu and played by the rest of the bytes
// as keys (fuzz/quest_play.h says what must hold). Quests are written in a temporary
// directory made for the run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "quest_play.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmora_quest_play_XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    static std::string made;
    made = tmpl;
    std::atexit([] { std::filesystem::remove_all(made); });
    return std::filesystem::path(tmpl);
  }();
  const std::string fault =
      velmora::fuzz::CheckQuestPlay(std::string_view(reinterpret_cast<const char*>(data), size), dir);
  if (!fault.empty()) {
    std::fprintf(stderr, "quest play: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
