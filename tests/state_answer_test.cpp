// The `state` answer reuses the bytes of its tables and screen elements: it must stay, byte for
// byte, what writing every member afresh gives, also after anything it keeps has changed; and
// the `world` answer, which writes a row that repeats the one before from its text, what
// writing every number gives.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "headless/protocol.h"
#include "headless/state_json.h"
#include "util/json_reader.h"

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
      // Each group of screen elements is kept on its own, and each element in it.
      {"a dialog line's text that needs escaping",
       [](Generico& g) { g.screen().SetText(Ids::kTexto, "a \"b\"\n"); }},
      {"a dialog line's place set to -0 (written apart from 0)",
       [](Generico& g) { g.screen().At(Ids::kTexto + 1).left = -0.0; }},
      {"the same place back at 0", [](Generico& g) { g.screen().At(Ids::kTexto + 1).left = 0.0; }},
      {"the arrow's place", [](Generico& g) { g.screen().Move(Ids::kSeta, 33, 44); }},
      {"a floating amount shown",
       [](Generico& g) {
         g.screen().SetText(Ids::kEfeito + 4, "-12");
         g.screen().SetVisible(Ids::kEfeito + 4, true);
       }},
      {"two map cells swap their pictures",
       [](Generico& g) {
         Screen& sc = g.screen();
         const PictureRef a = sc.At(Ids::kImgPC + 3).picture;
         sc.SetPicture(Ids::kImgPC + 3, sc.At(Ids::kImgPC + 90).picture);
         sc.SetPicture(Ids::kImgPC + 90, a);
       }},
      {"every map cell a different picture (more than the table of pictures holds)",
       [](Generico& g) {
         for (int i = 0; i < kMapCells; ++i)
           g.screen().SetPicture(
               Ids::kImgPC + i,
               PictureRef::Of(PicList::L1, 1 + i % 40, i / 40).Over(PictureRef::Of(PicList::L4, i)));
       }},
      {"the same pictures moved by one cell",
       [](Generico& g) {
         Screen& sc = g.screen();
         for (int i = kMapCells - 1; i > 0; --i)
           sc.SetPicture(Ids::kImgPC + i, sc.At(Ids::kImgPC + i - 1).picture);
         sc.SetPicture(Ids::kImgPC, PictureRef{});
       }},
      // The tables that change in play are kept as well.
      {"a cell of the view", [](Generico& g) { g.state().View[1][3][4] = -7; }},
      {"a screen position", [](Generico& g) { g.state().ScreenPos[2][1] += 3; }},
      {"an item count", [](Generico& g) { g.state().Items[6][ItemRecord::Count] = 12; }},
      {"a longer menu with a note",
       [](Generico& g) {
         GameState& s = g.state();
         s.MaximaOpcao = 3;
         s.MenuTextIds[3] = 9;
         s.MenuNotes[2] = MenuNote::Of(40);
         s.MenuValues[1] = 5;
       }},
      {"the note emptied", [](Generico& g) { g.state().MenuNotes[2] = MenuNote{}; }},
      {"a shorter menu", [](Generico& g) { g.state().MaximaOpcao = 1; }},
      {"a foe", [](Generico& g) { g.state().Foes[3].f[1] = 17; }},
      {"a scalar and the held dialog text",
       [](Generico& g) {
         g.state().AtualTurno = -3;
         g.state().DialogHeld = "next page";
       }},
  };
  for (const Case& c : cases) {
    c.change(session.game());
    EXPECT_EQ(answer.Write(session.game()), Fresh(session.game())) << c.what;
    EXPECT_EQ(answer.Write(session.game()), Fresh(session.game())) << c.what << ", asked again";
  }
  // The protocol's own answer is the same.
  EXPECT_EQ(session.Handle("state"), Fresh(session.game()));
  // A new run of the program is a new game: nothing kept from the one before may stand in for it.
  session.Handle("key ctrl");
  session.Handle("run 3000");
  session.Restart(5);
  session.Handle("until wait 5000");
  EXPECT_EQ(session.Handle("state"), Fresh(session.game())) << "after a new run";
}

// Written into an object of its own (the page's tests ask so), the members start without a
// comma: the same text as after "ok".
TEST(StateAnswer, TheMembersAloneAreTheSameText) {
  Session session(Options{});
  session.Handle("until wait 5000");
  std::ostringstream out;
  {
    JsonWriter j(out);
    j.BeginObject();
    WriteStateMembers(j, session.game());
    j.EndObject();
  }
  JsonValue members;
  ASSERT_TRUE(JsonValue::Parse(out.str(), &members)) << out.str().substr(0, 80);
  EXPECT_EQ(members.members().front().first, "Modo");
  EXPECT_EQ("{\"ok\":true," + out.str().substr(1), Fresh(session.game()));
}

// The world's rows as a plain writer would give them, number by number.
std::string PlainWorld(const GameState& s) {
  static constexpr const char* kNames[kWorldLayers] = {
      "ObjectFrame", "Blocking", "ObjectKind", "ActionScript", "ObjectSprites", "Ground",
      "StepScript",  "Param1",   "Param2",     "Param3",       "Param4"};
  std::string t = "{\"MaximoX\":" + std::to_string(s.MaximoX) + ",\"MaximoY\":" + std::to_string(s.MaximoY) +
                  ",\"layers\":{";
  for (int layer = 0; layer < kWorldLayers; ++layer) {
    t += std::string(layer ? "," : "") + "\"" + kNames[layer] + "\":[";
    for (int row = 0; row <= s.MaximoY; ++row) {
      t += row ? ",[" : "[";
      for (int column = 0; column <= s.MaximoX; ++column) {
        if (column) t += ',';
        t += std::to_string(s.World[layer][row][column]);
      }
      t += "]";
    }
    t += "]";
  }
  return t + "}}";
}

std::string World(const Generico& g) {
  std::string text;
  {
    JsonWriter j(&text);
    j.BeginObject();
    WriteWorldMembers(j, g);
    j.EndObject();
  }
  return text;
}

// Rows that repeat the row before them are written from its text: rows alike and unlike, the
// last row of a layer like the first of the next, numbers of every length and sign.
TEST(StateAnswer, TheWorldIsWrittenAsNumberByNumber) {
  Session session(Options{});
  GameState& s = session.game().state();
  for (auto& layer : s.World)
    for (auto& row : layer)
      for (auto& cell : row) cell = 0;
  s.MaximoX = 17;
  s.MaximoY = 9;
  static constexpr int16_t kValues[] = {0, 7, -1, 9, 10, 99, 100, -999, 1000, 9999, 10000, 32767, -32768};
  for (int row = 2; row <= 4; ++row)  // rows 2 and 3 alike, row 4 one cell apart
    for (int column = 0; column <= 17; ++column) s.World[1][row][column] = kValues[column % 13];
  s.World[1][4][17] = 5;
  s.World[2][0][3] = -32768;  // the first row of layer 2 unlike the last of layer 1
  for (int column = 0; column <= 17; ++column) {
    s.World[3][9][column] = kValues[column % 13];
    s.World[4][0][column] = kValues[column % 13];
  }
  s.World[6][5][18] = 4;  // beyond MaximoX: not written
  EXPECT_EQ(World(session.game()), PlainWorld(s));
  s.MaximoX = 0;
  s.MaximoY = 0;
  EXPECT_EQ(World(session.game()), PlainWorld(s));
  s.MaximoX = kWorldColumns - 1;
  s.MaximoY = kWorldRows - 1;
  EXPECT_EQ(World(session.game()), PlainWorld(s));
}

}  // namespace
}  // namespace velmora::headless
