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
    std::function<void(Generico&)> change;
  };
  const Case cases[] = {
      {"a text (a switch of language)",
       [](Generico& g) {
         GameState& s = g.state();
         s.Texts[5] = "changed";
       }},
      {"the class skills",
       [](Generico& g) {
         GameState& s = g.state();
         s.ClassSkills[2][3] = 77;
       }},
      {"an equipment piece",
       [](Generico& g) {
         GameState& s = g.state();
         s.Equipment[4].f[1] += 1;
       }},
      {"a skill",
       [](Generico& g) {
         GameState& s = g.state();
         s.Skills[3].ManaCost += 1;
       }},
      {"a class",
       [](Generico& g) {
         GameState& s = g.state();
         s.ClassStats[2].LifeFactor += 0.5;
       }},
      {"a script's length",
       [](Generico& g) {
         GameState& s = g.state();
         s.ScriptLength[5] = static_cast<int16_t>(s.ScriptLength[5] - 1);
       }},
      {"a script's elements",
       [](Generico& g) {
         GameState& s = g.state();

         s.ScriptData[250] = kScript;
         s.ScriptLength[250] = 3;
       }},
      {"an encounter",
       [](Generico& g) {
         GameState& s = g.state();
         s.Encounters[9][0] = 3;
       }},
      {"a monster",
       [](Generico& g) {
         GameState& s = g.state();
         s.Monsters[7].f[2] += 1;
       }},
      {"a kind multiplier",
       [](Generico& g) {
         GameState& s = g.state();
         s.KindMultipliers[3].m[1] = 0.25f;
       }},
      {"a panel label", [](Generico& g) { g.screen().SetText(Ids::kPalavra + 3, "new"); }},
      {"a map cell's picture",
       [](Generico& g) { g.screen().SetPicture(Ids::kImgPC + 40, PictureRef::Of(PicList::L2, 9)); }},
      {"a dialog line's place", [](Generico& g) { g.screen().At(Ids::kTexto + 1).left += 0.5; }},
      {"a portrait", [](Generico& g) { g.screen().SetVisible(Ids::kPCVisivel + 2, true); }},
      {"what changes in play",
       [](Generico& g) {
         GameState& s = g.state();

         s.Gold = 999;
         s.Party[0].f[3] = 5;
         s.Flags[4] = 1;
       }},
  };
  for (const Case& c : cases) {
    c.change(session.game());
    EXPECT_EQ(answer.Write(session.game()), Fresh(session.game())) << c.what;
    EXPECT_EQ(answer.Write(session.game()), Fresh(session.game())) << c.what << ", asked again";
  }
  // The protocol's own answer is the same.
  EXPECT_EQ(session.Handle("state"), Fresh(session.game()));
}

}  // namespace
}  // namespace velmora::headless
