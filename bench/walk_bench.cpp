// Walking steps: what one step costs in time and in compositions of map cells. A step shifts
// the pictures of the map cells and composes only the strip that comes into view and the
// party, never all 165 cells.
#include <benchmark/benchmark.h>

#include <memory>

#include "party/roster.h"
#include "screen/compose.h"
#include "shell/generico.h"
#include "shell/startup.h"
#include "world/areas.h"
#include "world/pictures.h"
#include "world/view.h"

namespace velmora {
namespace {

// The party of four in area `area` at (column, row), drawn.
std::unique_ptr<Generico> Party(int area, int column, int row, int travel) {
  auto g = std::make_unique<Generico>(Host{});
  Inicializar_PCs(*g);
  Posicionar_Ladrilhos(*g);
  Numerar_Figuras(*g);
  GameState& s = g->state();
  for (int k = 0; k < 4; ++k) {
    MemberRecord& m = s.Party[static_cast<size_t>(k)];
    m[MemberRecord::SpriteSet] = 15 - k;
    m[MemberRecord::Column] = column;
    m[MemberRecord::Row] = row;
  }
  s.AreaNo = static_cast<int16_t>(area);
  s.TravelMode = static_cast<int16_t>(travel);
  Numerar_Coordenadas(*g);
  Reladrilhar(*g);
  RedrawAll(*g);
  return g;
}

// Steps back and forth along a free stretch: `lado` one way, then the other.
void Walk(benchmark::State& state, int area, int column, int row, int travel, int lado, int back,
          int length) {
  auto g = Party(area, column, row, travel);
  GameState& s = g->state();
  const uint64_t composed = ViewCompositionCount();
  const uint64_t redrawn = ViewCellsRedrawn();
  const uint64_t made = CompositionsMade();
  int64_t steps = 0;
  int n = 0;
  for (auto _ : state) {
    s.AtualDNA = 0;
    s.Movendo = 1;
    s.Lado = static_cast<int16_t>((n / length) % 2 == 0 ? lado : back);
    ++n;
    g->Tick();
    // The picture of every changed cell, as the renderer resolves it.
    for (int i = 0; i < kMapCells; ++i)
      benchmark::DoNotOptimize(Resolve(g->pictures(), g->screen().ImgPC(i).picture));
    ++steps;
  }
  state.counters["compositions/step"] =
      benchmark::Counter(static_cast<double>(ViewCompositionCount() - composed) / static_cast<double>(steps));
  state.counters["cells_redrawn/step"] =
      benchmark::Counter(static_cast<double>(ViewCellsRedrawn() - redrawn) / static_cast<double>(steps));
  // Pixels actually composed (the memo's misses), and what a step may compose at most: the
  // strip that comes into view (a row of 15 cells or a column of 11) and the four members.
  state.counters["pictures_composed/step"] =
      benchmark::Counter(static_cast<double>(CompositionsMade() - made) / static_cast<double>(steps));
  state.counters["strip_plus_four"] = (lado == 0 || lado == 1 ? kViewColumns : kViewRows) + 4;
}

// On foot down the village street and back (rows 56..98 of column 100).
void BM_WalkVillageStreet(benchmark::State& state) { Walk(state, 0, 100, 60, 0, 0, 1, 30); }
// By boat along the open world's row 69, across the wrap seam and back.
void BM_SailAcrossTheSeam(benchmark::State& state) { Walk(state, 1, 120, 69, 1, 3, 2, 12); }
// A full redraw, for comparison: what an area change draws.
void BM_RedrawAll(benchmark::State& state) {
  auto g = Party(0, 100, 60, 0);
  const uint64_t composed = ViewCompositionCount();
  const uint64_t redrawn = ViewCellsRedrawn();
  int64_t n = 0;
  for (auto _ : state) {
    Reladrilhar(*g);
    RedrawAll(*g);
    ++n;
  }
  state.counters["compositions/redraw"] =
      benchmark::Counter(static_cast<double>(ViewCompositionCount() - composed) / static_cast<double>(n));
  state.counters["cells_redrawn/redraw"] =
      benchmark::Counter(static_cast<double>(ViewCellsRedrawn() - redrawn) / static_cast<double>(n));
}

BENCHMARK(BM_WalkVillageStreet);
BENCHMARK(BM_SailAcrossTheSeam);
BENCHMARK(BM_RedrawAll);

}  // namespace
}  // namespace velmora
