// The walk graph over the shipped areas: the story walks through in order, and the walk tells
// a place it cannot reach, a guard that holds, a script that gives nothing, from the real lists.
#include "check/walk_graph.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using K = GoalKind;

std::string Text(const WalkReport& r) {
  std::ostringstream out;
  PrintWalkReport(r, out);
  return out.str();
}

bool Mentions(const std::vector<std::string>& faults, const std::string& part) {
  for (const std::string& f : faults)
    if (f.find(part) != std::string::npos) return true;
  return false;
}

// The goals of the story up to the boat, by their positions in the list.
std::vector<StoryGoal> FirstGoals(size_t n) {
  const auto all = StoryGoals();
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
}

TEST(WalkGraph, TheStoryIsWalkableInOrderToTheVictory) {
  const WalkReport r = WalkStory();
  EXPECT_EQ(r.faults_count(), 0) << Text(r);
  EXPECT_TRUE(r.finished) << Text(r);
  ASSERT_EQ(r.goals.size(), StoryGoals().size());
  for (const GoalResult& g : r.goals)
    EXPECT_TRUE(g.reached) << "step " << g.goal->step << ": " << g.goal->what;
  // Every area with a list is entered on the way.
  EXPECT_EQ(r.areas_entered.size(), 37u) << Text(r);
  EXPECT_GT(r.cells_by_boat, 0);
}

TEST(WalkGraph, APlaceBehindTheSeaIsUnreachableOnFootAndSaysWhichWayLeadsThere) {
  // The sage's hut from the very start: its island is reached only by boat.
  const StoryGoal goals[] = {{54, "the sage", K::kAct, 33, 100, 48, 204, 0, {}}};
  const WalkReport r = WalkStory(goals);
  ASSERT_EQ(r.goals.size(), 1u);
  EXPECT_FALSE(r.goals[0].reached);
  EXPECT_TRUE(Mentions(r.faults, "area 33 was never entered")) << Text(r);
  EXPECT_TRUE(Mentions(r.faults, "area 1 (12, 50) (its area was entered, the trigger was not reached)"))
      << Text(r);
  EXPECT_EQ(r.cells_by_boat, 0);
}

TEST(WalkGraph, TheRosterGuardsOfTheCaveHoldUntilTheCompanionsJoin) {
  // Without ARVIUS the old man bars the Gremlins cave; with him the demons' den is reached,
  // but the guard of the lower passage still stands until COLIN joins.
  const StoryGoal alone[] = {{13, "the demons", K::kAct, 6, 155, 137, 61, 0, {7}}};
  const WalkReport a = WalkStory(alone);
  EXPECT_FALSE(a.goals[0].reached) << Text(a);
  EXPECT_TRUE(Mentions(a.faults, "area 6 was entered")) << Text(a);

  std::vector<StoryGoal> with = FirstGoals(4);  // trunk, AGRILIA, ARVIUS, the demons
  with.push_back({20, "the lava cave's fiend", K::kAct, 10, 102, 99, 90, 0, {17}});
  const WalkReport b = WalkStory(with);
  ASSERT_EQ(b.goals.size(), 5u);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(b.goals[i].reached && b.goals[i].faults.empty()) << Text(b);
  EXPECT_FALSE(b.goals[4].reached) << Text(b);
  EXPECT_TRUE(Mentions(b.faults, "area 10 was never entered")) << Text(b);
}

TEST(WalkGraph, AFlagGuardedScriptReachedTooEarlyGivesNothingAndTheWalkGoesOn) {
  // ARVIUS before AGRILIA's news only introduces himself; the walk takes the join as given and
  // the next goal is still walked.
  const auto all = StoryGoals();
  const StoryGoal goals[] = {all[2], all[3]};  // ARVIUS joins, then the demons
  const WalkReport r = WalkStory(goals);
  ASSERT_EQ(r.goals.size(), 2u);
  EXPECT_TRUE(r.goals[0].reached);
  EXPECT_TRUE(Mentions(r.faults, "does not give what the story needs")) << Text(r);
  EXPECT_TRUE(Mentions(r.faults, "its paths: nothing")) << Text(r);
  EXPECT_TRUE(r.goals[1].reached && r.goals[1].faults.empty()) << Text(r);
  EXPECT_EQ(r.goals[0].faults.size(), 1u) << Text(r);
}

TEST(WalkGraph, ItemsAreUsedOnlyWhenHeldAndOnlyFacingTheirPlace) {
  // The seed for COLIN before it was found.
  const StoryGoal early[] = {{17, "the seed for COLIN", K::kUseItem, 7, 100, 69, 0, 11, {10}}};
  const WalkReport a = WalkStory(early);
  EXPECT_TRUE(Mentions(a.faults, "item 11 is not held")) << Text(a);

  // Found, then used facing the wrong cell: the item's script answers "nothing happens".
  std::vector<StoryGoal> goals = FirstGoals(8);  // up to the seed under the bed
  goals.push_back({17, "the seed for a patient", K::kUseItem, 7, 104, 73, 0, 11, {10}});
  const WalkReport b = WalkStory(goals);
  ASSERT_EQ(b.goals.size(), 9u);
  EXPECT_EQ(b.goals[7].goal->gains, 11);
  EXPECT_TRUE(b.goals[7].reached && b.goals[7].faults.empty()) << Text(b);
  EXPECT_TRUE(b.goals[8].reached) << Text(b);
  EXPECT_TRUE(Mentions(b.faults, "does not give what the story needs")) << Text(b);
}

TEST(WalkGraph, AGoalWhoseCellDisagreesWithTheListsNamesWhereTheScriptStands) {
  // The trunk named one cell off: the walk finds its script nearby and says so.
  const StoryGoal goals[] = {{2, "the trunk", K::kAct, 0, 106, 47, 16, 0, {1}}};
  const WalkReport r = WalkStory(goals);
  EXPECT_TRUE(Mentions(r.faults, "the script stands at (106, 46)")) << Text(r);
  // A script placed nowhere in the area.
  const StoryGoal nowhere[] = {{2, "no such person", K::kAct, 0, 100, 49, 204, 0, {}}};
  const WalkReport n = WalkStory(nowhere);
  EXPECT_TRUE(Mentions(n.faults, "script 204 is placed nowhere in area 0")) << Text(n);
}

TEST(WalkGraph, TheBoatCarriesThePartyAcrossTheSea) {
  // Up to the boat, then GLOVA on the island to the south: only by sea.
  const auto all = StoryGoals();
  std::vector<StoryGoal> goals;
  for (const StoryGoal& g : all) {
    goals.push_back(g);
    if (g.step == 25) break;  // GLOVA's keeper
  }
  const WalkReport r = WalkStory(goals);
  for (const GoalResult& g : r.goals) EXPECT_TRUE(g.reached && g.faults.empty()) << Text(r);
  EXPECT_NE(r.goals.back().how.find("boat"), std::string::npos) << Text(r);
  EXPECT_GT(r.cells_by_boat, 0);
}

}  // namespace
}  // namespace velmora
