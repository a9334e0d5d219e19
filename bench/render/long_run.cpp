// The long run. The soak's monkey plays (a game that ends by its quit step is followed by the
// next seed's, from the soak's scenes in turn) on the virtual clock, a tick every interval the
// game asks for; a frame is drawn whenever the screen has changed, at most one per 16 virtual
// ms as on a 60 Hz display. Every virtual minute the resident memory (from /proc/self/statm),
// the renderer's textures and the compositions made so far are written out.
//
// A new game in this process gets new picture lists; the composition memo is emptied between
// games as a new process would start with it empty (within one game it keeps every picture it
// has composed, which the figures show levelling off).
#include "long_run.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "../../tests/soak_monkey.h"
#include "bench_screen.h"
#include "screen/compose.h"

namespace velmora::bench {
namespace {

constexpr uint64_t kMinuteMs = 60'000;
constexpr uint64_t kFrameMs = 16;

uint64_t ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  uint64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

// Bytes the program holds on the heap (glibc's count), apart from what the allocator keeps.
uint64_t HeapInUseKb() { return static_cast<uint64_t>(mallinfo2().uordblks) / 1024; }

struct Sample {
  uint64_t minute, rss_kb, heap_kb, textures, text_kb, compositions, games, ticks, frames;
};

}  // namespace

int LongRun(int argc, char** argv) {
  const uint64_t minutes = argc >= 1 ? std::strtoull(argv[0], nullptr, 10) : 60;
  if (minutes < 6) {
    std::fprintf(stderr, "velmora_render_bench --long-run MINUTES: at least 6 minutes\n");
    return 2;
  }
  BenchScreen screen(640, 480);
  std::vector<Sample> samples;
  uint64_t now = 0, next_sample = kMinuteMs, games = 0, ticks = 0, frames = 0;
  uint64_t seed = 1;
  while (now < minutes * kMinuteMs) {
    uint64_t game_now = 0;
    auto g = std::make_unique<Generico>(
        Host{640, 480, "/nonexistent/velmora-long-run", seed, [&game_now] { return game_now; }});
    g->Inicializar();
    soak::Monkey monkey(seed);
    const auto scene = static_cast<soak::Scene>(seed % 3);
    ++seed;
    if (!soak::SetUpScene(*g, scene, monkey)) continue;
    ++games;
    uint64_t drawn_revision = 0, last_frame = 0;
    while (!g->quit() && now < minutes * kMinuteMs) {
      const int pause = monkey.Pause();
      for (int i = 0; i < pause && !g->quit(); ++i) {
        g->Tick();
        ++ticks;
        const uint64_t step = static_cast<uint64_t>(g->timer_interval());
        now += step;
        game_now += step;
        if (g->screen().Revision() != drawn_revision && now - last_frame >= kFrameMs) {
          screen.Frame(*g);
          drawn_revision = g->screen().Revision();
          last_frame = now;
          ++frames;
        }
        while (now >= next_sample) {
          samples.push_back(Sample{
              next_sample / kMinuteMs, ResidentKb(), HeapInUseKb(), screen.renderer().cached_textures(),
              screen.renderer().cached_text_bytes() / 1024, CompositionsMade(), games, ticks, frames});
          const Sample& s = samples.back();
          std::printf(
              "minute %3llu: resident %6llu KB, heap %6llu KB, textures %5llu (text %5llu KB), compositions "
              "%6llu, "
              "games %4llu, ticks %9llu, frames %7llu\n",
              static_cast<unsigned long long>(s.minute), static_cast<unsigned long long>(s.rss_kb),
              static_cast<unsigned long long>(s.heap_kb), static_cast<unsigned long long>(s.textures),
              static_cast<unsigned long long>(s.text_kb), static_cast<unsigned long long>(s.compositions),
              static_cast<unsigned long long>(s.games), static_cast<unsigned long long>(s.ticks),
              static_cast<unsigned long long>(s.frames));
          std::fflush(stdout);
          next_sample += kMinuteMs;
        }
      }
      if (!g->quit()) g->KeyDown(monkey.Key(g->state()));
    }
    g.reset();
    ForgetComposedPictures();
  }

  // Flat: the memory the program holds does not climb. The heap in use rises with the texture
  // caches and falls when the renderer sweeps them (past 4096 pictures, or 1024 texts or 8 MB
  // of text textures), so its low points are compared: the lowest of the last third of the run
  // no more than 1 MB above the lowest of the middle third. The resident memory (the allocator
  // keeps what it once held) grows by at most a tenth over the last third, and the textures
  // stay within what the caches may keep.
  const size_t third = samples.size() / 3;
  uint64_t low_middle = UINT64_MAX, low_last = UINT64_MAX, heap_most = 0, textures_most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (i >= third && i < 2 * third) low_middle = std::min(low_middle, samples[i].heap_kb);
    if (i >= 2 * third) low_last = std::min(low_last, samples[i].heap_kb);
    heap_most = std::max(heap_most, samples[i].heap_kb);
    textures_most = std::max(textures_most, samples[i].textures);
  }
  const Sample& at = samples[2 * third - 1];
  const uint64_t rss_end = samples.back().rss_kb;
  const bool heap_flat = low_last <= low_middle + 1024;
  const bool rss_flat = rss_end * 10 <= at.rss_kb * 11;
  const bool textures_flat = textures_most <= 4096 + 1024 + Ids::kCount;
  const bool memory_flat = heap_flat && rss_flat;
  std::printf("heap in use: lowest %llu KB in the middle third, %llu KB in the last (highest %llu KB): %s\n",
              static_cast<unsigned long long>(low_middle), static_cast<unsigned long long>(low_last),
              static_cast<unsigned long long>(heap_most), heap_flat ? "flat" : "GROWING");
  std::printf("resident: %llu KB at minute %llu, %llu KB at the end: %s\n",
              static_cast<unsigned long long>(at.rss_kb), static_cast<unsigned long long>(at.minute),
              static_cast<unsigned long long>(rss_end), rss_flat ? "flat" : "GROWING");
  std::printf("textures: at most %llu (the caches keep at most %d): %s\n",
              static_cast<unsigned long long>(textures_most), 4096 + 1024 + Ids::kCount,
              textures_flat ? "flat" : "GROWING");
  return memory_flat && textures_flat ? 0 : 1;
}

}  // namespace velmora::bench
