// The cost of one tick on the title screen, where the game idles longest before a quest: the
// title script stands on its menu's wait and the status panel is off.
#include <benchmark/benchmark.h>

#include "headless/protocol.h"

namespace {

void BM_TickOnTitleScreen(benchmark::State& st) {
  using velmora::headless::Condition;
  velmora::headless::Options options;
  velmora::headless::Session session(options);
  int64_t elapsed = 0;
  session.RunUntil(Condition::Wait, 60000, &elapsed);  // the opening's language question
  session.Handle("key ctrl");                           // Portuguese
  session.Handle("run 5");
  session.RunUntil(Condition::Wait, 60000, &elapsed);  // the title menu
  for (auto _ : st) session.game().Tick();
  st.SetItemsProcessed(static_cast<int64_t>(st.iterations()));
}
BENCHMARK(BM_TickOnTitleScreen);

}  // namespace
