// Recordings: a session written in the automation protocol's own lines, so that
// `velmora --headless < FILE` plays it again answer for answer and `velmora --replay FILE` shows
// it in the window.
//
//   #! seed 1234        the seed the game was started with (one run of the program)
//   run 1500            game time in ms: the ticks that fell due in it
//   key 38              a key that reached the game, by its virtual-key code
//
// Game time is the clock of the ticks: each tick falls due the interval the previous one left
// after it, as on the headless virtual clock; a key stands after the ticks that ran before it.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::headless {

class Recorder {
 public:
  // How often, in wall-clock ms, what was recorded is flushed to the file at the latest.
  static constexpr uint64_t kFlushMs = 1000;

  // Writes to `out` (kept open by the caller); `wall_ms` is the wall clock that paces the
  // flushes (default: a monotonic clock).
  explicit Recorder(std::ostream* out, std::function<uint64_t()> wall_ms = {});
  // Opens `path` for writing (truncated); null with *error when it cannot.
  static std::unique_ptr<Recorder> Open(const std::string& path, std::string* error);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // A note written under every "#! seed" line (without the #), such as the game's version.
  void set_note(std::string note) { note_ = std::move(note); }
  // A run of the program starts with this seed at game time 0. Its "#! seed N" line is
  // written with the first thing recorded after it; a Begin before anything was recorded
  // replaces the seed.
  void Begin(uint64_t seed);
  // A key reached the game at game time `game_ms` (never earlier than the last one). It is
  // flushed to the file at once.
  void Key(uint64_t game_ms, int code);
  // The game went on to `game_ms`: when the last flush is kFlushMs of wall time ago, the time
  // up to it is written and the file flushed, so a crash leaves the keys up to there.
  void Tick(uint64_t game_ms);
  // The run of the program ends at `game_ms` (another Begin follows): the time up to it is
  // written when the run recorded anything.
  void EndRun(uint64_t game_ms);
  // The session ends at `game_ms`: the time up to it is written and the file flushed.
  void Finish(uint64_t game_ms);
  // False once a write failed.
  bool ok() const;

 private:
  void Header();
  void RunTo(uint64_t game_ms);
  void Flush();

  std::ostream* out_;
  std::unique_ptr<std::ostream> owned_;
  std::function<uint64_t()> wall_ms_;
  uint64_t seed_ = 0;
  std::string note_;
  bool header_pending_ = false;
  uint64_t written_ms_ = 0;  // the game time the file has reached
  uint64_t flushed_at_ = 0;  // wall clock of the last flush
};

// "#! seed N": the seed of a run of the program; false for any other line.
bool ParseSeedLine(std::string_view line, uint64_t* seed);

struct RecordedStep {
  bool is_key = false;
  int64_t ms = 0;  // run
  int code = 0;    // key
};

struct Recording {
  uint64_t seed = 0;
  std::vector<RecordedStep> steps;
  int64_t total_ms = 0;  // the game time the recording covers
};

// Reads a recording: the "#! seed N" line first, then run and key lines as the protocol reads
// them; blank lines and other lines starting with # are notes. False with *error ("line 7:
// ...") at the first line that is none of these.
bool ParseRecording(std::string_view text, Recording* out, std::string* error);
// The same from a file; *error also names the file.
bool ReadRecording(const std::string& path, Recording* out, std::string* error);

// Walks a recording along game time for a driver that runs the ticks itself (the window's
// replay). A key recorded at game time t came after every tick due at t or before and before
// every later one, so it is handed out once the next tick due lies after t.
class ReplayCursor {
 public:
  explicit ReplayCursor(const Recording& recording) : recording_(recording) {}
  // Appends to *keys the keys not handed out yet that were recorded before `next_due_ms`, the
  // time the next tick falls due.
  void KeysBefore(uint64_t next_due_ms, std::vector<int>* keys);
  // The game time of the next key still to come; UINT64_MAX when none is left.
  uint64_t next_key_ms() const;
  // Every key has been handed out.
  bool finished() const { return next_ >= keys_.size(); }

 private:
  struct TimedKey {
    uint64_t ms;
    int code;
  };
  std::vector<TimedKey> Flatten() const;
  const Recording& recording_;
  std::vector<TimedKey> keys_ = Flatten();
  size_t next_ = 0;
};

}  // namespace velmora::headless
