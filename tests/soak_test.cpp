// The soak: a seeded monkey presses random keys for ten million ticks in all, over the title,
// the map, the menus and battles, now and then several before one tick, while the state is
// checked: the running script and its position after every tick and key, every index inside
// its table,
// the quest in progress one that could be saved, and never a state the keys cannot lead on
// from. A game that ends by its own quit step starts again with the next seed; so does one
// that has run its share of ticks.
//
//   VELMORA_SOAK_TICKS  ticks in all (default 10 000 000); the sanitizer build may ask for
//                       fewer when it is short of time
//   VELMORA_SOAK_SEED   the first seed (default 1): a failure names the seed and scene that
//                       reproduce it
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iostream>
#include <sstream>
#include <string>

#include "battle/battle.h"
#include "party/classes.h"
#include "party/equipment.h"
#include "party/items.h"
#include "party/save_file.h"
#include "party_fixture.h"
#include "screen/compose.h"
#include "script/script_table.h"
#include "script_position.h"
#include "soak_monkey.h"
#include "world/area_lists.h"

namespace velmora {
namespace {

using soak::Scene;
using testing::ScriptPositionBroken;

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  return std::strtoull(v, nullptr, 10);
}

inline constexpr uint64_t kTicksPerGame = 400'000;  // then the next seed
inline constexpr uint64_t kFullCheckEvery = 64;
// No key has changed where the game stands for this long: nothing can lead on from here.
inline constexpr uint64_t kStuckTicks = 50'000;
// A script standing on one element that is not a wait for this long.
inline constexpr uint64_t kStuckStepTicks = 5'000;
// One key in this many has another after it before the next tick.
inline constexpr uint32_t kTogetherOneIn = 6;

bool Within(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// Every index of the state inside its table; "" when all hold.
std::string StateBroken(const Generico& g) {
  const GameState& s = g.state();
  std::ostringstream out;
  auto need = [&](bool ok, const std::string& what) {
    if (!ok && out.tellp() == 0) out << what;
  };
  need(ScriptPositionBroken(s).empty(), ScriptPositionBroken(s));
  need(Within(s.Modo, 0, 2), "Modo " + std::to_string(s.Modo));
  need(Within(s.MaximaOpcao, 0, kMenuSlots - 1), "MaximaOpcao " + std::to_string(s.MaximaOpcao));
  // The wait that closes a menu keeps the chosen option for the steps after it.
  need(Within(s.AtualOpcao, 0,
              s.Modo == 1 && g.screen().At(Ids::kSeta).visible ? s.MaximaOpcao : kMenuSlots - 1),
       "AtualOpcao " + std::to_string(s.AtualOpcao) + " beyond MaximaOpcao " + std::to_string(s.MaximaOpcao));
  need(FindAreaPlan(s.AreaNo) != nullptr, "AreaNo " + std::to_string(s.AreaNo) + " has no painting list");
  need(Within(s.MaximoX, 0, kWorldColumns - 1) && Within(s.MaximoY, 0, kWorldRows - 1),
       "bounds " + std::to_string(s.MaximoX) + "x" + std::to_string(s.MaximoY));
  need(Within(s.TravelMode, 0, 2), "TravelMode " + std::to_string(s.TravelMode));
  need(Within(s.StatusPanelOn, 0, 1) && Within(s.Combatendo, 0, 1) && Within(s.ActionLatch, 0, 1),
       "a switch that is not 0 or 1");
  need(Within(s.AtualTurno, 0, 15), "AtualTurno " + std::to_string(s.AtualTurno));
  need(Within(s.AtualPC, 0, 3), "AtualPC " + std::to_string(s.AtualPC));
  need(Within(s.InimigoAlvo, 0, kFoeSlots), "InimigoAlvo " + std::to_string(s.InimigoAlvo));
  need(Within(s.Gold, 0, kMaxGold), "Gold " + std::to_string(s.Gold));
  if (s.StatusPanelOn == 1) {
    const int c = s.Party[0][MemberRecord::Column], r = s.Party[0][MemberRecord::Row];
    need(Within(c, 0, s.MaximoX) && Within(r, 0, s.MaximoY),
         "leader at (" + std::to_string(c) + ", " + std::to_string(r) + ") outside the area's bounds");
  }
  for (int k = 0; k < 4; ++k) {
    const MemberRecord& m = s.Party[static_cast<size_t>(k)];
    const std::string who = "member " + std::to_string(k) + " ";
    need(Within(m[MemberRecord::NameText], 0, kTextRows - 1),
         who + "name text " + std::to_string(m[MemberRecord::NameText]));
    need(Within(m[MemberRecord::Class], 0, kClassCount - 1),
         who + "class " + std::to_string(m[MemberRecord::Class]));
    need(Within(m[MemberRecord::SpriteSet], 0, 18),
         who + "sprite set " + std::to_string(m[MemberRecord::SpriteSet]));
    need(Within(m[MemberRecord::Facing], 0, 3), who + "facing " + std::to_string(m[MemberRecord::Facing]));
    need(Within(m[MemberRecord::StepFrame], 0, 1),
         who + "step frame " + std::to_string(m[MemberRecord::StepFrame]));
    need(Within(m[MemberRecord::Column], 0, kWorldColumns - 1) &&
             Within(m[MemberRecord::Row], 0, kWorldRows - 1),
         who + "off the grid");
    for (int slot : {MemberRecord::RightHand, MemberRecord::LeftHand, MemberRecord::Head, MemberRecord::Body})
      need(Within(m[slot], 0, kEquipmentRows - 1), who + "wears piece " + std::to_string(m[slot]));
    need(Within(m[MemberRecord::Experience], 0, kMaxExperience),
         who + "experience " + std::to_string(m[MemberRecord::Experience]));
    // The derived fields hold only while the status refresh runs, that is during a quest.
    if (m.Present() && s.StatusPanelOn == 1) {
      need(Within(m[MemberRecord::Level], 1, 99), who + "level " + std::to_string(m[MemberRecord::Level]));
      need(Within(m[MemberRecord::Life], 0, m[MemberRecord::MaxLife]),
           who + "life " + std::to_string(m[MemberRecord::Life]) + " of " +
               std::to_string(m[MemberRecord::MaxLife]));
      need(Within(m[MemberRecord::Mana], 0, m[MemberRecord::MaxMana]),
           who + "mana " + std::to_string(m[MemberRecord::Mana]) + " of " +
               std::to_string(m[MemberRecord::MaxMana]));
    }
  }
  for (int i = 0; i < kItemRows; ++i)
    need(Within(s.Items[static_cast<size_t>(i)][ItemRecord::Count], 0, kMaxItemCount),
         "count of item " + std::to_string(i));
  for (int16_t f : s.Flags) need(f == 0 || f == 1, "a flag that is not 0 or 1");
  for (int i = 0; i < kFoeSlots; ++i) {
    const FoeRecord& foe = s.Foes[static_cast<size_t>(i)];
    need(Within(foe[FoeRecord::Monster], 0, kMonsterRows - 1),
         "foe slot " + std::to_string(i) + " holds monster " + std::to_string(foe[FoeRecord::Monster]));
    need(Within(foe[FoeRecord::Column], 0, kViewColumns - 1) && Within(foe[FoeRecord::Row], 0, kViewRows - 1),
         "foe slot " + std::to_string(i) + " off the viewport");
  }
  // The quest in progress is always one the quest file can hold.
  if (s.StatusPanelOn == 1 && s.Combatendo == 0 && s.Party[0].Present())
    need(QuestValuesValid(CaptureQuest(s)), "the quest in progress could not be saved");
  // Every picture on screen stands for one.
  for (int id = 0; id < Ids::kCount; ++id) {
    const Element& e = g.screen().At(id);
    if (e.kind == ElementKind::Picture && e.visible && !e.picture.Empty())
      need(Resolve(g.pictures(), e.picture) != nullptr,
           e.name + " shows " + e.picture.Describe() + ", which is no picture");
  }
  return out.str();
}

// Where the game stands, as far as keys can move it.
struct Where {
  int16_t dna, base, modo, option, area, turn, target, column, row, facing, frame, travel, combat;
  bool entry;
  bool operator==(const Where&) const = default;
};

Where Locate(const Generico& g) {
  const GameState& s = g.state();
  const MemberRecord& l = s.Party[0];
  return Where{s.AtualDNA,
               s.AtualBase,
               s.Modo,
               s.AtualOpcao,
               s.AreaNo,
               s.AtualTurno,
               s.AtualAlvo,
               static_cast<int16_t>(l[MemberRecord::Column]),
               static_cast<int16_t>(l[MemberRecord::Row]),
               static_cast<int16_t>(l[MemberRecord::Facing]),
               static_cast<int16_t>(l[MemberRecord::StepFrame]),
               s.TravelMode,
               s.Combatendo,
               g.screen().At(Ids::kEscrita).enabled};
}

struct Totals {
  uint64_t ticks = 0, games = 0, quits = 0, battles = 0, areas_changed = 0;
  uint64_t title = 0, map = 0, script = 0, battle = 0;  // ticks spent in each
};

class Soak {
 public:
  Soak(uint64_t seed, Scene scene, std::string dir) : seed_(seed), scene_(scene), dir_(std::move(dir)) {}

  // Plays one game for up to `budget` ticks; "" if nothing went wrong, else what did.
  std::string Play(uint64_t budget, Totals& t) {
    uint64_t now = 0;
    Generico g(Host{640, 480, dir_, seed_, [&now] { return now; }});
    g.Inicializar();
    soak::Monkey monkey(seed_);
    if (!soak::SetUpScene(g, scene_, monkey)) return Fail(g, "the scene could not be set up");
    ++t.games;
    const GameState& s = g.state();
    Where where = Locate(g);
    uint64_t still = 0, on_step = 0, ticks = 0;
    int16_t area = s.AreaNo, combat = s.Combatendo;
    while (ticks < budget && !g.quit()) {
      const int pause = monkey.Pause();
      for (int i = 0; i < pause && ticks < budget && !g.quit(); ++i) {
        const int16_t dna = s.AtualDNA, base = s.AtualBase;
        g.Tick();
        ++ticks;
        now += static_cast<uint64_t>(g.timer_interval());
        if (std::string e = ScriptPositionBroken(s); !e.empty()) return Fail(g, e, ticks);
        if (ticks % kFullCheckEvery == 0)
          if (std::string e = StateBroken(g); !e.empty()) return Fail(g, e, ticks);
        const bool waiting = s.ScriptWaits();
        on_step = s.AtualDNA > 0 && !waiting && s.AtualDNA == dna && s.AtualBase == base ? on_step + 1 : 0;
        if (on_step > kStuckStepTicks)
          return Fail(g,
                      "script " + std::to_string(dna) + " stands on element " + std::to_string(base) +
                          " (no wait) for " + std::to_string(on_step) + " ticks",
                      ticks);
        if (s.Combatendo == 1)
          ++t.battle;
        else if (s.StatusPanelOn == 0)
          ++t.title;
        else if (s.AtualDNA == 0)
          ++t.map;
        else
          ++t.script;
        if (s.Combatendo == 1 && combat == 0) ++t.battles;
        if (s.AreaNo != area) ++t.areas_changed;
        combat = s.Combatendo;
        area = s.AreaNo;
      }
      if (g.quit()) break;
      // One key, and now and then more before the next tick (a fast hand, a batch of events).
      do {
        const int key = monkey.Key(s);
        Remember(key);
        g.KeyDown(key);
        if (std::string e = ScriptPositionBroken(s); !e.empty())
          return Fail(g, e + " after key " + std::to_string(key), ticks);
      } while (monkey.Below(kTogetherOneIn) == 0);
      const Where now_at = Locate(g);
      still = now_at == where ? still + static_cast<uint64_t>(pause) : 0;
      where = now_at;
      if (still > kStuckTicks)
        return Fail(g, "no key has moved the game on for " + std::to_string(still) + " ticks", ticks);
    }
    if (g.quit()) ++t.quits;
    t.ticks += ticks;
    if (std::string e = StateBroken(g); !e.empty()) return Fail(g, e, ticks);
    return {};
  }

 private:
  void Remember(int key) {
    keys_.push_back(key);
    if (keys_.size() > 24) keys_.pop_front();
  }
  std::string Fail(const Generico& g, const std::string& what, uint64_t ticks = 0) {
    const GameState& s = g.state();
    std::ostringstream out;
    out << "seed " << seed_ << " (" << soak::SceneName(scene_) << "), tick " << ticks << ": " << what
        << "\n  at script " << s.AtualDNA << " element " << s.AtualBase << ", area " << s.AreaNo
        << ", leader (" << s.Party[0][MemberRecord::Column] << ", " << s.Party[0][MemberRecord::Row]
        << "), Combatendo " << s.Combatendo << ", Modo " << s.Modo << ", gold " << s.Gold << ", boat ("
        << s.BoatX << ", " << s.BoatY << ")";
    for (const MemberRecord& m : s.Party) {
      out << "\n  member:";
      for (int32_t v : m.f) out << ' ' << v;
    }
    out << "\n  last keys:";
    for (int k : keys_) out << ' ' << k;
    out << "\n  again: VELMORA_SOAK_SEED=" << seed_ << " VELMORA_SOAK_TICKS=" << ticks + 1
        << " velmora_tests --gtest_filter=Soak.*";
    return out.str();
  }

  uint64_t seed_;
  Scene scene_;
  std::string dir_;
  std::deque<int> keys_;
};

// The seed's scene: the startup screen, the open world or a battle, in turn.
Scene SceneOf(uint64_t seed) { return static_cast<Scene>(seed % 3); }

class SoakTest : public testing::SaveDirectory {};

TEST_F(SoakTest, RandomKeysForTenMillionTicks) {
  const uint64_t total = EnvNumber("VELMORA_SOAK_TICKS", 10'000'000);
  const uint64_t first = EnvNumber("VELMORA_SOAK_SEED", 1);
  Totals t;
  for (uint64_t seed = first; t.ticks < total; ++seed) {
    Soak soak(seed, SceneOf(seed), dir_.string());
    const std::string failure = soak.Play(std::min(kTicksPerGame, total - t.ticks), t);
    ASSERT_EQ(failure, "");
  }
  std::cout << "[ soak ] " << t.ticks << " ticks, " << t.games << " games (" << t.quits
            << " ended by their quit), " << t.battles << " battles, " << t.areas_changed
            << " area changes; ticks on the title " << t.title << ", map " << t.map << ", in scripts "
            << t.script << ", in battle " << t.battle << "\n";
  // The keys reached every part of the game.
  if (total >= 1'000'000) {
    EXPECT_GT(t.title, 0u);
    EXPECT_GT(t.map, total / 20);
    EXPECT_GT(t.script, total / 20);
    EXPECT_GT(t.battle, total / 20);
    EXPECT_GT(t.battles, 100u);
    EXPECT_GT(t.areas_changed, 0u);
  }
}

}  // namespace
}  // namespace velmora
