// The long run: an hour of simulated play drawn by the real renderer, sampling the resident
// memory and the renderer's textures every virtual minute.
#pragma once

namespace velmora::bench {

// velmora_render_bench --long-run [MINUTES]: prints one line per virtual minute and a verdict;
// returns 0 when memory and textures stayed flat, 1 when they grew.
int LongRun(int argc, char** argv);

}  // namespace velmora::bench
