// The whole quest played by the automated player (tests/playthrough/): from the language menu
// to the victory screen and the program's end, by key codes through the headless protocol, with
// a fixed seed. It prints its wall time and the virtual time of the quest.
//
// VELMORA_PLAYTHROUGH_LOG=1 prints what the player does (2: every battle too);
// VELMORA_PLAYTHROUGH_UPTO=N stops after the first N places of the story (to work on the content
// step by step); VELMORA_PLAYTHROUGH_SEED=N plays with another seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "playthrough/story.h"

namespace velmora::playthrough {
namespace {

constexpr uint64_t kSeed = 7;

TEST(Playthrough, FromTheLanguageMenuToTheVictory) {
  const auto dir =
      std::filesystem::path(::testing::TempDir()) / ("velmora_playthrough_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const bool log = std::getenv("VELMORA_PLAYTHROUGH_LOG") != nullptr;
  size_t upto = StoryGoals().size();
  if (const char* n = std::getenv("VELMORA_PLAYTHROUGH_UPTO")) upto = std::strtoul(n, nullptr, 10);

  uint64_t seed = kSeed;
  if (const char* n = std::getenv("VELMORA_PLAYTHROUGH_SEED")) seed = std::strtoull(n, nullptr, 10);
  Playthrough play(seed, dir.string(), log ? &std::cerr : nullptr);
  play.bot().verbose_ = log && std::string(std::getenv("VELMORA_PLAYTHROUGH_LOG")) == "2";
  const auto start = std::chrono::steady_clock::now();
  std::string stuck;
  try {
    if (upto >= StoryGoals().size()) play.bot().ended_ok_ = true;  // the program ends with the victory
    play.Play(upto);
  } catch (const Stuck& e) {
    stuck = e.what();
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Bot& bot = play.bot();
  const uint64_t vms = bot.virtual_ms();
  std::cout << "playthrough: " << play.done() << " of " << StoryGoals().size()
            << " places of the story, wall time " << wall << " s, virtual time of the quest " << vms / 1000
            << " s (" << vms / 3600000 << " h " << (vms / 60000) % 60 << " min), " << bot.commands()
            << " commands, " << bot.states() << " states read, " << bot.battles() << " battles ("
            << bot.random_battles() << " on the way), " << bot.rested_ << " rests, " << bot.spent_
            << " gold spent in shops, " << play.equipped() << " pieces put on, " << play.saved()
            << " saved and " << play.opened() << " opened quests\n";
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(stuck.empty()) << "the player is stuck at " << play.last() << ": " << stuck;
  if (upto < StoryGoals().size())
    GTEST_SKIP() << "stopped after " << upto << " places (VELMORA_PLAYTHROUGH_UPTO)";
  EXPECT_TRUE(bot.Look().quit) << "the program did not end";
  // What a player does on the way.
  EXPECT_GT(bot.rested_, 0);
  EXPECT_GT(bot.spent_, 0);
  EXPECT_GT(play.equipped(), 0);
  EXPECT_EQ(play.saved(), 1);
  EXPECT_EQ(play.opened(), 1);
  const auto& pages = bot.pages();
  std::string read;
  for (const std::string& p : pages) read += "\n  " + p;
  EXPECT_NE(std::find(pages.begin(), pages.end(), "QUEST FINISHED."), pages.end())
      << "no closing page; the last pages:" << read;
}

}  // namespace
}  // namespace velmora::playthrough
