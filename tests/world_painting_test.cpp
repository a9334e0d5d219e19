// The painting operations of the world grid, cell by cell.
#include <gtest/gtest.h>

#include <functional>

#include "shell/game_state.h"
#include "world/paint_table.h"
#include "world/painting.h"

namespace velmora {
namespace {

using Layers = std::array<int16_t, kWorldLayers>;

// Tests name a cell column first, but Cell takes the layer, then the row, then the column, so the
// swap is made here and in SetCell.
Layers CellAt(const GameState& s, int c, int r) {
  Layers l{};
  for (int i = 0; i < kWorldLayers; ++i) l[static_cast<size_t>(i)] = s.Cell(i, r, c);
  return l;
}
void SetCell(GameState& s, int c, int r, const Layers& l) {
  for (int i = 0; i < kWorldLayers; ++i) s.Cell(i, r, c) = l[static_cast<size_t>(i)];
}

// Layers in order: frame, blocking, kind, action, sprites, ground, step, param1..param4.
constexpr Layers kWater{0, 2, 0, 0, 0, 10, 39, 0, 0, 0, 0};
// Blocking is 1 here and 2 on water. The clear cases depend on that difference: clearing objects
// turns 1 into 0 and leaves 2.
constexpr Layers kPerson{1, 1, 1, 35, 7, 9, 0, 241, 5, 0, 0};
constexpr Layers kDoor{0, 0, 0, 0, 0, 9, 32, 1, 40, 40, 0};

struct Case {
  const char* name;
  Layers before;
  std::function<void(GameState&)> paint;  // acts on cell (10, 20)
  Layers after;
};

TEST(Painting, EveryRowOfTheTableHasItsPaintingFunction) {
  for (const PaintInfo& row : kPaintInfo) EXPECT_NE(row.paint, nullptr) << row.name;
}

// Each expected cell lists all the layers, so a write to a layer that should be kept also fails.
// Limpar_Mapa with 1 empties the action script along with ground and step: 35, 9 and 0 become 0,
// while frame, blocking and parameters stay.
TEST(Painting, EachOperationWritesItsLayersAndKeepsTheOthers) {
  const Case cases[] = {
      {"fill of a single cell",
       kPerson,
       [](GameState& s) {
         // Column range, row range, then step script 36, ground 25 and blocking 0.
         Numerar_Rapido_Coordenadas(s, {10, 10, 20, 20, 36, 25, 0});
       },
       {1, 0, 1, 35, 7, 25, 36, 241, 5, 0, 0}},
      {"fill with a reversed range paints nothing", kPerson,
       [](GameState& s) {
         Numerar_Rapido_Coordenadas(s, {10, 9, 20, 20, 36, 25, 0});
       },
       kPerson},
      {"clear objects keeps water", kWater, [](GameState& s) { Limpar_Mapa(s, 0); }, kWater},
      {"clear objects removes a person and its blocking",
       kPerson,
       [](GameState& s) { Limpar_Mapa(s, 0); },
       {0, 0, 0, 0, 0, 9, 0, 241, 5, 0, 0}},
      {"clear ground keeps the object",
       kPerson,
       [](GameState& s) { Limpar_Mapa(s, 1); },
       {1, 1, 1, 0, 7, 0, 0, 241, 5, 0, 0}},
      {"object over a door keeps the four parameters",
       kDoor,
       [](GameState& s) {
         // The door's step script 32 is replaced by 0, but its destination 1, 40, 40, 0 remains in
         // the parameters.
         Numerar_Rapido_Coordenadas2(s, {10, 20, 3, 1, 2, 44, 0, 0});
       },
       {3, 1, 2, 44, 0, 9, 0, 1, 40, 40, 0}},
      {"closed chest",
       kDoor,
       [](GameState& s) {
         // The last operand is the flag's index. While Flags[1] is 0 the chest has frame 1 and its
         // own script, 16.
         Bau(s, {10, 20, 16, 1});
       },
       {1, 1, 2, 16, 0, 9, 32, 1, 40, 40, 0}},
      {"opened chest shows open with the empty-trunk script",
       kDoor,
       [](GameState& s) {
         s.Flags[1] = 1;
         Bau(s, {10, 20, 16, 1});
       },
       {2, 1, 2, 15, 0, 9, 32, 1, 40, 40, 0}},
      {"flag object before its flag",
       kWater,
       [](GameState& s) {
         // Scripts 120 and 121 are for before and after flag 27; the flag's index is also stored
         // in param1.
         Objeto(s, {10, 20, 43, 120, 121, 27});
       },
       {43, 1, 2, 120, 0, 10, 39, 27, 0, 0, 0}},
      {"flag object once its flag is set",
       kWater,
       [](GameState& s) {
         s.Flags[27] = 1;
         Objeto(s, {10, 20, 43, 120, 121, 27});
       },
       {43, 1, 2, 121, 0, 10, 39, 27, 0, 0, 0}},
      {"talker with sprite set 0 is a fixed object",
       kWater,
       [](GameState& s) {
         // The action script becomes 35 for talkers, and the operands 69 and 0 go to param1 and
         // param2.
         Falante(s, {10, 20, 7, 0, 69, 0});
       },
       {7, 1, 2, 35, 0, 10, 39, 69, 0, 0, 0}},
      {"talker with a sprite set is a person",
       kWater,
       [](GameState& s) {
         Falante(s, {10, 20, 1, 14, 78, 79});
       },
       {1, 1, 1, 35, 14, 10, 39, 78, 79, 0, 0}},
      {"talker with a negative sprite set leaves the kind",
       kPerson,
       [](GameState& s) {
         Falante(s, {10, 20, 3, -1, 36, 0});
       },
       {3, 1, 1, 35, -1, 9, 0, 36, 0, 0, 0}},
      {"invisible step trigger",
       kPerson,
       [](GameState& s) {
         // Frame 0 gives kind 0, and the last four operands fill param1 to param4. The sprite set
         // 7 is left behind.
         Transporte(s, {10, 20, 0, 4, 100, 53, 3});
       },
       {0, 0, 0, 0, 7, 9, 32, 4, 100, 53, 3}},
      {"visible step trigger",
       kWater,
       [](GameState& s) {
         // Water's blocking 2 becomes 0, so the trigger's cell can be stepped on.
         Transporte(s, {10, 20, 13, 4, 100, 53, 3});
       },
       {13, 0, 2, 0, 0, 10, 32, 4, 100, 53, 3}},
      {"step trigger with a negative frame leaves the kind",
       kPerson,
       [](GameState& s) {
         Transporte(s, {10, 20, -1, 4, 100, 53, 3});
       },
       {-1, 0, 1, 0, 7, 9, 32, 4, 100, 53, 3}},
      {"object rectangle",
       kWater,
       [](GameState& s) {
         Numerar_Rapido_Coordenadas3(s, {9, 11, 19, 20, 2, 1, 2, 15, 0, 0});
       },
       {2, 1, 2, 15, 0, 10, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // A fresh state for each case keeps a flag set by one from changing the next.
    auto s = std::make_unique<GameState>();
    s->MaximoX = 199;
    s->MaximoY = 198;
    SetCell(*s, 10, 20, c.before);
    // The neighbour starts out the same, so a fill that spills over shows up as a change.
    SetCell(*s, 11, 20, c.before);
    c.paint(*s);
    EXPECT_EQ(CellAt(*s, 10, 20), c.after) << c.name;
    // The neighbours are checked only for the case whose name has these words; renaming it would
    // silently drop the check.
    if (std::string(c.name).find("single cell") != std::string::npos) {
      EXPECT_EQ(CellAt(*s, 11, 20), c.before) << c.name;
      EXPECT_EQ(CellAt(*s, 10, 21), Layers{}) << c.name;
    }
  }
}

TEST(Painting, ClearStaysWithinTheAreaBounds) {
  auto s = std::make_unique<GameState>();
  s->MaximoX = 125;
  s->MaximoY = 110;
  // The bounds are inclusive: column 125, row 110 is cleared, and column 126 is already outside.
  SetCell(*s, 125, 110, kPerson);
  SetCell(*s, 126, 10, kPerson);
  Limpar_Mapa(*s, 0);
  EXPECT_EQ(s->Cell(ObjectKind, 110, 125), 0);
  EXPECT_EQ(CellAt(*s, 126, 10), kPerson);
}

TEST(Painting, BossBlocksTwoByTwoAndAnswersFromItsCellAndTheOneBelow) {
  auto s = std::make_unique<GameState>();
  // The patch of floor is larger than the boss, so the untouched column 104 and row 101 can be
  // checked too.
  for (int c = 101; c <= 104; ++c)
    for (int r = 98; r <= 101; ++r) SetCell(*s, c, r, {0, 0, 0, 0, 0, 25, 38, 0, 0, 0, 0});
  Lider(*s, {102, 99, 1, 90});
  EXPECT_EQ(CellAt(*s, 102, 99), (Layers{1, 1, 3, 90, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CellAt(*s, 102, 100), (Layers{0, 1, 0, 90, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CellAt(*s, 103, 99), (Layers{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CellAt(*s, 103, 100), (Layers{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CellAt(*s, 104, 99), (Layers{0, 0, 0, 0, 0, 25, 38, 0, 0, 0, 0}));
  EXPECT_EQ(CellAt(*s, 102, 101), (Layers{0, 0, 0, 0, 0, 25, 38, 0, 0, 0, 0}));
}

TEST(Painting, CellsOutsideTheGridAreNeverWritten) {
  auto s = std::make_unique<GameState>();
  // Only columns 198 to 199 and rows 197 to 198 of this range exist. No area bounds are set here,
  // so the limit tested is the grid's own.
  Numerar_Rapido_Coordenadas(*s, {198, 205, 197, 203, 1, 9, 1});
  Numerar_Rapido_Coordenadas2(*s, {200, 0, 1, 1, 1, 1, 1, 1});
  // Three of the boss's four cells fall outside the grid; the one at its corner must still be
  // written.
  Lider(*s, {199, 198, 1, 90});
  EXPECT_EQ(s->Cell(Ground, 198, 199), 0);  // the boss's fill put ground 0 there
  EXPECT_EQ(s->Cell(ObjectKind, 198, 199), 3);
  // The boss extends right and down from its cell, so the row above keeps the first fill's ground
  // 9.
  EXPECT_EQ(s->Cell(Ground, 197, 199), 9);
}

}  // namespace
}  // namespace velmora
