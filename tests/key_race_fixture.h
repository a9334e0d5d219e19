// The running script's position, checked after every tick, and a quest begun in the village
// hall with the leader beside the three kinds of cell where a walk and a script can meet: a
// person, a chest, the stairs.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "script_position.h"
#include "shell/generico.h"
#include "soak_monkey.h"
#include "world/areas.h"
#include "world/movement.h"

namespace velmora::testing {

struct Cell {
  int column, row;
  bool operator==(const Cell&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Cell& c) {
  return o << "(" << c.column << ", " << c.row << ")";
}

struct Spot {
  const char* name;
  Cell at;
  int facing;  // towards the cell whose action script Ctrl starts
  int arrow;   // the key that walks from `at`
  Cell walked_to;
  int step_script;    // of `walked_to`
  int action_script;  // of the faced cell (0: none)
  int chest_gold;     // a chest: what it gives; else 0
  int area_after_walk;
};

// In the village hall at the start of a quest.
inline constexpr Spot kSpots[] = {
    {"facing ELDEN", {100, 50}, 3, keys::kDown, {100, 51}, 0, 3, 0, 0},
    {"facing the hall's chest", {106, 47}, 3, keys::kDown, {106, 48}, 0, 16, 100, 0},
    {"beside the stairs", {95, 46}, 2, keys::kLeft, {94, 46}, 32, 0, 0, 4},  // down to the altar room
};

// The party on the spot's cell, facing as it says, the hall drawn round it.
inline void StandAt(Generico& g, const Spot& spot) {
  for (MemberRecord& m : g.state().Party) {
    m[MemberRecord::Column] = spot.at.column;
    m[MemberRecord::Row] = spot.at.row;
    m[MemberRecord::Facing] = spot.facing;
  }
  Mover_Grupo(g, 5);
}

inline Cell Leader(const Generico& g) {
  return {g.state().Party[0][MemberRecord::Column], g.state().Party[0][MemberRecord::Row]};
}

// Runs the running script to its end, `tick` moving the game on: every wait passed by Ctrl, a
// menu by its last option (the field menu's CANCEL). False if it does not end.
template <typename TickFn>
bool Finish(Generico& g, TickFn tick) {
  const GameState& s = g.state();
  for (int i = 0; i < 200000; ++i) {
    tick();
    if (s.AtualDNA == 0 && s.Movendo == 0) return true;
    if (!s.ScriptWaits()) continue;
    while (s.Modo == 1 && s.AtualOpcao < s.MaximaOpcao) g.KeyDown(keys::kDown);
    g.KeyDown(keys::kCtrl);
  }
  return false;
}

// An arrow and Space or Ctrl before one tick, in one order, on one spot; and what must follow.
struct RaceCase {
  const Spot& spot;
  int other;  // keys::kSpace or keys::kCtrl
  bool arrow_first;

  std::string Name() const {
    return std::string(spot.name) + (other == keys::kSpace ? " / Space" : " / Ctrl") +
           (arrow_first ? " after the arrow" : " before the arrow");
  }
  // The keys in the order they come.
  std::array<int, 2> Keys() const {
    return arrow_first ? std::array{spot.arrow, other} : std::array{other, spot.arrow};
  }
  // Ctrl facing a cell with no script (the stairs) starts nothing, so the arrow after it walks.
  bool CtrlStarts() const { return other == keys::kCtrl && spot.action_script != 0; }
  bool Walks() const { return arrow_first || (other == keys::kCtrl && !CtrlStarts()); }

  // Before the keys: what the chest in front gives and by which flag it is marked open.
  struct Before {
    int32_t gold;
    int chest_flag;  // -1: no chest
  };
  Before Note(Generico& g) const {
    int flag = -1;
    if (spot.chest_gold > 0) {
      Local_Fala(g);
      flag = g.state().Cell(Param1, g.state().YFala, g.state().XFala);
    }
    return {g.state().Gold, flag};
  }
  // After the first tick: the key taken first won, the other was dropped.
  void ExpectFirstKeyWon(const Generico& g) const {
    const GameState& s = g.state();
    if (Walks()) {
      EXPECT_EQ(Leader(g), spot.walked_to);
      EXPECT_EQ(s.AtualDNA, spot.step_script);
    } else {
      EXPECT_EQ(Leader(g), spot.at) << "the arrow walked although the script came first";
      EXPECT_EQ(s.AtualDNA, other == keys::kSpace ? 1 : spot.action_script);
    }
  }
  // After the scripts have run to their ends: where the party is, and a chest that gave its
  // gold exactly when it was marked open (never marked and left empty).
  void ExpectEnded(const Generico& g, const Before& before) const {
    const GameState& s = g.state();
    EXPECT_EQ(s.AreaNo, Walks() ? spot.area_after_walk : 0);
    if (before.chest_flag < 0) return;
    const bool opened = s.Flags[static_cast<size_t>(before.chest_flag)] == 1;
    EXPECT_EQ(opened, CtrlStarts() && !Walks());
    EXPECT_EQ(s.Gold - before.gold, opened ? spot.chest_gold : 0);
  }
};

inline std::vector<RaceCase> EveryRace() {
  std::vector<RaceCase> cases;
  for (const Spot& spot : kSpots)
    for (int other : {keys::kSpace, keys::kCtrl})
      for (bool arrow_first : {true, false}) cases.push_back({spot, other, arrow_first});
  return cases;
}

// A game of its own on a made-up clock, every tick checked.
struct KeyRace {
  KeyRace() : g(Host{640, 480, "/nonexistent/velmora-test-dir", 1, [this] { return now; }}) {
    g.Inicializar();
  }

  GameState& s() { return g.state(); }
  // A new quest, its opening speech read: the leader in the hall and no script running.
  bool Begin() { return soak::BeginQuest(g, true); }
  void CheckedTick() {
    g.Tick();
    ++now;
    EXPECT_EQ(ScriptPositionBroken(s()), "") << "after tick " << g.ticks();
  }
  bool Finish() {
    return testing::Finish(g, [this] { CheckedTick(); });
  }

  uint64_t now = 0;
  Generico g;
};

}  // namespace velmora::testing
