// The monkey of the soak test and of the long-run measure: seeded random keys, the game's own
// and others, pressed a few ticks apart, with a mix that leans towards progress (a walking
// direction held for a while on the map, Ctrl most of the time in a script, the highlighted NO
// on the exit question), and the scenes a run starts from: the startup screen, a party of four
// on the open world's encounter ground, or a battle against one encounter group.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "battle/monsters.h"
#include "party/status_panel.h"
#include "party/text_table.h"
#include "script/interpreter.h"
#include "script/opcodes.h"
#include "shell/generico.h"
#include "world/areas.h"

namespace velmora::soak {

inline constexpr int kExitQuestion = 14;  // the script that asks whether to end the program
inline constexpr int kOpenWorld = 1;
inline constexpr int kEncounterGround = 4;  // encounter terrain: its BattleStart step at element 7
inline constexpr int kEncounterBattleStart = 7;
inline constexpr int kBusiestGroup = 37;  // twelve foes

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : rng_(seed) {}

  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }

  // Ticks to run before the next key.
  int Pause() { return 1 + static_cast<int>(Below(6)); }

  // The next key for the state the game is in.
  int Key(const GameState& s) {
    const bool script = s.AtualDNA != 0;
    const bool exit_question = s.AtualDNA == kExitQuestion;
    // Percentages of arrows, Ctrl and Space; the rest are other codes.
    const uint32_t arrows = exit_question ? 3 : script ? 35 : 88;
    const uint32_t ctrl = exit_question ? 90 : script ? 55 : 7;
    const uint32_t space = script ? 1 : 2;
    const uint32_t k = Below(100);
    if (k < arrows) {
      if (script || repeat_ == 0) {
        held_ = kArrows[Below(kArrows.size())];
        repeat_ = static_cast<int>(Below(40));
      } else {
        --repeat_;
      }
      return held_;
    }
    if (k < arrows + ctrl) return keys::kCtrl;
    if (k < arrows + ctrl + space) return keys::kSpace;
    return static_cast<int>(Below(320)) - 10;  // any code, the game's by chance, a few out of range
  }

 private:
  static constexpr std::array<int, 8> kArrows = {keys::kLeft, keys::kUp,   keys::kRight, keys::kDown,
                                                 keys::kPad4, keys::kPad8, keys::kPad6,  keys::kPad2};
  std::mt19937_64 rng_;
  int held_ = keys::kDown;
  int repeat_ = 0;
};

enum class Scene { Startup, OpenWorld, Battle };
inline const char* SceneName(Scene s) {
  return s == Scene::Startup ? "startup" : s == Scene::OpenWorld ? "open world" : "battle";
}

// From the started game to a quest in progress with no script running: the language and NEW
// QUEST by Ctrl, the opening speech read. False if the game did not get there.
inline bool BeginQuest(Generico& g, bool english) {
  GameState& s = g.state();
  for (int i = 0; i < 20000 && !(s.StatusPanelOn == 1 && s.AtualDNA == 0); ++i) {
    if (i == 3 && english) g.KeyDown(keys::kDown);  // ENGLISH is the option below PORTUGUÊS
    if (i % 8 == 7) g.KeyDown(keys::kCtrl);
    g.Tick();
  }
  return s.StatusPanelOn == 1 && s.AtualDNA == 0 && !g.quit();
}

// Members 1..3 join the leader: each of a random class and level, its life and mana full after
// the next status refresh.
inline void JoinParty(Generico& g, Monkey& m) {
  GameState& s = g.state();
  for (int k = 1; k < 4; ++k) {
    MemberRecord r;
    const int cls = 1 + static_cast<int>(m.Below(4));
    const int level = 1 + static_cast<int>(m.Below(30));
    r[MemberRecord::NameText] = k + 1;
    r[MemberRecord::Class] = cls;
    r[MemberRecord::SpriteSet] = s.ClassStats[static_cast<size_t>(cls)].SpriteSet;
    r[MemberRecord::Level] = level;
    r[MemberRecord::Experience] = level > 1 ? 10 * level * (level - 1) : 0;
    r[MemberRecord::Life] = 1;
    r[MemberRecord::Column] = s.Party[0][MemberRecord::Column];
    r[MemberRecord::Row] = s.Party[0][MemberRecord::Row];
    r[MemberRecord::Facing] = s.Party[0][MemberRecord::Facing];
    s.Party[static_cast<size_t>(k)] = r;
  }
  Planilha(g);
  for (MemberRecord& r : s.Party) {
    if (!r.Present()) continue;
    r[MemberRecord::Life] = r[MemberRecord::MaxLife];
    r[MemberRecord::Mana] = r[MemberRecord::MaxMana];
  }
}

// The party moves to a random walkable cell of the open world's encounter ground, the area
// built and drawn as an area change draws it.
inline void ToOpenWorld(Generico& g, Monkey& m) {
  GameState& s = g.state();
  s.AreaNo = kOpenWorld;
  Numerar_Coordenadas(g);
  int column = s.Party[0][MemberRecord::Column], row = s.Party[0][MemberRecord::Row];
  for (int tries = 0; tries < 100000; ++tries) {
    const int c = static_cast<int>(m.Below(static_cast<uint32_t>(s.MaximoX) + 1));
    const int r = static_cast<int>(m.Below(static_cast<uint32_t>(s.MaximoY) + 1));
    const int step = s.Cell(StepScript, r, c);
    if (s.Cell(Blocking, r, c) == 0 && step > 0 && s.Script(step, 0) == op::EncounterCheck) {
      column = c;
      row = r;
      break;
    }
  }
  for (MemberRecord& r : s.Party) {
    r[MemberRecord::Column] = column;
    r[MemberRecord::Row] = row;
  }
  s.TravelMode = 0;
  Mover_Grupo(g, 5);
}

// A battle against `group`, started by the battle start of an encounter ground's script, as if
// its encounter check had drawn the group; after the battle the script redraws the map.
inline void StartBattle(Generico& g, int group) {
  GameState& s = g.state();
  s.AtualBando = static_cast<int16_t>(group);
  s.AtualDNA = kEncounterGround;
  s.AtualBase = kEncounterBattleStart;
  Ativar_DNAs(g);
}

// Brings a started game to `scene`. False if the quest could not be begun.
inline bool SetUpScene(Generico& g, Scene scene, Monkey& m) {
  if (scene == Scene::Startup) return true;
  if (!BeginQuest(g, m.Below(2) == 0)) return false;
  JoinParty(g, m);
  ToOpenWorld(g, m);
  if (scene == Scene::Battle)
    StartBattle(g, m.Below(4) == 0 ? kBusiestGroup : static_cast<int>(m.Below(kEncounterGroups)));
  return true;
}

}  // namespace velmora::soak
