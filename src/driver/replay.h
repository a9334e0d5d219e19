// A recorded session as the real-time loop plays it back, and what records one: plain data
// and the walk along game time, apart from the file format (headless/recording.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {
class Generico;
}

namespace velmora::driver {

// How a key reaches the game: pressed (Generico::KeyDown), repeated by the keyboard while held
// (KeyRepeat), or the next walking step of a held arrow (WalkKey).
enum class KeyKind { Press, Repeat, Walk };
// Hands the key to the game's handler for its kind.
void GiveKey(Generico& game, KeyKind kind, int code);
// "" for a press, "repeat", "walk": the word after the code in a `key` line.
std::string_view KeyKindWord(KeyKind kind);

struct KeyEvent {
  KeyKind kind = KeyKind::Press;
  int code = 0;
  bool operator==(const KeyEvent&) const = default;
};

// What records a session as it goes.
class SessionLog {
 public:
  virtual ~SessionLog() = default;
  // A key reached the game at game time `game_ms`.
  virtual void Key(uint64_t game_ms, KeyEvent key) = 0;
  // The game went on to `game_ms`.
  virtual void Tick(uint64_t game_ms) = 0;
  // The session ends at `game_ms`.
  virtual void Finish(uint64_t game_ms) = 0;
};

struct RecordedStep {
  bool is_key = false;
  int64_t ms = 0;  // run
  KeyEvent key;    // key
};

struct Recording {
  uint64_t seed = 0;
  std::vector<RecordedStep> steps;
  int64_t total_ms = 0;  // the game time the recording covers
};

// Walks a recording along game time for a driver that runs the ticks itself (the window's
// replay). A key recorded at game time t came after every tick due at t or before and before
// every later one, so it is handed out once the next tick due lies after t.
class ReplayCursor {
 public:
  explicit ReplayCursor(const Recording& recording) : recording_(recording) {}
  // Appends to *keys the keys not handed out yet that were recorded before `next_due_ms`, the
  // time the next tick falls due.
  void KeysBefore(uint64_t next_due_ms, std::vector<KeyEvent>* keys);
  // The game time of the next key still to come; UINT64_MAX when none is left.
  uint64_t next_key_ms() const;
  // Every key has been handed out.
  bool finished() const { return next_ >= keys_.size(); }

 private:
  struct TimedKey {
    uint64_t ms;
    KeyEvent key;
  };
  std::vector<TimedKey> Flatten() const;
  const Recording& recording_;
  std::vector<TimedKey> keys_ = Flatten();
  size_t next_ = 0;
};

}  // namespace velmora::driver
