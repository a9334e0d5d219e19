/*
 * Maps an SDL key to a game code in two stages: the scancode settles the keypad keys, then the
 * keycode, which follows the keyboard layout, settles the rest.
 */
#include "platform/key_codes.h"

#include <SDL.h>

#include "shell/generico.h"

namespace velmora::platform {

int VirtualKeyCode(int scancode, int keycode) {
  switch (scancode) {  // the keypad by its keys, so Num Lock does not matter
    case SDL_SCANCODE_KP_2: return keys::kPad2;
    case SDL_SCANCODE_KP_4: return keys::kPad4;
    case SDL_SCANCODE_KP_6: return keys::kPad6;
    case SDL_SCANCODE_KP_8: return keys::kPad8;
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_KP_1: return 97;
    case SDL_SCANCODE_KP_3: return 99;
    case SDL_SCANCODE_KP_5: return 101;
    case SDL_SCANCODE_KP_7: return 103;
    case SDL_SCANCODE_KP_9: return 105;
    // The same code as the main Enter key below, so the game cannot tell the two apart.
    case SDL_SCANCODE_KP_ENTER: return 13;
    default: break;
  }
  switch (keycode) {
    case SDLK_LEFT: return keys::kLeft;
    case SDLK_UP: return keys::kUp;
    case SDLK_RIGHT: return keys::kRight;
    case SDLK_DOWN: return keys::kDown;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return keys::kCtrl;
    case SDLK_SPACE: return keys::kSpace;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_ESCAPE: return 27;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    default: break;
  }
  // SDL numbers the digits, the letters and F1 to F12 consecutively, so an offset is enough:
  // SDLK_c gives 65 + 2 = 67 and SDLK_F5 gives 112 + 4 = 116.
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return 48 + (keycode - SDLK_0);
  if (keycode >= SDLK_a && keycode <= SDLK_z) return 65 + (keycode - SDLK_a);
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return 112 + (keycode - SDLK_F1);
  return -1;
}

}  // namespace velmora::platform
