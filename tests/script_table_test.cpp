// The script table and its static check: the table's shape, whole scripts compared element by
// element with the listing (raw numbers, so a wrong opcode value shows too), the shipped table
// free of faults, and the check catching each kind of fault in small hand-made scripts.
#include "script/script_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "check/script_check.h"
#include "script/opcodes.h"

namespace velmora {
namespace {

// Copies a script's elements into a vector, so that whole scripts can be compared with == and a
// failed EXPECT_EQ prints both sides. The copy also lets callers index and walk a script without
// caring what ScriptElements returns.
std::vector<int16_t> Elements(int number) {
  const auto s = ScriptElements(number);
  return {s.begin(), s.end()};
}

// Pins the size of the table: an element lost or added in any script moves the total, even in a
// script that the listing test below does not spell out.
TEST(ScriptTable, HoldsScripts1To217WithTheirElementTotal) {
  int total = 0;
  int longest = 0;
  for (int n = kFirstScript; n <= kLastScript; ++n) {
    const int size = static_cast<int>(ScriptElements(n).size());
    // Even a script that does nothing holds one element (script 70 is {1}), so a size of 0 marks a
    // number with no script, which the last check here expects outside the range.
    EXPECT_GE(size, 1) << "script " << n;
    total += size;
    longest = std::max(longest, size);
  }
  EXPECT_EQ(kLastScript - kFirstScript + 1, 217);
  EXPECT_EQ(total, 2281);
  EXPECT_EQ(longest, 63);
  // Ties the maximum to its script. 204 in the listing below adds up the same way: 34 elements of
  // head, seven pages of four (texts 177 to 183) and one closing element make 63.
  EXPECT_EQ(ScriptElements(204).size(), 63u);
  // Numbers on both sides of the range, next to it and far from it, must give an empty result.
  for (int n : {-1, 0, 218, 250, 300, 301, 1000}) EXPECT_TRUE(ScriptElements(n).empty()) << "entry " << n;
}

struct Spot {
  int number;
  std::vector<int16_t> elements;
};

// Builds a long talk from its repeated part: each text from first_text to last_text, both
// included, adds the four elements 2, text, 0, 0 between head and tail. With {68, 63}, 229, 234
// and {1} that is 2 + 6 * 4 + 1 = 27 elements. The head is taken by value because it is extended
// in place and returned.
std::vector<int16_t> Pages(std::vector<int16_t> head, int first_text, int last_text,
                           std::vector<int16_t> tail) {
  for (int t = first_text; t <= last_text; ++t) head.insert(head.end(), {2, static_cast<int16_t>(t), 0, 0});
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(ScriptTable, WholeScriptsMatchTheListing) {
  // The elements stay plain numbers on purpose. Written with the Op names, an entry would change
  // together with a wrong opcode value and still match.
  const std::vector<Spot> spots = {
      {1, {2, 15, 0, 16, 4, 12, 8, 34, 14, 0, 3, 4, 17, 18, 57, 49, 59, 0, 17, 1}},  // the first
      {2, {25, 15, 0, 26, 0, 27}},
      {6, {38, 37,   10, 3,  1, 47, 48, 0, 4, 0, 9,  39, 10, 11, 40,
           42, 1000, 41, 37, 2, 39, 0,  0, 1, 2, 38, 0,  0,  1}},
      {9, {71, 16, 2, 13, 11, 10, 3, 2, 16, 17, 18, 0, 17}},
      {26, {2, 42, 43, 58, 3, 8, 16, 4, 0, 43, 8, 13, 2, 44, 0, 0, 9, 0, 2, 38, 0, 0, 9, 0, 2, 39, 0, 0, 1}},
      {37, {24, 5, 15, 16, 54, 55, 56, 13, 9, 48, 1}},                             // encounter terrain
      {70, {1}},                                                                   // empty
      {87, {61, 7, 100, 69, 11, 53, -1, 14, 2, 93, 0, 0, 5, 15, 1, 10, 33}},       // a remedy
      {105, {64, 1, 14, 1, 40, 46, 0, 5, 22, 1}},                                  // the only GroupMove1
      {164, {2, 150, 0, 0, 2, 156, 0, 0, 1}},                                      // two pages of talk
      {173, {61, 14, 100, 49, 12, 53, -1, 26, 5, 39, 36, 6, 8, 4, 6, 1, 10, 33}},  // an altar
      {184, {2, 42, 43, 58, 1, 27, 0, 43, 8, 13, 2, 44, 0, 0, 9, 0, 2, 38, 0, 0, 9, 0, 2, 39, 0, 0, 1}},
      {185, {6, 42, 3, 10, 33, 61, 13, 80, 74, -6, 53, -1, 27, 2, 171, 0, 0, 5, 42, 36, 6, 8, 4, 6, 1}},
      {204, Pages({6,  26, 32, 6,  29, 29, 6,  33, 26,  6, 35, 23, 6,   36, 20, 6,  37,
                   17, 6,  38, 14, 6,  39, 11, 2,  184, 0, 0,  2,  185, 0,  0,  10, 205},
                  177, 183, {1})},
      {211, {2, 281, 282, 3, 1, 278, 279, 0, 10, 214}},
      {213, {65, 36, 6, 8, 4, 6, 53, 1, 29, 60, 206, 0, 1}},  // a chest
      {214, {67, 16, 2, 215, 19, 14, 2, 220, 0, 3, 2, 221, 222, 49, 0, 17}},
      {215, Pages({68, 63}, 229, 234, {1})},
      {217, {2, 225, 0, 0, 2, 226, 0, 0, 69, 70, 223, 2, 227, 0, 0, 8}},  // the last
  };
  for (const Spot& s : spots) EXPECT_EQ(Elements(s.number), s.elements) << "script " << s.number;
}

// What a script says was gained (a chest's find, a star won in battle) stays on screen until
// the action key: the step after every SayGained is a wait.
TEST(ScriptTable, EveryThingGainedIsShownUntilTheActionKey) {
  // Collects the scripts in which a SayGained was met. The walk below stops without a failure at
  // the first element that is no opcode, so without this set a walk that ended too early would
  // pass unnoticed.
  std::set<int> gaining;
  for (int n = kFirstScript; n <= kLastScript; ++n) {
    const std::vector<int16_t> e = Elements(n);
    // Goes through the steps in the order they are stored and follows no jumps. IsOp is asked
    // before Info, so Info is only given valid opcodes.
    for (size_t p = 0; p < e.size() && IsOp(e[p]);) {
      const OpInfo& info = Info(e[p]);
      // A counted step is longer by the count stored right after its opcode: a Menu with count 1
      // has four elements, the opcode, the count and two entries. The bounds test keeps a counted
      // opcode in last place from reading past the end. A wrong length here would make the walk
      // take operands for opcodes.
      const size_t next =
          p + static_cast<size_t>(info.length + (info.counted && p + 1 < e.size() ? e[p + 1] : 0));
      if (e[p] == SayGained) {
        gaining.insert(n);
        // The bound is tested first, so a SayGained that ends its script fails the check instead
        // of reading past the vector.
        EXPECT_TRUE(next < e.size() && e[next] == Wait)
            << "script " << n << ": SayGained at " << p << " is not waited on";
      }
      p = next;
    }
  }
  // The walk over the steps reached the stars won in battle.
  for (int star : {59, 158, 174, 191, 196, 202}) EXPECT_EQ(gaining.count(star), 1u) << "script " << star;
}

TEST(ScriptTable, ShippedTableHasNoFaults) {
  const ScriptCheckReport report = CheckScriptTable();
  // The printed report goes into the failure message, so a broken script is named with its
  // position and not only counted.
  std::ostringstream printed;
  PrintReport(report, printed);
  EXPECT_EQ(report.faults(), 0) << printed.str();
  EXPECT_EQ(report.scripts, 217);
  // The same totals as in the first test, this time counted by the check itself: no faults means
  // little unless it went over the whole table.
  EXPECT_EQ(report.elements, 2281);
  // Every element belongs to a reached step, so the steps cover the whole table.
  EXPECT_GT(report.steps, 1000);
  // The operand counts must not be zero, or the clean result could come from range checks that
  // never met an operand.
  EXPECT_GT(report.text_operands, 0);
  EXPECT_GT(report.item_operands, 0);
  EXPECT_GT(report.flag_operands, 0);
  EXPECT_GT(report.script_operands, 0);
  // Join relies on a free slot among 1..3: exactly three joiners.
  EXPECT_EQ(report.steps_by_op[Join], 3);
  // No script opens a number entry or the text entry.
  EXPECT_EQ(report.steps_by_op[NumberMenu], 0);
  EXPECT_EQ(report.steps_by_op[OpenEntry], 0);
}

// A counted step with `count` and count + 1 entries of `entry`, then End.
std::vector<int16_t> Counted(Op op, int16_t count, int16_t entry) {
  // ShopMenu is the exception to the extra entry: Counted(Menu, 51, 47) holds 52 entries,
  // Counted(ShopMenu, 51, 5) holds 51. This is why the largest accepted counts below are 50 for
  // both, giving 51 options but 50 shop items.
  std::vector<int16_t> s = {op, count};
  // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): count is a small entry count of the test script
  s.insert(s.end(), static_cast<size_t>(count + (op == ShopMenu ? 0 : 1)), entry);
  // Closes the path, so that the lists which just fit give no finding at all.
  s.push_back(End);
  return s;
}

struct FaultCase {
  const char* what;
  std::vector<int16_t> script;
  // The position is that of the step's opcode, not of the bad operand: text 300 at element 1 is
  // reported at 0. An empty list means that the script must be accepted.
  std::vector<std::pair<FindingKind, int>> expected;  // (kind, position), in position order
};

TEST(ScriptCheck, FindsEachKindOfFaultAndAcceptsTheTrickyLayouts) {
  using K = FindingKind;
  // Relative jumps count from the element holding the distance. In the Buy case Buy stands at 4,
  // so d1 = 5 at element 5 leads to 10 and d2 = 3 at element 6 leads to 9, both starts of steps.
  // In the IfFacing case the distance -5 at element 7 leads back to the End at 2. Jump takes an
  // absolute position instead. When a layout changes, recount these targets, since a shifted
  // element turns an accepted case into a jump into a step or leaves elements unreached.
  const std::vector<FaultCase> cases = {
      // Faults.
      {"a path running off the end", {Say, 1, 0, Wait}, {{K::kRunsOffEnd, 3}}},
      {"a jump into the middle of a step", {IfFlag, 1, 3, Say, 10, 0, Wait, End}, {{K::kJumpIntoStep, 0}}},
      {"a jump past the end", {IfFlag, 1, 5, End}, {{K::kJumpOutside, 0}}},
      {"an absolute jump before the start", {Jump, -1}, {{K::kJumpOutside, 0}}},
      {"an opcode 80", {Say, 1, 0, 80}, {{K::kBadOpcode, 3}}},
      {"a text 300", {Say, 300, 0, Wait, End}, {{K::kTextRange, 0}}},
      {"a menu text 283", {Menu, 1, 47, 283, Wait, End}, {{K::kTextRange, 0}}},
      {"a flag 71", {SetFlag, 71, End}, {{K::kFlagRange, 0}}},
      {"an item 51", {GiveItem, 1, 51, End}, {{K::kItemRange, 0}}},
      {"a shop item 60", {ShopMenu, 2, 5, 60, Wait, End}, {{K::kItemRange, 0}}},
      {"a Chain to 218", {Chain, 218}, {{K::kScriptRange, 0}}},
      {"a Chain to 0", {Chain, 0}, {{K::kScriptRange, 0}}},
      {"a move into an area without lists", {GroupMove1, 37, 100, 50, 0, End}, {{K::kPlaceRange, 0}}},
      {"a move facing 4", {GroupMove1, 1, 40, 46, 4, End}, {{K::kPlaceRange, 0}}},
      {"a faced cell off the grid", {IfFacing, 4, 200, 49, 1, End}, {{K::kPlaceRange, 0}}},
      {"a member of class 5", {Join, 30, 5, 100, 50, End}, {{K::kClassRange, 0}}},
      {"a member of no class", {Join, 30, 0, 100, 50, End}, {{K::kClassRange, 0}}},
      {"a band 101", {SetBand, 101, End}, {{K::kGroupRange, 0}}},
      {"an encounter with group -1",
       {EncounterCheck, 0, 0, -1, 1, 2, 3, BattleStart, 9, GroupMove4, End},
       {{K::kGroupRange, 0}}},
      {"a RunChoice value naming no script",
       {SetValues, 1, 300, 2, Menu, 1, 47, 48, Wait, RunChoice},
       {{K::kScriptRange, 0}}},
      {"a step cut off by the end", {Say, 1}, {{K::kStepPastEnd, 0}}},
      {"a negative count", {Menu, -1}, {{K::kBadCount, 0}}},
      {"a list of 52 options", Counted(Menu, 51, 47), {{K::kBadCount, 0}}},
      {"52 menu values", Counted(SetValues, 51, 0), {{K::kBadCount, 0}}},
      {"a shop of 51 items", Counted(ShopMenu, 51, 5), {{K::kBadCount, 0}}},
      {"EncounterCheck without BattleStart at P+7",
       {EncounterCheck, 0, 0, 0, 1, 2, 3, SetBand, 9, GroupMove4, End},
       {{K::kEncounterLayout, 0}}},
      {"EncounterCheck's skip to P+10 inside a step",
       {EncounterCheck, 0, 0, 0, 1, 2, 3, BattleStart, 9, GroupMove1, 1, 40, 46, 0, End},
       {{K::kJumpIntoStep, 0}}},
      {"SaveChoice skipping past the end", {SaveChoice, Say, 5, 0, End}, {{K::kJumpOutside, 0}}},
      {"the battle comes back after BattleStart", {SetBand, 40, BattleStart, 17}, {{K::kRunsOffEnd, 2}}},
      {"RunChoice with a 0 value falls through",
       {SetValues, 1, 12, 0, Menu, 1, 47, 48, Wait, RunChoice},
       {{K::kRunsOffEnd, 9}}},
      {"RunChoice on a list with more options than values",
       {SetValues, 0, 12, Menu, 1, 47, 48, Wait, RunChoice},
       {{K::kRunsOffEnd, 8}}},
      {"RunChoice after a list builder",
       {SetValues, 0, 12, ItemMenu, Wait, RunChoice},
       {{K::kRunsOffEnd, 5}}},
      {"a loop without exit", {Say, 1, 0, Wait, Jump, 0}, {{K::kNeverEnds, 0}}},
      {"elements no path reaches", {End, Say, 1, 0}, {{K::kUnreached, 1}}},
      {"an empty script", {}, {{K::kEmptyScript, 0}}},
      // Layouts that are right.
      {"RunChoice with every option running a script",
       {SetValues, 1, 12, 8, Menu, 1, 47, 48, Wait, RunChoice},
       {}},
      {"Buy counts d1 from P+1 and d2 from P+2",
       {ShopMenu, 1, 5, Wait, Buy, 5, 3, Jump, 0, End, Jump, 0},
       {}},
      {"Sell counts d from P+1", {SellMenu, Wait, Sell, 3, Jump, 0, End}, {}},
      {"IfFacing counts a negative d from P+4", {Jump, 3, End, IfFacing, 1, 2, 3, -5, End}, {}},
      {"PayMana skips three when short", {SkillMenu, Wait, PayMana, RunSkill, Chain, 9, End}, {}},
      {"OpenChoice skips two", {OpenChoice, GameScreen, GroupMove5, End}, {}},
      {"GroupMove1 and GroupMove3 take four operands",
       {GroupMove1, 1, 40, 46, 0, GroupMove3, 6, 8, 4, 6, End},
       {}},
      {"ResumeBattle goes on outside a battle", {AffectAll, 1, 200, ResumeBattle, End}, {}},
      {"a list of 51 options fits", Counted(Menu, 50, 47), {}},
      {"a shop of 50 items fits", Counted(ShopMenu, 50, 5), {}},
  };
  for (const FaultCase& c : cases) {
    // A new report for each case, so no finding of an earlier script can be counted again.
    ScriptCheckReport report;
    CheckScript(7, c.script, report);
    std::vector<std::pair<FindingKind, int>> found;
    for (const ScriptFinding& f : report.findings) {
      // The 7 is only the number handed to CheckScript; every finding must carry it back.
      EXPECT_EQ(f.script, 7);
      EXPECT_FALSE(f.message.empty());
      found.emplace_back(f.kind, f.position);
    }
    std::ostringstream printed;
    PrintReport(report, printed);
    // Compares the whole list in order, so an additional finding fails a case just as a missing
    // one does.
    EXPECT_EQ(found, c.expected) << c.what << "\n" << printed.str();
  }
}

TEST(ScriptCheck, ReportNamesScriptPositionAndKindOfEveryFinding) {
  ScriptCheckReport report;
  // Three separate faults, in the steps at 0, 4 and 6, show that the check goes on after the first
  // one. The script needs no End: a path stops at Chain, even with a bad number, so no fourth
  // finding for running off the end appears.
  const std::vector<int16_t> faulty = {Say, 300, 0, Wait, SetFlag, 71, Chain, 218};
  CheckScript(42, faulty, report);
  std::ostringstream out;
  PrintReport(report, out);
  const std::string text = out.str();
  EXPECT_EQ(report.faults(), 3);
  // Looks for parts of the text only, so the rest of the report may change freely, but the wording
  // of these lines is fixed here.
  EXPECT_NE(text.find("findings: 3"), std::string::npos) << text;
  EXPECT_NE(text.find("script 42 at 0 [text range]: text 300"), std::string::npos) << text;
  EXPECT_NE(text.find("script 42 at 4 [flag range]: flag 71"), std::string::npos) << text;
  EXPECT_NE(text.find("script 42 at 6 [script range]: script 218"), std::string::npos) << text;
}

}  // namespace
}  // namespace velmora
