// Recordings: a session written in the automation protocol's own lines, so that
// `velmora --headless < FILE` plays it again answer for answer and `velmora --replay FILE` shows
// it in the window.
//
//   #! seed 1234        the seed the game was started with (one run of the program)
//   run 1500            game time in ms: the ticks that fell due in it
//   key 38              a key that reached the game, by its virtual-key code
//   key 38 repeat       the keyboard's repeat of a held key
//   key 38 walk         the next walking step of a held arrow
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

#include "driver/replay.h"

namespace velmora::headless {

class Recorder : public driver::SessionLog {
 public:
  // How often, in wall-clock ms, what was recorded is flushed to the file at the latest.
  static constexpr uint64_t kFlushMs = 1000;

  // Writes to `out` (kept open by the caller); `wall_ms` is the wall clock that paces the
  // flushes (default: a monotonic clock).
  explicit Recorder(std::ostream* out, std::function<uint64_t()> wall_ms = {});
  // Opens `path` for writing (truncated); null with *error when it cannot.
  static std::unique_ptr<Recorder> Open(const std::string& path, std::string* error);
  ~Recorder() override;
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
  void Key(uint64_t game_ms, driver::KeyEvent key) override;
  // The game went on to `game_ms`: when the last flush is kFlushMs of wall time ago, the time
  // up to it is written and the file flushed, so a crash leaves the keys up to there.
  void Tick(uint64_t game_ms) override;
  // The run of the program ends at `game_ms` (another Begin follows): the time up to it is
  // written when the run recorded anything.
  void EndRun(uint64_t game_ms);
  // The session ends at `game_ms`: the time up to it is written and the file flushed.
  void Finish(uint64_t game_ms) override;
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

using driver::KeyEvent;
using driver::KeyKind;
using driver::RecordedStep;
using driver::Recording;
using driver::ReplayCursor;

// Reads a recording: the "#! seed N" line first, then run and key lines as the protocol reads
// them; blank lines and other lines starting with # are notes. False with *error ("line 7:
// ...") at the first line that is none of these.
bool ParseRecording(std::string_view text, Recording* out, std::string* error);
// The same from a file; *error also names the file.
bool ReadRecording(const std::string& path, Recording* out, std::string* error);

}  // namespace velmora::headless
