// SDL's keys as the game's virtual-key codes (the codes Generico::KeyDown takes).
#pragma once

namespace velmora::platform {

// The virtual-key code of an SDL key event (scancode and keycode), or -1 for a key the game
// has no code for. Both Ctrl keys give 17; the keypad arrows give 98, 100, 102, 104 whatever
// the Num Lock state.
int VirtualKeyCode(int sdl_scancode, int sdl_keycode);

}  // namespace velmora::platform
