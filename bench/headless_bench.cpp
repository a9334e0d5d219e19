// Headless speed: virtual milliseconds played per wall millisecond over a scripted session,
// every command carried out through the automation protocol as `velmora --headless` carries it
// out. The session is bench/session.txt (the title, a new quest, shopping, walking, two
// battles) or the file named by VELMORA_BENCH_SESSION, such as the transcript of the whole
// playthrough (VELMORA_PLAYTHROUGH_TRANSCRIPT, tests/playthrough/client.h). Lines beginning
// with # are notes, except "#! seed N", which starts a new run of the program with seed N (the
// playthrough ends one run and opens its saved quest in the next); without one the session is
// one run with seed 1. For reference, in the same run: the same span of virtual time idling on
// the opening's language question, the fastest the clock can go.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless/protocol.h"

namespace velmora {
namespace {

struct Run {
  uint64_t seed = 1;
  std::vector<std::string> commands;
};

std::vector<Run> SessionRuns() {
  const char* named = std::getenv("VELMORA_BENCH_SESSION");
  std::ifstream in(named && *named ? std::string(named)
                                   : std::string(VELMORA_SOURCE_DIR) + "/bench/session.txt");
  std::vector<Run> runs;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#! seed ", 0) == 0) {
      runs.push_back(Run{std::strtoull(line.c_str() + 8, nullptr, 10), {}});
    } else if (!line.empty() && line[0] != '#') {
      if (runs.empty()) runs.emplace_back();
      runs.back().commands.push_back(line);
    }
  }
  return runs;
}

// A save directory of its own, emptied before each playing of the session (a later run may
// open what an earlier one saved).
class SaveDirectory {
 public:
  SaveDirectory() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmora_bench_XXXXXX").string();
    if (mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~SaveDirectory() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  const std::string& Empty() {
    for (const auto& e : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(e.path());
    return path_;
  }
  bool ok() const { return !path_.empty(); }

 private:
  std::string path_;
};

headless::Options Options(uint64_t seed, const std::string& dir) {
  headless::Options o;
  o.seed = seed;
  o.save_dir = dir;
  return o;
}

struct Played {
  uint64_t virtual_ms = 0, ticks = 0, commands = 0;
};

Played Play(const std::vector<Run>& runs, SaveDirectory& dir) {
  Played p;
  const std::string& d = dir.Empty();
  for (const Run& run : runs) {
    headless::Session session(Options(run.seed, d));
    // As Serve answers: from the session's kept buffer.
    for (const std::string& c : run.commands) benchmark::DoNotOptimize(session.Respond(c).data());
    p.virtual_ms += session.now_ms();
    p.ticks += session.game().ticks();
    p.commands += run.commands.size();
  }
  return p;
}

void BM_HeadlessSession(benchmark::State& st) {
  const std::vector<Run> runs = SessionRuns();
  SaveDirectory dir;
  if (runs.empty() || !dir.ok()) return st.SkipWithError("no session commands, or no save directory");
  Played total;
  for (auto _ : st) {
    const Played p = Play(runs, dir);
    total.virtual_ms += p.virtual_ms;
    total.ticks += p.ticks;
    total.commands = p.commands;
  }
  // Counted per wall second, so divided by 1000: virtual ms per wall ms.
  st.counters["virtual_ms_per_wall_ms"] =
      benchmark::Counter(static_cast<double>(total.virtual_ms) / 1000.0, benchmark::Counter::kIsRate);
  st.counters["virtual_ms"] = static_cast<double>(total.virtual_ms) / static_cast<double>(st.iterations());
  st.counters["ticks"] = static_cast<double>(total.ticks) / static_cast<double>(st.iterations());
  st.counters["commands"] = static_cast<double>(total.commands);
  st.counters["runs"] = static_cast<double>(runs.size());
}

void BM_HeadlessOpeningIdle(benchmark::State& st) {
  const std::vector<Run> runs = SessionRuns();
  SaveDirectory dir;
  if (runs.empty() || !dir.ok()) return st.SkipWithError("no session commands, or no save directory");
  const uint64_t length = Play(runs, dir).virtual_ms;
  uint64_t virtual_ms = 0;
  for (auto _ : st) {
    headless::Session session(Options(1, dir.Empty()));
    session.Handle("until wait 5000");  // the language question, where the opening waits
    session.Advance(static_cast<int64_t>(length - session.now_ms()));
    virtual_ms += session.now_ms();
  }
  st.counters["virtual_ms_per_wall_ms"] =
      benchmark::Counter(static_cast<double>(virtual_ms) / 1000.0, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_HeadlessSession)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HeadlessOpeningIdle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velmora
