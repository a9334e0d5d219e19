// The renderer's figures, in the game's real renderer (bench_screen.h: SDL's software renderer
// without a display, or the window's own renderer with VELMORA_BENCH_WINDOW=1): a steady frame of the busiest
// screen, the battle against the twelve foes of encounter group 37 with the status panel, beside an empty
// clear-and-present frame of the same renderer; and the time from the start of a process to its first frame,
// beside a process that only opens SDL and presents an empty frame. The same binary runs the long run
// (--long-run, long_run.cpp).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "../../tests/soak_monkey.h"
#include "bench_screen.h"
#include "long_run.h"
#include "platform/fonts.h"
#include "platform/renderer.h"

namespace velmora::bench {
namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kMemberTurn = 9;  // the action menu of a member's turn

// A party of four in the battle against group 37, standing on the first member's action menu,
// on a screen of width x height (the play area centred on it).
std::unique_ptr<Generico> BusyBattle(int width, int height) {
  auto g = std::make_unique<Generico>(Host{width, height, "/nonexistent/velmora-bench", 1, {}});
  g->Inicializar();
  soak::Monkey m(1);
  if (!soak::BeginQuest(*g, false)) return nullptr;
  soak::JoinParty(*g, m);
  soak::ToOpenWorld(*g, m);
  soak::StartBattle(*g, soak::kBusiestGroup);
  GameState& s = g->state();
  for (int i = 0; i < 1000 && !(s.AtualDNA == kMemberTurn && s.Script(s.AtualDNA, s.AtualBase) == 0); ++i)
    g->Tick();
  if (s.AtualDNA != kMemberTurn || s.Combatendo != 1) return nullptr;
  return g;
}

int VisibleFoes(const Generico& g) {
  int n = 0;
  for (const FoeRecord& foe : g.state().Foes) n += foe[0] > 0 && foe[1] > 0;
  return n;
}

// The uploads and rasterisations a frame made on average between two readings of the
// renderer's counters; returns the frames drawn between them.
double CountPerFrame(benchmark::State& st, const platform::RenderCounters& before,
                     const platform::RenderCounters& after) {
  const double frames = static_cast<double>(after.frames - before.frames);
  st.counters["uploads/frame"] = static_cast<double>(after.uploads - before.uploads) / frames;
  st.counters["rasterisations/frame"] =
      static_cast<double>(after.rasterisations - before.rasterisations) / frames;
  return frames;
}

// Arguments: the output's width and height. The play area is drawn on it at the factor the
// window uses there (the largest that fits: 1x on 640 x 480, 2x on 1920 x 1080, 3x on
// 2560 x 1440), the game centred on the output divided by that factor.
void BM_SteadyBattleFrame(benchmark::State& st) {
  const int width = static_cast<int>(st.range(0)), height = static_cast<int>(st.range(1));
  const driver::ScreenLayout layout = driver::LayoutFor(width, height);
  auto g = BusyBattle(layout.logical_width, layout.logical_height);
  if (!g) return st.SkipWithError("the battle did not reach the action menu");
  BenchScreen screen(width, height);
  screen.set_placement(driver::PlaceOn(layout));
  screen.Frame(*g);  // the first frame makes the textures
  screen.Frame(*g);
  const platform::RenderCounters before = screen.renderer().counters();
  for (auto _ : st) screen.Frame(*g);
  const platform::RenderCounters& after = screen.renderer().counters();
  const double frames = CountPerFrame(st, before, after);
  st.counters["compositions/frame"] =
      static_cast<double>(after.full_compositions + after.part_compositions - before.full_compositions -
                          before.part_compositions) /
      frames;
  st.counters["composed"] = screen.renderer().composing();
  st.counters["foes"] = VisibleFoes(*g);
  st.counters["textures"] = static_cast<double>(screen.renderer().cached_textures());
  st.counters["scale"] = layout.scale;
  st.SetLabel(screen.renderer_name());
}

// The same battle while something changes on every frame: with the third argument 0 one foe's
// cell flashes (shown and hidden in turn, as a struck foe does), with 1 a number of the status
// panel changes (two values in turn, so their text is made once).
void BM_ChangingBattleFrame(benchmark::State& st) {
  const int width = static_cast<int>(st.range(0)), height = static_cast<int>(st.range(1));
  const bool panel = st.range(2) == 1;
  const driver::ScreenLayout layout = driver::LayoutFor(width, height);
  auto g = BusyBattle(layout.logical_width, layout.logical_height);
  if (!g) return st.SkipWithError("the battle did not reach the action menu");
  Screen& sc = g->screen();
  int id = -1;
  const int from = panel ? Ids::kPalavra : Ids::kImgPC, count = panel ? kPanelLabels : kMapCells;
  for (int k = from; k < from + count && id < 0; ++k) {
    const Element& e = sc.At(k);
    const bool foe = e.kind == ElementKind::Picture && e.picture.count > 1;  // a sprite over the ground
    if (e.visible && (panel ? !e.text.empty() && std::isdigit(static_cast<unsigned char>(e.text[0])) : foe))
      id = k;
  }
  if (id < 0) return st.SkipWithError("nothing to change");
  const std::string text = sc.At(id).text, other = text + "1";
  BenchScreen screen(width, height);
  screen.set_placement(driver::PlaceOn(layout));
  bool flip = false;
  auto change = [&] {
    flip = !flip;
    if (panel) {
      sc.SetText(id, flip ? other : text);
    } else {
      sc.SetVisible(id, !flip);
    }
  };
  for (int k = 0; k < 4; ++k) {  // both looks made
    change();
    screen.Frame(*g);
  }
  const platform::RenderCounters before = screen.renderer().counters();
  for (auto _ : st) {
    change();
    screen.Frame(*g);
  }
  const platform::RenderCounters& after = screen.renderer().counters();
  const double frames = CountPerFrame(st, before, after);
  st.counters["composed pixels/frame"] =
      static_cast<double>(after.composed_pixels - before.composed_pixels) / frames;
  st.counters["composed"] = screen.renderer().composing();
  st.counters["scale"] = layout.scale;
  st.SetLabel(screen.renderer_name());
}

void BM_EmptyFrame(benchmark::State& st) {
  BenchScreen screen(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
  for (auto _ : st) screen.Empty();
  st.SetLabel(screen.renderer_name());
}

// --- start to first frame -------------------------------------------------------------------

// The child: what the window does from the start of the process to its first frame (SDL, the
// fonts, the window and its renderer, the game's startup, the first tick, the first frame), or
// with `empty` only SDL, the window and one empty frame: the minimal SDL program, the
// reference. Without a display both use SDL's dummy driver and software renderer; with
// VELMORA_BENCH_WINDOW=1 the display's driver and the window's renderer. Writes one byte to `fd` once the
// frame is presented.
int FirstFrame(bool empty, int fd) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return 2;
  SDL_Window* window =
      SDL_CreateWindow("VELMORA", 0, 0, kWidth, kHeight, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (!window) return 3;
  // The window's own renderer under a display (VELMORA_BENCH_WINDOW=1), as BenchScreen.
  SDL_Renderer* sdl = WindowMode() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) return 4;
  {
    std::unique_ptr<platform::Fonts> fonts;
    std::unique_ptr<Generico> game;
    std::unique_ptr<platform::Renderer> renderer;
    if (!empty) {
      fonts = std::make_unique<platform::Fonts>();
      if (!fonts->CheckAll()) return 5;
      game = std::make_unique<Generico>(Host{kWidth, kHeight, ".", 0, {}});
      game->Inicializar();
      renderer = std::make_unique<platform::Renderer>(sdl, *fonts);
      renderer->set_composed(false);  // as the window draws its first frame
    }
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderPresent(sdl);
    SDL_ShowWindow(window);
    if (!empty) {
      game->Tick();
      renderer->Draw(game->screen(), game->pictures());
      SDL_RenderPresent(sdl);
    }
    const char done = 1;
    if (write(fd, &done, 1) != 1) return 6;
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Starts this program again as the child above; the time until its byte arrives.
double TimeToFirstFrame(bool empty) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    if (!WindowMode()) setenv("SDL_VIDEODRIVER", "dummy", 1);  // else the display's own driver
    execl("/proc/self/exe", "velmora_render_bench", empty ? "--first-frame-empty" : "--first-frame",
          fd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char byte = 0;
  const bool got = read(fds[0], &byte, 1) == 1;
  const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return got && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void StartToFrame(benchmark::State& st, bool empty) {
  for (auto _ : st) {
    const double seconds = TimeToFirstFrame(empty);
    if (seconds < 0) return st.SkipWithError("the child did not present its frame");
    st.SetIterationTime(seconds);
  }
}
// The game's start, each beside a start of the minimal program (in turn first and second, so
// neither gains from the other's warm caches): the load of a shared machine moves both alike.
// `minimal_ms` is the minimal program's mean, `x_minimal` the game's total over its total.
void BM_StartToFirstFrame(benchmark::State& st) {
  double game = 0, minimal = 0;
  int64_t n = 0;
  for (auto _ : st) {
    const bool minimal_first = (n++ % 2) == 1;
    const double before = minimal_first ? TimeToFirstFrame(true) : 0;
    const double seconds = TimeToFirstFrame(false);
    const double after = minimal_first ? 0 : TimeToFirstFrame(true);
    if (seconds < 0 || before < 0 || after < 0)
      return st.SkipWithError("the child did not present its frame");
    st.SetIterationTime(seconds);
    game += seconds;
    minimal += before + after;
  }
  st.counters["minimal_ms"] = 1e3 * minimal / static_cast<double>(n);
  st.counters["x_minimal"] = minimal > 0 ? game / minimal : 0;
}
void BM_StartToEmptyFrame(benchmark::State& st) { StartToFrame(st, true); }

// The screens whose factors the window really draws at: 1x, 2x and 3x.
void AtTheWindowsFactors(benchmark::internal::Benchmark* b) {
  b->Args({kWidth, kHeight})
      ->Args({1920, 1080})
      ->Args({2560, 1440})
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_SteadyBattleFrame)->Apply(AtTheWindowsFactors);
BENCHMARK(BM_EmptyFrame)->Apply(AtTheWindowsFactors);
void ChangingAtTheWindowsFactors(benchmark::internal::Benchmark* b) {
  for (int what : {0, 1})
    b->Args({kWidth, kHeight, what})->Args({1920, 1080, what})->Args({2560, 1440, what});
  b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_ChangingBattleFrame)->Apply(ChangingAtTheWindowsFactors);
BENCHMARK(BM_StartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartToEmptyFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  using namespace velmora::bench;
  if (argc == 3 &&
      (std::strcmp(argv[1], "--first-frame") == 0 || std::strcmp(argv[1], "--first-frame-empty") == 0))
    return FirstFrame(std::strcmp(argv[1], "--first-frame-empty") == 0, std::atoi(argv[2]));
  if (argc >= 2 && std::strcmp(argv[1], "--long-run") == 0) return LongRun(argc - 2, argv + 2);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
