// How the 640 x 480 play area lands on a physical screen: the whole scale factor, the logical
// screen the game centres on, and the mapping of the game's window pixels to physical pixels.
// Plain arithmetic with no SDL: the headless driver uses it too.
//
// The game always works in logical pixels: its screen size (Host::screen_width/height) is the
// physical size divided by the factor, so `Centralizar` centres the play area exactly as on a
// screen of that size and every element keeps its place. Only the drawing multiplies.
#pragma once

#include <algorithm>
#include <cmath>

namespace velmora::driver {

inline constexpr int kPlayWidth = 640, kPlayHeight = 480;
inline constexpr int kMaxScale = 16;

// The largest whole factor at which the play area fits a w x h screen; 1 when even 1x does not.
inline int FitScale(int w, int h) {
  const int s = std::min(w / kPlayWidth, h / kPlayHeight);
  return std::clamp(s, 1, kMaxScale);
}

struct ScreenLayout {
  int physical_width = kPlayWidth, physical_height = kPlayHeight;  // the output, in pixels
  int scale = 1;                                                   // whole factor, 1..kMaxScale
  int logical_width = kPlayWidth, logical_height = kPlayHeight;    // what the game centres on
  bool operator==(const ScreenLayout&) const = default;
};

// The layout of a w x h screen: `forced_scale` (1..kMaxScale) when given, else the largest
// factor that fits. The logical size is the physical size divided by the factor, rounded down
// and at least 1.
inline ScreenLayout LayoutFor(int w, int h, int forced_scale = 0) {
  ScreenLayout l;
  l.physical_width = std::max(w, 1);
  l.physical_height = std::max(h, 1);
  l.scale =
      forced_scale > 0 ? std::min(forced_scale, kMaxScale) : FitScale(l.physical_width, l.physical_height);
  l.logical_width = std::max(l.physical_width / l.scale, 1);
  l.logical_height = std::max(l.physical_height / l.scale, 1);
  return l;
}

// Logical window pixels to physical pixels: p = v * scale + origin, rounded half away from
// zero (a logical position may hold the half pixel of the centring).
struct Placement {
  int scale = 1;
  double origin_x = 0, origin_y = 0;

  int X(double v) const { return static_cast<int>(std::lround(v * scale + origin_x)); }
  int Y(double v) const { return static_cast<int>(std::lround(v * scale + origin_y)); }
  bool operator==(const Placement&) const = default;
};

// Where a game centred on a logical_w x logical_h screen is drawn on an output of out_w x out_h
// at `scale`: the play area in the middle of the output. With the output the game was started
// for (out = logical x scale, plus a remainder under one factor) this is the plain
// multiplication with the remainder split on both sides; on another output (the window mode
// switched after the start) the play area is still centred.
inline Placement PlaceOn(int logical_w, int logical_h, int out_w, int out_h, int scale) {
  Placement p;
  p.scale = std::max(scale, 1);
  const double play_x = (logical_w - kPlayWidth) / 2.0, play_y = (logical_h - kPlayHeight) / 2.0;
  p.origin_x = (out_w - kPlayWidth * p.scale) / 2.0 - play_x * p.scale;
  p.origin_y = (out_h - kPlayHeight * p.scale) / 2.0 - play_y * p.scale;
  return p;
}

inline Placement PlaceOn(const ScreenLayout& l) {
  return PlaceOn(l.logical_width, l.logical_height, l.physical_width, l.physical_height, l.scale);
}

}  // namespace velmora::driver
