/*
 * Turns key names into virtual-key codes and back, and keeps the lists that map keyboard codes to
 * the six game keys. A name is resolved to a code first, Bind then stores codes under a game key,
 * and Translate looks through those lists for each code asked about and gives the code the game
 * itself understands. The name tables and the game key tables are constant, so the lists in a
 * Bindings object are the only state that changes.
 */
#include "shell/bindings.h"

#include <algorithm>
#include <cctype>

#include "shell/generico.h"
#include "util/text.h"

namespace velmora {

namespace {

// Both name tables use this type, but only kNamedKeys is searched from code to name, so 13 is
// written back as "Enter" even when it was read as "Return".
struct NamedKey {
  std::string_view name;
  int code;
};

// Keys with a name of their own; letters, digits and F1..F10 are made up below.
constexpr NamedKey kNamedKeys[] = {
    {"Up", keys::kUp},    {"Down", keys::kDown}, {"Left", keys::kLeft}, {"Right", keys::kRight},
    {"KP0", 96},          {"KP1", 97},           {"KP2", keys::kPad2},  {"KP3", 99},
    {"KP4", keys::kPad4}, {"KP5", 101},          {"KP6", keys::kPad6},  {"KP7", 103},
    {"KP8", keys::kPad8}, {"KP9", 105},          {"Ctrl", keys::kCtrl}, {"Space", keys::kSpace},
    {"Enter", 13},        {"Escape", 27},        {"Backspace", 8},      {"Shift", 16},
    {"PageUp", 33},       {"PageDown", 34},      {"End", 35},           {"Home", 36},
    {"Insert", 45},       {"Delete", 46},
};

// Other names read for the same keys.
constexpr NamedKey kAliases[] = {
    {"Return", 13}, {"Esc", 27}, {"Control", keys::kCtrl}, {"Del", 46}, {"Ins", 45},
};

struct Shortcut {
  std::string_view name;
  std::string_view use;
};

// The platform's own keys, which never reach the game.
constexpr Shortcut kShortcuts[] = {
    {"Tab", "held, it runs the game four times faster"},
    {"F11", "it switches between full screen and the window"},
    {"F12", "it saves a screenshot"},
    {"Alt", "Alt+Enter switches between full screen and the window"},
    {"Alt+Enter", "it switches between full screen and the window"},
};

// The sizes must match before the loop, which indexes both names by the length of the first. The
// casts are needed because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Both arrays are indexed by the value of GameKey, so their order must follow the enum.
constexpr std::string_view kGameKeyNames[kGameKeyCount] = {"up", "down", "left", "right", "act", "menu"};
constexpr int kGameKeyCodes[kGameKeyCount] = {keys::kUp,    keys::kDown, keys::kLeft,
                                              keys::kRight, keys::kCtrl, keys::kSpace};

}  // namespace

std::string_view GameKeyName(GameKey key) { return kGameKeyNames[static_cast<size_t>(key)]; }

int GameKeyOfName(std::string_view name) {
  for (int i = 0; i < kGameKeyCount; ++i)
    if (SameName(name, kGameKeyNames[i])) return i;
  return -1;
}

int GameKeyCode(GameKey key) { return kGameKeyCodes[static_cast<size_t>(key)]; }

int KeyCodeOfKeyName(std::string_view name, std::string* error) {
  // Shortcuts come first so that F11 and "Alt+Enter" get the message with their own reason instead
  // of the general ones at the end.
  for (const Shortcut& s : kShortcuts) {
    if (SameName(name, s.name)) {
      *error =
          std::string(s.name) + " is the window's own key (" + std::string(s.use) + "): it cannot be bound";
      return -1;
    }
  }
  for (const NamedKey& k : kNamedKeys)
    if (SameName(name, k.name)) return k.code;
  for (const NamedKey& k : kAliases)
    if (SameName(name, k.name)) return k.code;
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z') return c;  // the letters' codes are their capitals
    if (c >= '0' && c <= '9') return c;
  }
  // A lone "F" has already returned as the letter. The limit of three characters keeps n small,
  // and a leading zero is refused: "F10" gives n = 10 and code 121, while "F01" is an unknown
  // name.
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int n = 0;
    bool digits = name.size() <= 3;
    for (size_t i = 1; i < name.size() && digits; ++i) {
      digits = name[i] >= '0' && name[i] <= '9';
      n = n * 10 + (name[i] - '0');
    }
    if (digits && n >= 1 && n <= 10 && name[1] != '0') return 111 + n;
  }
  if (name.find('+') != std::string_view::npos) {
    *error = Concat({"'", name, "': a key combination cannot be bound, only single keys"});
  } else {
    *error = Concat({"'", name,
                     "' is not a key name (Up, Down, Left, Right, KP0..KP9, Ctrl, Space, Enter, Escape, "
                     "Backspace, Shift, PageUp, PageDown, Home, End, Insert, Delete, A..Z, 0..9, F1..F10)"});
  }
  return -1;
}

std::string KeyNameOfCode(int code) {
  for (const NamedKey& k : kNamedKeys)
    if (k.code == code) return std::string(k.name);
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
    return std::string(1, static_cast<char>(code));
  if (code >= 112 && code <= 121) return Concat({"F", std::to_string(code - 111)});
  return "";
}

Bindings::Bindings() {
  Bind(GameKey::Up, {keys::kUp, keys::kPad8});
  Bind(GameKey::Down, {keys::kDown, keys::kPad2});
  Bind(GameKey::Left, {keys::kLeft, keys::kPad4});
  Bind(GameKey::Right, {keys::kRight, keys::kPad6});
  Bind(GameKey::Act, {keys::kCtrl, 13});
  Bind(GameKey::Menu, {keys::kSpace, 27});
}

// The codes are first removed from every list, which keeps a code under one game key at most.
// Binding Up to 32 therefore leaves Menu with 27 alone. An empty list leaves the game key without
// keys.
void Bindings::Bind(GameKey key, const std::vector<int>& codes) {
  for (std::vector<int>& list : keys_)
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](int c) { return std::find(codes.begin(), codes.end(), c) != codes.end(); }),
               list.end());
  std::vector<int>& mine = keys_[static_cast<size_t>(key)];
  mine.clear();
  // A repeated code is kept once, at its first place.
  for (int c : codes)
    if (std::find(mine.begin(), mine.end(), c) == mine.end()) mine.push_back(c);
}

// A code stands in one list at most, so the search order does not affect the result. With the
// defaults, 13 gives kCtrl and 104 gives kUp.
int Bindings::Translate(int code) const {
  for (int i = 0; i < kGameKeyCount; ++i)
    if (std::find(keys_[i].begin(), keys_[i].end(), code) != keys_[i].end()) return kGameKeyCodes[i];
  return -1;
}

std::string Bindings::Describe(GameKey key) const {
  std::string out;
  for (int c : keys(key)) {
    if (!out.empty()) out += ", ";
    out += KeyNameOfCode(c);
  }
  return out;
}

}  // namespace velmora
