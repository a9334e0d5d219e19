// Small worlds for the world and movement tests: a Generico with the member records and the
// map cells laid out, and helpers to build an area, to walk and to read what a cell shows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "party/roster.h"
#include "shell/generico.h"
#include "shell/startup.h"
#include "world/areas.h"
#include "world/movement.h"
#include "world/view.h"

namespace velmora::testing {

struct World {
  World() : g(Host{640, 480, ".", 1, {}}) {
    Inicializar_PCs(g);
    Posicionar_Ladrilhos(g);
  }
  GameState& s() { return g.state(); }
  int16_t& At(int layer, int column, int row) { return g.state().Cell(layer, row, column); }
  MemberRecord& Member(int k) { return g.state().Party[static_cast<size_t>(k)]; }
  int Column(int k) { return Member(k)[MemberRecord::Column]; }
  int Row(int k) { return Member(k)[MemberRecord::Row]; }

  // Builds area `area` with the party on (column, row) facing `facing`, and draws it, as an
  // area change does.
  void Enter(int area, int column, int row, int facing) {
    s().AreaNo = static_cast<int16_t>(area);
    for (auto& m : s().Party) {
      m[MemberRecord::Column] = column;
      m[MemberRecord::Row] = row;
      m[MemberRecord::Facing] = facing;
    }
    Numerar_Coordenadas(g);
    Reladrilhar(g);
    RedrawAll(g);
  }
  // What map cell (x, y) shows, as "L2:9+L1.15:1".
  std::string Shows(int x, int y) { return g.screen().ImgPC(Lugar(x, y)).picture.Describe(); }

  // One walking request carried out by the tick, as an arrow key makes it (Lado: 0 down,
  // 1 up, 2 left, 3 right).
  // Whatever script the last step started is taken as run.
  void Walk(int lado) {
    s().AtualDNA = 0;
    s().AtualBase = 0;
    s().Movendo = 1;
    s().Lado = static_cast<int16_t>(lado);
    g.Tick();
  }
  // The step script of a door cell, when the last step started it.
  void RunDoor() {
    ASSERT_EQ(s().AtualDNA, kTriggerScript);
    Mover_Grupo(g, 10);
    s().AtualDNA = 0;
    s().AtualBase = 0;
  }

  // Runs the area change `mode` as a script step with operands would (modes 1 and 3).
  void Step(std::initializer_list<int16_t> elements, int mode) {
    script.assign(elements);
    s().ScriptData[100] = script.data();
    s().ScriptLength[100] = static_cast<int16_t>(script.size());
    s().AtualDNA = 100;
    s().AtualBase = 0;
    Mover_Grupo(g, mode);
  }
  // Every map cell as it shows now.
  std::vector<std::string> Screenful() {
    std::vector<std::string> v;
    for (int i = 0; i < kMapCells; ++i) v.push_back(g.screen().ImgPC(i).picture.Describe());
    return v;
  }
  // The same cells as a full redraw from the world would show them.
  std::vector<std::string> Redrawn() {
    Reladrilhar(g);
    RedrawAll(g);
    return Screenful();
  }
  // Whether every map cell shows what a full redraw from the world shows. The screen is read
  // first: the redraw replaces what it showed.
  ::testing::AssertionResult ShowsAsRedrawn() {
    const std::vector<std::string> shown = Screenful();
    const std::vector<std::string> redrawn = Redrawn();
    if (shown == redrawn) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    for (int i = 0; i < kMapCells; ++i)
      if (shown[static_cast<size_t>(i)] != redrawn[static_cast<size_t>(i)])
        failure << "cell (" << i % 15 << ", " << i / 15 << ") shows \"" << shown[static_cast<size_t>(i)]
                << "\", a redraw \"" << redrawn[static_cast<size_t>(i)] << "\"; ";
    return failure;
  }

  Generico g;
  std::vector<int16_t> script;
};

inline constexpr int kDown = 0, kUp = 1, kLeft = 2, kRight = 3;  // walking requests

}  // namespace velmora::testing
