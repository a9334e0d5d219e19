// Headless speed: virtual milliseconds played per wall millisecond over a scripted session
// (bench/session.txt: the title, a new quest, shopping, walking, two battles; or the file named
// by VELMORA_BENCH_SESSION, such as a whole playthrough), each command carried out through
// the automation protocol as `velmora --headless` carries it out. For reference, in the same
// run: the same span of virtual time idling on the title screen, the fastest the clock can go.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "headless/protocol.h"

namespace velmora {
namespace {

std::vector<std::string> SessionCommands() {
  const char* named = std::getenv("VELMORA_BENCH_SESSION");
  std::ifstream in(named && *named ? std::string(named) : std::string(VELMORA_SOURCE_DIR) + "/bench/session.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

headless::Options SessionOptions() {
  headless::Options o;
  o.seed = 1;
  o.save_dir = "/nonexistent/velmora-bench";  // the session saves nothing
  return o;
}

// The session's virtual length, measured once.
uint64_t SessionLength(const std::vector<std::string>& commands) {
  headless::Session session(SessionOptions());
  for (const std::string& c : commands) session.Handle(c);
  return session.now_ms();
}

void BM_HeadlessSession(benchmark::State& st) {
  const std::vector<std::string> commands = SessionCommands();
  if (commands.empty()) return st.SkipWithError("no session commands");
  uint64_t virtual_ms = 0, ticks = 0;
  bool ended_early = false;
  for (auto _ : st) {
    headless::Session session(SessionOptions());
    for (const std::string& c : commands) benchmark::DoNotOptimize(session.Handle(c));
    virtual_ms += session.now_ms();
    ticks += session.game().ticks();
    ended_early = ended_early || session.game().quit();
  }
  if (ended_early) st.SkipWithError("the game ended before the session did");
  // Counted per wall second, so divided by 1000: virtual ms per wall ms.
  st.counters["virtual_ms_per_wall_ms"] = benchmark::Counter(static_cast<double>(virtual_ms) / 1000.0,
                                                             benchmark::Counter::kIsRate);
  st.counters["virtual_ms"] = static_cast<double>(virtual_ms) / static_cast<double>(st.iterations());
  st.counters["ticks"] = static_cast<double>(ticks) / static_cast<double>(st.iterations());
}

void BM_HeadlessTitleIdle(benchmark::State& st) {
  const std::vector<std::string> commands = SessionCommands();
  const uint64_t length = SessionLength(commands);
  uint64_t virtual_ms = 0;
  for (auto _ : st) {
    headless::Session session(SessionOptions());
    session.Handle("until wait 5000");  // the language question, where the opening waits
    session.Advance(static_cast<int64_t>(length - session.now_ms()));
    virtual_ms += session.now_ms();
  }
  st.counters["virtual_ms_per_wall_ms"] = benchmark::Counter(static_cast<double>(virtual_ms) / 1000.0,
                                                             benchmark::Counter::kIsRate);
}

BENCHMARK(BM_HeadlessSession)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HeadlessTitleIdle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velmora
