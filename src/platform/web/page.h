// The browser's side of the game (web/library_velmora.js, web/page.js), as the loop calls it.
#pragma once

#include <cstdint>

extern "C" {
// Mounts the browser's persistent storage (IndexedDB) at `dir` and reads the quests kept there;
// returns when they are read. 0 when the storage works, else nonzero (the game still plays and
// every save then reports that it was not saved).
int velmora_mount_quests(const char* dir);
// Sleeps until `ms` milliseconds have passed or an input event came, whichever is first.
void velmora_wait(int ms);
// Waits for the browser's next frame (the display's refresh).
void velmora_next_frame(void);
// The loop has taken every input event the page queued for it so far.
void velmora_took_events(void);
// The largest whole factor at which the play area fits the page's stage, in device pixels.
int velmora_fit_factor(void);
// The canvas holds 640 x 480 times `factor` pixels: its size on the page, in CSS pixels.
void velmora_fit_canvas(int factor);
// The page's icon (favicon) from `size` x `size` RGBA pixels.
void velmora_set_favicon(const uint8_t* rgba, int size);
// The first frame is on the canvas.
void velmora_first_frame(void);
// Full screen on or off (the browser may refuse without a user gesture).
void velmora_toggle_fullscreen(void);
// The game has ended by its own quit step.
void velmora_ended(void);
}
