// The cost of one tick. The figure that matters is a tick of a quest in progress: four members,
// the status panel, one script step. Beside it, measured in the same run: the same tick with
// the panel refreshed on every tick (as it was before the refresh followed what it shows: the
// reference of the tick's budget), the idle map (the panel without a step) and the title
// screen, where the title script stands on its menu's wait and the status panel is off.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "../tests/soak_monkey.h"
#include "headless/protocol.h"
#include "script/opcodes.h"

namespace velmora {
namespace {

using op::Jump;
using op::Say;

// A conversation that never ends, in a script number the table leaves empty: two pages said in
// turn, then back to the first. One step a tick.
constexpr int kEndlessTalk = 250;
constexpr int16_t kEndlessTalkElements[] = {Say, 60, 0, Say, 61, 0, Jump, 0};

// A quest begun from the title by keys, with three members joined to the leader.
std::unique_ptr<Generico> QuestOfFour() {
  auto g = std::make_unique<Generico>(Host{640, 480, "/nonexistent/velmora-bench", 1, {}});
  g->Inicializar();
  soak::Monkey m(1);
  if (!soak::BeginQuest(*g, false)) return nullptr;
  soak::JoinParty(*g, m);
  g->Tick();
  return g;
}

void StartEndlessTalk(Generico& g) {
  GameState& s = g.state();
  s.ScriptData[kEndlessTalk] = kEndlessTalkElements;
  s.ScriptLength[kEndlessTalk] = static_cast<int16_t>(std::size(kEndlessTalkElements));
  s.AtualDNA = kEndlessTalk;
  s.AtualBase = 0;
}

// The 50th and 99th percentile of single ticks, as counters (in nanoseconds).
void TickPercentiles(benchmark::State& st, Generico& g, int samples = 20000) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> ns(static_cast<size_t>(samples));
  for (double& v : ns) {
    const auto t0 = Clock::now();
    g.Tick();
    v = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
  }
  std::sort(ns.begin(), ns.end());
  st.counters["p50_ns"] = ns[ns.size() / 2];
  st.counters["p99_ns"] = ns[ns.size() * 99 / 100];
}

// Argument: 1 to refresh the panel on every tick.
void BM_TickQuestInProgress(benchmark::State& st) {
  auto g = QuestOfFour();
  if (!g) return st.SkipWithError("the quest did not begin");
  g->panel_shown().every_tick = st.range(0) == 1;
  StartEndlessTalk(*g);
  for (auto _ : st) g->Tick();
  TickPercentiles(st, *g);
  if (g->state().AtualDNA != kEndlessTalk) st.SkipWithError("the talk ended");
}

void BM_TickIdleMap(benchmark::State& st) {
  auto g = QuestOfFour();
  if (!g) return st.SkipWithError("the quest did not begin");
  for (auto _ : st) g->Tick();
  TickPercentiles(st, *g);
}

void BM_TickOnTitleScreen(benchmark::State& st) {
  using velmora::headless::Condition;
  velmora::headless::Options options;
  velmora::headless::Session session(options);
  int64_t elapsed = 0;
  session.RunUntil(Condition::Wait, 60000, &elapsed);  // the opening's language question
  session.Handle("key ctrl");                          // Portuguese
  session.Handle("run 5");
  session.RunUntil(Condition::Wait, 60000, &elapsed);  // the title menu
  for (auto _ : st) session.game().Tick();
  st.SetItemsProcessed(static_cast<int64_t>(st.iterations()));
}

BENCHMARK(BM_TickQuestInProgress)->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true)->MinTime(0.1);
BENCHMARK(BM_TickIdleMap)->Repetitions(9)->ReportAggregatesOnly(true)->MinTime(0.1);
BENCHMARK(BM_TickOnTitleScreen)->Repetitions(9)->ReportAggregatesOnly(true)->MinTime(0.1);

}  // namespace
}  // namespace velmora
