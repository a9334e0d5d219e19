// The platform layer: the SDL2 window, the real-time loop and the renderer.
#pragma once

namespace velmora::platform {}
