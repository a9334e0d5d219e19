// What the automation protocol must do with any bytes, line by line: the shared check of the
// libFuzzer target (fuzz/protocol_fuzz.cpp) and of the corpus test (tests/fuzz_corpus_test.cpp).
//
// Every line is either a command or refused with a message. A command has operands inside
// their ranges and reads back, written the plain way, as the same command. Carried out by a
// session, every line is answered with exactly one line of JSON (UTF-8, well formed) whose
// first member "ok" says whether the line was a command; a refused line changes nothing, neither
// the clock nor the game. Lines that would run the clock for long, `world` (a dump of the whole
// grid) and `state` after its first time are parsed but not carried out.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "headless/protocol.h"
#include "screen/png.h"
#include "util/json.h"
#include "util/json_reader.h"

namespace velmora::fuzz {

inline constexpr int kMaxLines = 32;
inline constexpr int64_t kMaxRunMs = 64;

// One JSON text read by the project's strict reader (util/json_reader.h): true when `s` is
// exactly one value; *first_ok gets 1 or 0 when the value is an object whose first member is
// "ok" with a boolean, else -1.
class JsonCheck {
 public:
  explicit JsonCheck(std::string_view s) : s_(s) {}
  bool Document(int* first_ok) {
    JsonValue v;
    if (!JsonValue::Parse(s_, &v)) return false;
    const auto& members = v.members();
    const bool ok_first = v.type() == JsonValue::kObject && !members.empty() && members[0].first == "ok" &&
                          members[0].second.type() == JsonValue::kBool;
    *first_ok = ok_first ? (members[0].second.boolean() ? 1 : 0) : -1;
    return true;
  }

 private:
  std::string_view s_;
};

// The plain way of writing a command.
inline std::string Written(const headless::Command& c) {
  using headless::CommandKind;
  using headless::Condition;
  switch (c.kind) {
    case CommandKind::Key: {
      std::string line = "key " + std::to_string(c.code);
      if (c.key_kind != driver::KeyKind::Press) line.append(" ").append(driver::KeyKindWord(c.key_kind));
      return line;
    }
    case CommandKind::Run: return "run " + std::to_string(c.ms);
    case CommandKind::Until:
      return std::string("until ") +
             (c.condition == Condition::Idle   ? "idle"
              : c.condition == Condition::Wait ? "wait"
                                               : "quit") +
             " " + std::to_string(c.ms);
    case CommandKind::State: return "state";
    case CommandKind::World: return "world";
    case CommandKind::Screenshot: return "screenshot " + c.path;
    case CommandKind::Quit: return "quit";
  }
  return {};
}

inline bool SameCommand(const headless::Command& a, const headless::Command& b) {
  return a.kind == b.kind && a.code == b.code && a.key_kind == b.key_kind && a.ms == b.ms &&
         a.condition == b.condition && a.path == b.path;
}

// A screenshot function for the fuzzed sessions: a small picture of the screen written under
// `dir` (which the caller makes and removes), the path's name with each '/' made '_' so that
// nothing is written outside it. The name goes to the game's own file writer as it is, blanks,
// odd bytes and all.
inline std::string ShotName(std::string path) {
  for (char& c : path)
    if (c == '/') c = '_';
  return path;
}
inline headless::ScreenshotFn ScreenshotInto(std::string dir) {
  return
      [dir](const Generico& game, const driver::ScreenLayout&, const std::string& path, std::string* error) {
        const std::string name = ShotName(path);
        std::vector<uint8_t> rgba(8 * 8 * 4);
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(game.screen().Revision() + i);
        return WritePng(dir + "/" + name, 8, 8, rgba, error);
      };
}

// The names in `dir`.
inline std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Verdict {
  int accepted = 0, refused = 0;
  std::string fault;  // empty when every line behaved
};

// The lines of `bytes`; with `session`, each is also carried out (see above). With
// `screenshot_dir`, the directory the session's screenshots are written into (ScreenshotInto),
// a screenshot may add its own file there and nothing else.
inline Verdict CheckProtocolBytes(std::string_view bytes, headless::Session* session,
                                  const std::string& screenshot_dir = "") {
  using headless::CommandKind;
  Verdict v;
  auto fail = [&](std::string_view line, const std::string& what) {
    std::ostringstream out;
    out << what << " (line \"" << JsonWriter::Escape(line) << "\")";
    v.fault = out.str();
    return v;
  };
  // Lines end at a line feed; the last may lack it.
  size_t start = 0;
  for (int n = 0; n < kMaxLines && start < bytes.size(); ++n) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    const std::string_view line = bytes.substr(start, end - start);
    start = end + 1;

    headless::Command c;
    std::string error;
    const bool parsed = headless::ParseCommand(line, &c, &error);
    if (parsed) {
      ++v.accepted;
      if (c.kind == CommandKind::Key && (c.code < 0 || c.code > 255))
        return fail(line, "key code out of range");
      if ((c.kind == CommandKind::Run || c.kind == CommandKind::Until) &&
          (c.ms < 0 || c.ms > headless::kMaxMilliseconds))
        return fail(line, "milliseconds out of range");
      if (c.kind == CommandKind::Screenshot && c.path.empty()) return fail(line, "screenshot without a path");
      headless::Command again;
      std::string again_error;
      if (!headless::ParseCommand(Written(c), &again, &again_error) || !SameCommand(c, again))
        return fail(line, "does not read back as itself from \"" + JsonWriter::Escape(Written(c)) + "\"");
    } else {
      ++v.refused;
      if (error.empty()) return fail(line, "refused without a message");
    }

    if (!session) continue;
    // `state` is carried out once per session: its answer is the game's own texts and numbers
    // (the headless tests read those), and writing and reading it costs a hundred other lines.
    static const headless::Session* stated = nullptr;
    const bool long_run = (c.kind == CommandKind::Run || c.kind == CommandKind::Until) && c.ms > kMaxRunMs;
    if (parsed &&
        (c.kind == CommandKind::World || long_run || (c.kind == CommandKind::State && stated == session)))
      continue;
    if (parsed && c.kind == CommandKind::State) stated = session;
    const uint64_t before_ms = session->now_ms(), before_ticks = session->game().ticks();
    const bool shot = parsed && c.kind == CommandKind::Screenshot && !screenshot_dir.empty();
    const std::vector<std::string> before_shot = shot ? Listing(screenshot_dir) : std::vector<std::string>{};
    const std::string answer = session->Handle(line);
    if (answer.find('\n') != std::string::npos) return fail(line, "an answer of more than one line");
    int ok = -1;
    if (!JsonCheck(answer).Document(&ok))
      return fail(line, "an answer that is not JSON: " + answer.substr(0, 200));
    // A screenshot may fail (no renderer, a name the system refuses); every other command is done.
    const bool may_fail = parsed && c.kind == CommandKind::Screenshot;
    if (ok != (parsed ? 1 : 0) && !(may_fail && ok == 0))
      return fail(line, "answered " + answer.substr(0, 200));
    if (!parsed && (session->now_ms() != before_ms || session->game().ticks() != before_ticks))
      return fail(line, "a refused line moved the game on");
    // A screenshot adds its own file at most (the leftovers of a killed writer may go).
    if (shot) {
      for (const std::string& n : Listing(screenshot_dir))
        if (n != ShotName(c.path) && !std::binary_search(before_shot.begin(), before_shot.end(), n))
          return fail(line, "a screenshot left another file: " + n);
    }
  }
  return v;
}

}  // namespace velmora::fuzz
