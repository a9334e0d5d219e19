// Key bindings: which keys of the keyboard give which of the game's keys. Keys are named by
// the platform's virtual-key codes (the codes `platform::VirtualKeyCode` gives); the game keys
// are the codes `Generico::KeyDown` knows. Several keys may give the same game key; a key gives
// one game key at most.
//
// The defaults: the arrows and the keypad's 8 4 6 2 walk, Ctrl and Enter act, Space and Escape
// open the field menu. The platform's own keys (Tab, F11, F12, and Alt of Alt+Enter) cannot be
// bound.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class GameKey { Up, Down, Left, Right, Act, Menu };
inline constexpr int kGameKeyCount = 6;

// The setting's name of a game key (up, down, left, right, act, menu) and back (-1 when unknown).
std::string_view GameKeyName(GameKey key);
int GameKeyOfName(std::string_view name);
// The code Generico::KeyDown takes for the game key.
int GameKeyCode(GameKey key);

// The virtual-key code of a key name, case-insensitive (Up, KP8, Ctrl, Enter, Escape, Space,
// W, 7, F1 ...), or -1 with *error saying why: an unknown name, or one of the platform's own
// keys, which no binding may take.
int KeyCodeOfKeyName(std::string_view name, std::string* error);
// The name of a virtual-key code as KeyCodeOfKeyName reads it ("Up", "KP8", "W"), or "" for a
// code without one.
std::string KeyNameOfCode(int code);

class Bindings {
 public:
  // The default bindings.
  Bindings();

  // The keys of a game key, in the order they were given.
  const std::vector<int>& keys(GameKey key) const { return keys_[static_cast<size_t>(key)]; }
  // The game key gets exactly these keys; each is taken from any other game key that had it.
  void Bind(GameKey key, const std::vector<int>& codes);
  // The game key code a key gives, or -1 when it is bound to none.
  int Translate(int code) const;
  // "Up, KP8": the keys of a game key as the settings file writes them.
  std::string Describe(GameKey key) const;

 private:
  std::array<std::vector<int>, kGameKeyCount> keys_;
};

}  // namespace velmora
