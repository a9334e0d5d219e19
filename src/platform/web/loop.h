// The game in a page of the browser (scripts/web builds it): the canvas, the loop and the
// quest files in the browser's persistent storage.
#pragma once

#include "platform/platform.h"

namespace velmora::platform::web {

// Runs the game on the page's canvas until its quit step. `options.save_dir` is the directory
// the browser's storage is mounted at; `seed` and `scale` as for the window (scale 0: the
// largest factor that fits the page, followed as the page changes size).
int RunPage(const WindowOptions& options);

}  // namespace velmora::platform::web
