// The `state` answer reuses the bytes of the constant tables: it must stay, byte for byte,
// what writing every member afresh gives, also after any table it keeps has changed.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "headless/protocol.h"
#include "headless/state_json.h"

namespace velmora::headless {
namespace {

std::string Fresh(const Generico& g) {
  std::ostringstream out;
  {
    JsonWriter j(out);
    j.BeginObject().Key("ok").Value(true);
    WriteStateMembers(j, g);
    j.EndObject();
  }
  return out.str();
}

TEST(StateAnswer, KeptTablesGiveTheFreshAnswerAndFollowEveryChange) {
  Session session(Options{});
  session.Handle("until wait 5000");
  StateAnswer answer;
  ASSERT_EQ(answer.Write(session.game()), Fresh(session.game()));
  static constexpr int16_t kScript[] = {1, 2, 3};
  struct Case {
    const char* what;
    std::function<void(GameState&)> change;
  };
  const Case cases[] = {
      {"a text (a switch of language)", [](GameState& s) { s.Texts[5] = "changed"; }},
      {"the class skills", [](GameState& s) { s.ClassSkills[2][3] = 77; }},
      {"an equipment piece", [](GameState& s) { s.Equipment[4].f[1] += 1; }},
      {"a skill", [](GameState& s) { s.Skills[3].ManaCost += 1; }},
      {"a class", [](GameState& s) { s.ClassStats[2].LifeFactor += 0.5; }},
      {"a script's length", [](GameState& s) { s.ScriptLength[5] = static_cast<int16_t>(s.ScriptLength[5] - 1); }},
      {"a script's elements", [](GameState& s) {
         s.ScriptData[250] = kScript;
         s.ScriptLength[250] = 3;
       }},
      {"an encounter", [](GameState& s) { s.Encounters[9][0] = 3; }},
      {"a monster", [](GameState& s) { s.Monsters[7].f[2] += 1; }},
      {"a kind multiplier", [](GameState& s) { s.KindMultipliers[3].m[1] = 0.25f; }},
      {"what changes in play", [](GameState& s) {
         s.Gold = 999;
         s.Party[0].f[3] = 5;
         s.Flags[4] = 1;
       }},
  };
  for (const Case& c : cases) {
    c.change(session.game().state());
    EXPECT_EQ(answer.Write(session.game()), Fresh(session.game())) << c.what;
    EXPECT_EQ(answer.Write(session.game()), Fresh(session.game())) << c.what << ", asked again";
  }
  // The protocol's own answer is the same.
  EXPECT_EQ(session.Handle("state"), Fresh(session.game()));
}

}  // namespace
}  // namespace velmora::headless
