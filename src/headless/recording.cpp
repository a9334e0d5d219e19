/*
 * Writes a session's keys and game time as protocol lines, and reads such lines back into steps
 * for replay. On the writing side written_ms_ is the game time already in the output, and RunTo
 * catches it up before a key is written, so the order of lines is the order of play. Begin only
 * arms the seed line, which Header puts in front of the run's first line; without a Begin the
 * output has no seed line and ParseRecording rejects it. On the reading side ParseCommand parses
 * the run and key lines.
 */
#include "headless/recording.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>

#include "headless/protocol.h"
#include "util/text.h"

namespace velmora::headless {

namespace {

// The clock's origin is arbitrary, so only differences between two readings mean anything.
uint64_t SteadyMs() {
  using Clock = std::chrono::steady_clock;
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
}

}  // namespace

bool ParseSeedLine(std::string_view line, uint64_t* seed) {
  constexpr std::string_view kPrefix = "#! seed ";
  if (line.substr(0, kPrefix.size()) != kPrefix) return false;
  std::string_view n = line.substr(kPrefix.size());
  while (!n.empty() && (n.back() == ' ' || n.back() == '\t' || n.back() == '\r')) n.remove_suffix(1);
  // The largest 64-bit value, 18446744073709551615, has 20 digits. A larger 20-digit number passes
  // here but overflows in from_chars, which then leaves *seed untouched.
  if (n.empty() || n.size() > 20) return false;
  for (char c : n)
    if (c < '0' || c > '9') return false;
  const auto r = std::from_chars(n.data(), n.data() + n.size(), *seed);
  return r.ec == std::errc() && r.ptr == n.data() + n.size();
}

Recorder::Recorder(std::ostream* out, std::function<uint64_t()> wall_ms)
    : out_(out), wall_ms_(wall_ms ? std::move(wall_ms) : std::function<uint64_t()>(SteadyMs)) {
  flushed_at_ = wall_ms_();
}

std::unique_ptr<Recorder> Recorder::Open(const std::string& path, std::string* error) {
  auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*file) {
    *error = "cannot write the recording " + path;
    return nullptr;
  }
  auto r = std::make_unique<Recorder>(file.get());
  // The stream stays at the same heap address when its ownership moves, so out_ remains valid.
  r->owned_ = std::move(file);
  return r;
}

// The body runs before owned_ is destroyed, so the stream is still there to flush; a caller's own
// stream must outlive the recorder.
Recorder::~Recorder() { Flush(); }

void Recorder::Begin(uint64_t seed) {
  seed_ = seed;
  header_pending_ = true;
  written_ms_ = 0;
}

void Recorder::Header() {
  if (!header_pending_) return;
  *out_ << "#! seed " << seed_ << '\n';
  if (!note_.empty()) *out_ << "# " << note_ << '\n';
  header_pending_ = false;
}

// Equal or earlier times write nothing, which also keeps the unsigned subtraction below from
// wrapping. From 0 to 3000000000 it writes "run 2147483647" and then "run 852516353".
void Recorder::RunTo(uint64_t game_ms) {
  if (game_ms <= written_ms_) return;
  Header();
  // A run longer than the protocol takes is written in pieces.
  while (game_ms - written_ms_ > static_cast<uint64_t>(kMaxMilliseconds)) {
    *out_ << "run " << kMaxMilliseconds << '\n';
    written_ms_ += static_cast<uint64_t>(kMaxMilliseconds);
  }
  *out_ << "run " << (game_ms - written_ms_) << '\n';
  written_ms_ = game_ms;
}

void Recorder::Flush() {
  out_->flush();
  flushed_at_ = wall_ms_();
}

void Recorder::Key(uint64_t game_ms, KeyEvent key) {
  RunTo(game_ms);
  // A key at game time 0 makes RunTo return early, so the seed line may still be pending here.
  Header();
  *out_ << "key " << key.code;
  // A plain press gets no word, because KeyOperands keeps KeyKind::Press when none follows the
  // code.
  if (key.kind != KeyKind::Press) *out_ << ' ' << driver::KeyKindWord(key.kind);
  *out_ << '\n';
  Flush();  // keys come at a player's pace: each is in the file at once
}

void Recorder::Tick(uint64_t game_ms) {
  if (wall_ms_() - flushed_at_ < kFlushMs) return;
  RunTo(game_ms);
  Flush();
}

void Recorder::EndRun(uint64_t game_ms) {
  // A header still pending means the run wrote nothing; leaving it so lets the next Begin replace
  // the seed instead of adding a second seed line.
  if (!header_pending_) RunTo(game_ms);
}

void Recorder::Finish(uint64_t game_ms) {
  RunTo(game_ms);
  // Even a session with no keys and no elapsed time gets its seed line, which ParseRecording
  // requires.
  Header();
  Flush();
}

bool Recorder::ok() const { return static_cast<bool>(*out_); }

// *out is assigned only on success. "run 1500", "key 38", "run 500" after the seed give three
// steps and a total_ms of 2000, since keys take no time.
bool ParseRecording(std::string_view text, Recording* out, std::string* error) {
  Recording r;
  bool seeded = false;
  const std::vector<std::string_view> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    const std::string_view line = lines[i];
    if (line.substr(0, 2) == "#!") {
      uint64_t seed = 0;
      if (!ParseSeedLine(line, &seed)) {
        *error = where + "'" + std::string(line) + "' is not \"#! seed N\"";
        return false;
      }
      if (seeded) {
        *error = where + "a second \"#! seed\": a recording holds one run of the game";
        return false;
      }
      r.seed = seed;
      seeded = true;
      continue;
    }
    // The blank test comes first because front() needs a non-empty line. A # after leading blanks
    // is no note and goes to ParseCommand, which refuses it.
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
    if (!seeded) {
      *error = where + "a recording begins with \"#! seed N\"";
      return false;
    }
    Command c;
    std::string why;
    if (!ParseCommand(line, &c, &why)) {
      *error = where + why;
      return false;
    }
    if (c.kind == CommandKind::Run) {
      r.steps.push_back(RecordedStep{false, c.ms, {}});
      r.total_ms += c.ms;
    } else if (c.kind == CommandKind::Key) {
      r.steps.push_back(RecordedStep{true, 0, KeyEvent{c.key_kind, c.code}});
    } else {
      *error = where + "'" + std::string(line) + "': a recording holds only run and key lines";
      return false;
    }
  }
  if (!seeded) {
    *error = "line 1: a recording begins with \"#! seed N\"";
    return false;
  }
  *out = std::move(r);
  return true;
}

bool ReadRecording(const std::string& path, Recording* out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read the recording " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  if (!ParseRecording(text.str(), out, &why)) {
    *error = path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace velmora::headless
