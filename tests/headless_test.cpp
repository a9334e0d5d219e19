// The automation protocol: command parsing, the virtual clock and the JSON answers.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "headless/protocol.h"
#include "key_race_fixture.h"
#include "util/json_reader.h"

namespace velmora::headless {
namespace {

using Json = JsonValue;

// Failures are recorded with EXPECT because gtest's ASSERT macros need a function returning void.
// After a failed parse the caller still gets a value back and goes on, so one bad answer can be
// followed by further failures that have the same cause.
Json Parse(const std::string& line) {
  Json j;
  std::string error;
  EXPECT_EQ(line.find('\n'), std::string::npos) << "an answer is one line";
  EXPECT_TRUE(Json::Parse(line, &j, &error)) << "not JSON (" << error << "): " << line.substr(0, 200);
  return j;
}

// Each call builds a session of its own, so a test's keys and clock never carry over into the next
// test. The default size of 640 x 480 is the one at which the play area needs no centring offset;
// ScreenSizeCentresThePlayArea passes larger sizes.
std::unique_ptr<Session> NewSession(uint64_t seed = 0, int w = 640, int h = 480) {
  Options o;
  o.seed = seed;
  o.screen_width = w;
  o.screen_height = h;
  return std::make_unique<Session>(o);
}

TEST(HeadlessParse, ReadsEveryCommandForm) {
  struct Case {
    const char* line;
    CommandKind kind;
    int code;
    int64_t ms;
  };
  // The row "  run 0 \r" shows that blanks around a command and a carriage return at its end are
  // dropped. The row with 2147483647 is the longest time that is taken: one more is refused in the
  // test of malformed commands.
  const Case cases[] = {
      {"key up", CommandKind::Key, 38, 0},
      {"key down", CommandKind::Key, 40, 0},
      {"key left", CommandKind::Key, 37, 0},
      {"key right", CommandKind::Key, 39, 0},
      {"key kp8", CommandKind::Key, 104, 0},
      {"key kp2", CommandKind::Key, 98, 0},
      {"key kp4", CommandKind::Key, 100, 0},
      {"key kp6", CommandKind::Key, 102, 0},
      {"key ctrl", CommandKind::Key, 17, 0},
      {"key space", CommandKind::Key, 32, 0},
      {"key 65", CommandKind::Key, 65, 0},
      {"  run 0 \r", CommandKind::Run, 0, 0},
      {"run 2147483647", CommandKind::Run, 0, 2147483647},
      {"until wait 250", CommandKind::Until, 0, 250},
      {"state", CommandKind::State, 0, 0},
      {"world", CommandKind::World, 0, 0},
      {"quit", CommandKind::Quit, 0, 0},
  };
  for (const Case& c : cases) {
    Command cmd;
    std::string error;
    ASSERT_TRUE(ParseCommand(c.line, &cmd, &error)) << c.line << ": " << error;
    EXPECT_EQ(cmd.kind, c.kind) << c.line;
    // A key row carries no time and a timed row no code, so each field is compared just for the
    // commands that use it. The zeros in the other rows are filler and are not checked.
    if (c.kind == CommandKind::Key) {
      EXPECT_EQ(cmd.code, c.code) << c.line;
    }
    if (c.kind == CommandKind::Run || c.kind == CommandKind::Until) {
      EXPECT_EQ(cmd.ms, c.ms) << c.line;
    }
  }
  Command cmd;
  std::string error;
  // The table has no column for the condition of an until command, so the second condition is
  // checked here by itself.
  ASSERT_TRUE(ParseCommand("until quit 5", &cmd, &error));
  EXPECT_EQ(cmd.condition, Condition::Quit);
  // The path is the rest of the line and not one word: the blank inside "a dir" is kept, while the
  // extra blank before the path and the one after it are dropped.
  ASSERT_TRUE(ParseCommand("screenshot  /tmp/a dir/shot.png ", &cmd, &error));
  EXPECT_EQ(cmd.path, "/tmp/a dir/shot.png");
}

TEST(HeadlessProtocol, MalformedCommandsAnswerAnErrorAndChangeNothing) {
  auto session = NewSession(3);
  // The clock is first moved off zero, so that a malformed command that reset the session would
  // show as well as one that advanced it.
  session->Handle("run 7");
  const std::string before = session->Handle("state");
  const uint64_t clock = session->now_ms();
  // Names are matched with their case, so "KEY up" and "key UP" are refused. Numbers are plain
  // decimal digits: a sign, a fraction, an exponent and a hex prefix are errors. 256 is refused as
  // a key code, 2147483648 is one past the longest time, and the twenty nines do not fit in 64
  // bits, so a reader that wrapped round instead of noticing the overflow would fail here.
  for (const char* line : {"",
                           "   ",
                           "jump",
                           "KEY up",
                           "key",
                           "key UP",
                           "key up down",
                           "key 256",
                           "key -1",
                           "key 3.5",
                           "key 0x20",
                           "run",
                           "run -5",
                           "run 1e3",
                           "run abc",
                           "run 2147483648",
                           "run 99999999999999999999",
                           "run 5 5",
                           "until",
                           "until idle",
                           "until sleep 10",
                           "until idle -1",
                           "until idle 10 more",
                           "state now",
                           "world 1",
                           "quit now",
                           "screenshot",
                           "screenshot   "}) {
    const Json answer = Parse(session->Handle(line));
    // The type is checked before the value, so an answer that has no "ok" at all, or has it as a
    // string, cannot pass for a refusal.
    EXPECT_EQ(answer["ok"].type(), Json::kBool) << '"' << line << '"';
    EXPECT_FALSE(answer["ok"].boolean()) << '"' << line << '"';
    EXPECT_EQ(answer["error"].type(), Json::kString) << '"' << line << '"';
    EXPECT_FALSE(answer["error"].str().empty()) << '"' << line << '"';
  }
  EXPECT_EQ(session->now_ms(), clock);
  // The two answers are compared as whole text, so a change in any member that the state answer
  // lists is caught without naming the member here.
  EXPECT_EQ(session->Handle("state"), before);
  EXPECT_FALSE(session->finished());
}

TEST(HeadlessProtocol, RunAdvancesTheVirtualClockOneTickPerInterval) {
  auto session = NewSession();
  // Ticks fall due at 1 ms, 2 ms and so on, so a run of 0 from the start reaches none of them. The
  // run of 10 then covers the ticks at 1 to 10 ms, and the run of 5 those at 11 to 15, which gives
  // the total of 15 below.
  EXPECT_EQ(Parse(session->Handle("run 0"))["ticks"].number(), 0);
  EXPECT_EQ(Parse(session->Handle("run 10"))["ticks"].number(), 10);  // the first tick falls due at 1 ms
  EXPECT_EQ(session->now_ms(), 10u);
  EXPECT_EQ(Parse(session->Handle("run 5"))["ticks"].number(), 5);
  const Json state = Parse(session->Handle("state"));
  EXPECT_EQ(state["Ticks"].number(), 15);
  EXPECT_EQ(state["TimerInterval"].number(), 1);
}

TEST(HeadlessProtocol, ADelayStepStretchesOneIntervalOfVirtualTime) {
  auto session = NewSession();
  GameState& s = session->game().state();
  // Delay 50, Delay 10, then a wait (the steps' numbers: Delay 42).
  static const int16_t kDelays[] = {42, 50, 42, 10, 0};
  // The script table takes a pointer to the elements, not a copy, so the array is static and
  // outlives each step the session runs from it.
  s.ScriptData[300] = kDelays;
  s.ScriptLength[300] = 5;
  s.AtualDNA = 300;
  s.AtualBase = 0;
  EXPECT_EQ(Parse(session->Handle("run 50"))["ticks"].number(), 1);  // at 1 ms; the next is due at 51
  EXPECT_EQ(Parse(session->Handle("state"))["TimerInterval"].number(), 50);
  EXPECT_EQ(Parse(session->Handle("run 1"))["ticks"].number(), 1);  // at 51 ms; the next at 61
  // The second Delay left the script on its last element, the wait. The condition is looked at
  // before the clock moves, so it is met after 0 ms although the next tick is still 10 ms away.
  Json a = Parse(session->Handle("until wait 100"));
  EXPECT_TRUE(a["met"].boolean());
  EXPECT_EQ(a["ms"].number(), 0);
  // The clock goes from 51 to 60 ms here, one short of the tick due at 61. This shows that an
  // until command that is met at once leaves the due time of the next tick alone.
  EXPECT_EQ(Parse(session->Handle("run 9"))["ticks"].number(), 0);
  EXPECT_EQ(Parse(session->Handle("run 1"))["ticks"].number(), 1);  // at 61 ms, and every ms again
  EXPECT_EQ(Parse(session->Handle("run 5"))["ticks"].number(), 5);
  EXPECT_EQ(Parse(session->Handle("state"))["TimerInterval"].number(), 1);
}

TEST(HeadlessProtocol, KeysReachTheKeyHandler) {
  auto session = NewSession();
  GameState& s = session->game().state();
  s.AtualDNA = 0;  // no script: the arrows walk and Space opens the field menu
  EXPECT_EQ(session->Handle("key left"), "{\"ok\":true}");
  Json state = Parse(session->Handle("state"));
  EXPECT_EQ(state["Movendo"].number(), 1);
  EXPECT_EQ(state["Lado"].number(), 2);
  // No tick runs between these keys, so the walk recorded by the last one is still pending. It has
  // to be cleared by hand, because while a walk is pending a further arrow key is not taken and
  // Lado would keep its old value.
  s.Movendo = 0;
  session->Handle("key kp8");
  EXPECT_EQ(Parse(session->Handle("state"))["Lado"].number(), 1);
  s.Movendo = 0;
  session->Handle("key 40");
  EXPECT_EQ(Parse(session->Handle("state"))["Lado"].number(), 0);
  s.Movendo = 0;
  session->Handle("key space");
  state = Parse(session->Handle("state"));
  EXPECT_EQ(state["AtualDNA"].number(), 1);
  // A key the game has no use for changes nothing.
  const std::string before = session->Handle("state");
  EXPECT_EQ(session->Handle("key 65"), "{\"ok\":true}");
  EXPECT_EQ(session->Handle("state"), before);
}

// Two keys before one tick through the protocol (walk to the spot, the two keys, `run 1`):
// the key taken first wins, and every script the keys started runs to its end.
TEST(HeadlessProtocol, TwoKeysBeforeOneTickStartEitherTheWalkOrTheScript) {
  // Any code other than down, left and space is sent as "ctrl", so a race that uses a further key
  // needs its word added here first.
  auto name = [](int code) {
    return code == keys::kDown    ? "down"
           : code == keys::kLeft  ? "left"
           : code == keys::kSpace ? "space"
                                  : "ctrl";
  };
  for (const testing::RaceCase& c : testing::EveryRace()) {
    SCOPED_TRACE(c.Name());
    auto session = NewSession(1);
    Generico& g = session->game();
    ASSERT_TRUE(soak::BeginQuest(g, true));
    testing::StandAt(g, c.spot);
    // The note is taken after the leader stands at the spot and before the first key, because
    // ExpectEnded compares the finished game with it.
    const testing::RaceCase::Before before = c.Note(g);
    // Both keys go in with no run between them, so no virtual time passes and the game sees them
    // before the same tick.
    for (int key : c.Keys()) ASSERT_EQ(session->Handle(std::string("key ") + name(key)), "{\"ok\":true}");
    ASSERT_EQ(Parse(session->Handle("run 1"))["ticks"].number(), 1);
    const Json state = Parse(session->Handle("state"));
    if (state["AtualDNA"].number() == 0) {
      EXPECT_EQ(state["AtualBase"].number(), 0) << "as the state answer shows it";
    }
    c.ExpectFirstKeyWon(g);
    // To the end: every wait passed by Ctrl, a menu by its last option.
    bool ended = false;
    // The page limit turns a script that never ends into a failed test instead of an endless loop.
    // Whether the wait was met is not looked at: a script that has ended meets no wait, and the
    // state read next decides.
    for (int page = 0; page < 40 && !ended; ++page) {
      Parse(session->Handle("until wait 20000"));
      const Json now = Parse(session->Handle("state"));
      EXPECT_EQ(testing::ScriptPositionBroken(g.state()), "");
      // Having no script is not enough to be finished, since a step of a walk may still be under
      // way; both must be over.
      if (now["AtualDNA"].number() == 0 && now["Movendo"].number() == 0) {
        ended = true;
        break;
      }
      // This presses Down once for each option between the current and the last, e.g. twice from
      // option 0 when MaximaOpcao is 2. The state is not read again inside the loop, so o does the
      // counting. Modo 1 limits it to option lists.
      for (int64_t o = static_cast<int64_t>(now["AtualOpcao"].number());
           now["Modo"].number() == 1 && o < now["MaximaOpcao"].number(); ++o)
        session->Handle("key down");
      session->Handle("key ctrl");
      session->Handle("run 1");
    }
    ASSERT_TRUE(ended) << "the game hangs in script " << g.state().AtualDNA << " at " << g.state().AtualBase;
    c.ExpectEnded(g, before);
  }
}

TEST(HeadlessProtocol, UntilStopsWhenTheConditionHoldsOrTheTimeIsUp) {
  auto session = NewSession();
  GameState& s = session->game().state();
  // The language choice runs from startup: the game is not idle.
  s.Movendo = 0;
  static const int16_t kWaiting[] = {0};
  s.ScriptData[300] = kWaiting;
  s.ScriptLength[300] = 1;
  s.AtualDNA = 300;
  s.AtualBase = 0;
  // A time of 0 is allowed and still looks at the condition once, so a script already standing on
  // a wait meets it.
  Json a = Parse(session->Handle("until wait 0"));
  EXPECT_TRUE(a["met"].boolean());
  EXPECT_EQ(a["ms"].number(), 0);

  s.AtualDNA = 0;
  a = Parse(session->Handle("until idle 100"));
  EXPECT_TRUE(a["met"].boolean());
  EXPECT_EQ(a["ms"].number(), 0);
  EXPECT_EQ(session->now_ms(), 0u);

  // A condition that never comes: the whole time passes, every due tick runs.
  a = Parse(session->Handle("until quit 30"));
  EXPECT_FALSE(a["met"].boolean());
  EXPECT_EQ(a["ms"].number(), 30);
  EXPECT_EQ(session->now_ms(), 30u);
  // With no script running the interval stays at 1 ms, so 30 ms of waiting makes 30 ticks.
  EXPECT_EQ(session->game().ticks(), 30u);

  // After the game's own quit the session still answers; no tick runs any more.
  session->game().RequestQuit();
  a = Parse(session->Handle("until quit 1000"));
  EXPECT_TRUE(a["met"].boolean());
  EXPECT_EQ(a["ms"].number(), 0);
  // The command is accepted after the quit but reports 0 ticks, which is why Ticks is still 30 in
  // the state at the end.
  EXPECT_EQ(Parse(session->Handle("run 50"))["ticks"].number(), 0);
  a = Parse(session->Handle("until idle 20"));
  EXPECT_EQ(a["ok"].boolean(), true);
  EXPECT_EQ(a["ms"].number(), 0);  // already idle
  const Json state = Parse(session->Handle("state"));
  EXPECT_TRUE(state["Quit"].boolean());
  EXPECT_EQ(state["Ticks"].number(), 30);
}

TEST(HeadlessProtocol, StateNamesEveryMemberWithItsShape) {
  auto session = NewSession();
  GameState& s = session->game().state();
  s.MaximaOpcao = 2;
  s.MenuTextIds = {};
  s.MenuTextIds[1] = 278;
  // The three notes cover the three cases the answer must keep apart: an empty note, which becomes
  // null, a number, and a note that holds 0.
  s.MenuNotes[0] = MenuNote{};
  s.MenuNotes[1] = MenuNote::Of(7);
  s.MenuNotes[2] = MenuNote::Of(0);
  s.MenuValues[2] = 214;
  // This and the writes after it mostly go to the last element of each table, e.g. flag 70 of 71
  // and cell [3][10][14] of a 4 x 11 x 15 view. A table written one element short, or with its
  // indexes swapped, would therefore lose the value.
  s.Flags[70] = 1;
  s.Party[3][MemberRecord::Class] = 4;
  s.Items[50][ItemRecord::Count] = 9;
  s.Foes[11][FoeRecord::Row] = -2;
  s.View[3][10][14] = 21;
  s.ScreenPos[2][1] = 6;
  s.Gold = 123456789;
  // The picture laid on top comes first in the answer, then a plus sign and the one beneath it,
  // whose extra argument 15 follows the list name: "L2:9+L1.15:1".
  session->game().screen().SetPicture(
      Ids::kImgPC + 17, PictureRef::Of(PicList::L2, 9).Over(PictureRef::Of(PicList::L1, 1, 15)));
  const Json j = Parse(session->Handle("state"));
  ASSERT_EQ(j.type(), Json::kObject);
  EXPECT_TRUE(j["ok"].boolean());
  for (const char* name :
       {"Modo",          "DNAX",         "BaseX",       "MaximoX",       "MaximoY",     "Lado",
        "Movendo",       "AtualDNA",     "AtualBase",   "AtualOpcao",    "MaximaOpcao", "AtualSorteio",
        "MaximoNumero",  "MinimoNumero", "AtualAlvo",   "XFala",         "YFala",       "Terreno",
        "Combatendo",    "Lutou",        "AtualBando",  "Xalvo",         "Yalvo",       "InimigoAlvo",
        "AtualTurno",    "AtualPC",      "ActionLatch", "StatusPanelOn", "TravelMode",  "EquipSlot",
        "Gold",          "AreaNo",       "BoatX",       "BoatY",         "SkillNo",     "EffectAmount",
        "TimerInterval", "Ticks"})
    EXPECT_EQ(j[name].type(), Json::kNumber) << name;
  // The map layers have a command of their own, "world", and stay out of the state answer.
  EXPECT_FALSE(j.contains("World"));
  EXPECT_EQ(j["Gold"].number(), 123456789);
  EXPECT_EQ(j["Quit"].type(), Json::kBool);
  EXPECT_EQ(j["Texts"].size(), 283u);
  EXPECT_EQ(j["Flags"].size(), 71u);
  EXPECT_EQ(j["Flags"][70].number(), 1);
  ASSERT_EQ(j["Party"].size(), 4u);
  for (const Json& m : j["Party"].items()) EXPECT_EQ(m.size(), 26u);
  EXPECT_EQ(j["Party"][3][25].number(), 4);
  ASSERT_EQ(j["Items"].size(), 51u);
  // An item is listed as its bare count, whereas members and foes are listed as arrays holding the
  // fields of their records.
  EXPECT_EQ(j["Items"][50].number(), 9);
  ASSERT_EQ(j["Foes"].size(), 12u);
  for (const Json& f : j["Foes"].items()) EXPECT_EQ(f.size(), 5u);
  EXPECT_EQ(j["Foes"][11][4].number(), -2);
  ASSERT_EQ(j["MenuNotes"].size(), 3u);
  EXPECT_EQ(j["MenuNotes"][0].type(), Json::kNull);
  EXPECT_EQ(j["MenuNotes"][1].number(), 7);
  EXPECT_EQ(j["MenuNotes"][2].type(), Json::kNumber);  // a note of 0 is a number, not empty
  EXPECT_EQ(j["MenuTextIds"][1].number(), 278);
  EXPECT_EQ(j["MenuValues"][2].number(), 214);
  ASSERT_EQ(j["View"].size(), 4u);
  ASSERT_EQ(j["View"][3].size(), 11u);
  ASSERT_EQ(j["View"][3][10].size(), 15u);
  EXPECT_EQ(j["View"][3][10][14].number(), 21);
  EXPECT_EQ(j["ScreenPos"][2][1].number(), 6);
  for (const char* table : {"ClassSkills", "Equipment", "EquipPermission", "Skills", "ClassStats", "Scripts",
                            "Encounters", "Monsters", "KindMultipliers"})
    EXPECT_EQ(j[table].type(), Json::kArray) << table;

  const Json& sc = j["Screen"];
  for (const char* label : {"Texto0", "Texto1", "Opcao", "SubOpcao", "Titulo", "Autor", "Escrita"}) {
    EXPECT_EQ(sc[label]["text"].type(), Json::kString) << label;
    EXPECT_EQ(sc[label]["visible"].type(), Json::kBool) << label;
    EXPECT_EQ(sc[label]["left"].type(), Json::kNumber) << label;
    EXPECT_EQ(sc[label]["top"].type(), Json::kNumber) << label;
  }
  for (const char* picture : {"Seta", "Selecao", "Logo"}) {
    EXPECT_EQ(sc[picture]["visible"].type(), Json::kBool) << picture;
    EXPECT_FALSE(sc[picture].contains("text")) << picture;
  }
  EXPECT_EQ(sc["Texto0"]["left"].number(), 86);  // the opening layout, 78 px right
  EXPECT_EQ(sc["Titulo"]["text"].str(), "VELMORA");
  EXPECT_EQ(sc["Palavra"].size(), 86u);
  EXPECT_EQ(sc["Efeito"].size(), 12u);
  ASSERT_EQ(sc["PCVisivel"].size(), 4u);
  EXPECT_EQ(sc["PCVisivel"][0]["picture"].type(), Json::kString);
  ASSERT_EQ(sc["ImgPC"].size(), 165u);
  EXPECT_EQ(sc["ImgPC"][17].str(), "L2:9+L1.15:1");
}

TEST(HeadlessProtocol, ScreenSizeCentresThePlayArea) {
  auto session = NewSession(0, 1024, 768);
  const Screen& sc = session->game().screen();
  // The offsets are half of what the window has beyond 640 x 480: (1024 - 640) / 2 = 192 across
  // and (768 - 480) / 2 = 144 down.
  EXPECT_DOUBLE_EQ(sc.At(Ids::kImgPC).left, 192);
  EXPECT_DOUBLE_EQ(sc.At(Ids::kImgPC).top, 144);
  EXPECT_DOUBLE_EQ(sc.At(Ids::kPCVisivel).left, 792);
  EXPECT_DOUBLE_EQ(sc.At(Ids::kPCVisivel).top, 144);
  const Json j = Parse(session->Handle("state"));
  EXPECT_EQ(j["Screen"]["Texto0"]["left"].number(), 8 + 78 + 192);
  // An odd width leaves half a pixel, (1365 - 640) / 2 = 362.5, and it must not be rounded away.
  EXPECT_EQ(NewSession(0, 1365, 768)->game().screen().At(Ids::kImgPC).left, 362.5);
}

TEST(HeadlessProtocol, WorldListsEveryLayerOverTheAreaBounds) {
  auto session = NewSession();
  GameState& s = session->game().state();
  s.MaximoX = 125;
  s.MaximoY = 110;
  // Cell takes the layer, then the row, then the column, and the answer is indexed in the same
  // order. Both bounds are inclusive: MaximoY 110 gives 111 rows and MaximoX 125 gives 126
  // columns, so this is the last listed cell.
  s.Cell(Ground, 110, 125) = 10;
  s.Cell(Param4, 3, 4) = -7;
  s.Cell(Ground, 111, 0) = 99;  // outside the area's bounds: not listed
  const Json j = Parse(session->Handle("world"));
  EXPECT_TRUE(j["ok"].boolean());
  EXPECT_EQ(j["MaximoX"].number(), 125);
  EXPECT_EQ(j["MaximoY"].number(), 110);
  const char* names[] = {"ObjectFrame", "Blocking", "ObjectKind", "ActionScript", "ObjectSprites", "Ground",
                         "StepScript",  "Param1",   "Param2",     "Param3",       "Param4"};
  // Together with the loop over the eleven names, this count proves that no unnamed layer is
  // listed.
  EXPECT_EQ(j["layers"].members().size(), 11u);
  for (const char* name : names) {
    const Json& layer = j["layers"][name];
    ASSERT_EQ(layer.size(), 111u) << name;
    for (const Json& row : layer.items()) ASSERT_EQ(row.size(), 126u) << name;
  }
  EXPECT_EQ(j["layers"]["Ground"][110][125].number(), 10);
  EXPECT_EQ(j["layers"]["Param4"][3][4].number(), -7);
}

TEST(HeadlessProtocol, TheSameSeedAndCommandsGiveTheSameRun) {
  const char* script[] = {"run 40", "key ctrl", "run 3", "key down", "key ctrl", "until idle 300", "run 17"};
  auto play = [&](uint64_t seed) {
    auto session = NewSession(seed);
    std::string answers;
    for (const char* line : script) answers += session->Handle(line) + "\n";
    answers += session->Handle("state");
    // One more number is drawn after the last command. It compares the inner state of the random
    // source, which the answers need not reveal.
    return std::make_pair(answers, session->game().random().Uniform());
  };
  const auto a = play(7), b = play(7), c = play(8);
  EXPECT_EQ(a.first, b.first);
  EXPECT_EQ(a.second, b.second);
  // Just the draw has to differ for another seed; the answers to this short script are not
  // required to.
  EXPECT_NE(a.second, c.second);  // the seed reaches the random source
}

TEST(HeadlessProtocol, ServeAnswersEachLineUntilQuit) {
  auto session = NewSession();
  std::istringstream in("run 2\nnonsense\nstate\nquit\nrun 5\n");
  std::ostringstream out;
  EXPECT_EQ(Serve(*session, in, out), 0);
  std::vector<std::string> lines;
  std::istringstream answers(out.str());
  for (std::string l; std::getline(answers, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u);  // nothing after quit
  EXPECT_EQ(lines[0], "{\"ok\":true,\"ticks\":2}");
  // A refused line does not stop the serving: the state after it is still answered, and it shows
  // the 2 ticks of the first command.
  EXPECT_FALSE(Parse(lines[1])["ok"].boolean());
  EXPECT_EQ(Parse(lines[2])["Ticks"].number(), 2);
  EXPECT_EQ(lines[3], "{\"ok\":true}");
  EXPECT_TRUE(session->finished());
  EXPECT_EQ(out.str().back(), '\n');

  // The end of input ends the session as quit does; a missing screenshot hook is an error.
  auto other = NewSession();
  // There is no quit in this input, so Serve returns because the input ends.
  std::istringstream shot("screenshot /tmp/x.png\n");
  std::ostringstream shot_out;
  Serve(*other, shot, shot_out);
  EXPECT_NE(shot_out.str().find("\"ok\":false"), std::string::npos);
}

}  // namespace
}  // namespace velmora::headless
