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

namespace velmora::fuzz {

inline constexpr int kMaxLines = 32;
inline constexpr int64_t kMaxRunMs = 64;

// A strict reader of one JSON text: true when `s` is exactly one value (and *first_ok gets the
// first member of an object when it is "ok" with a boolean).
class JsonCheck {
 public:
  explicit JsonCheck(std::string_view s) : s_(s) {}
  bool Document(int* first_ok) {
    Blank();
    if (Peek() == '{') {
      const size_t mark = i_;
      ++i_;
      Blank();
      *first_ok = -1;
      if (Literal("\"ok\"")) {
        Blank();
        if (Peek() == ':') {
          ++i_;
          Blank();
          if (Literal("true")) *first_ok = 1;
          else if (Literal("false")) *first_ok = 0;
        }
      }
      i_ = mark;
    }
    if (!Value(0)) return false;
    Blank();
    return i_ == s_.size();
  }

 private:
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  void Blank() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  bool Literal(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  bool Value(int depth) {
    if (depth > 64) return false;
    Blank();
    switch (Peek()) {
      case '{': return Compound(depth, '}', true);
      case '[': return Compound(depth, ']', false);
      case '"': return String();
      case 't': return Literal("true");
      case 'f': return Literal("false");
      case 'n': return Literal("null");
      default: return Number();
    }
  }
  bool Compound(int depth, char close, bool object) {
    ++i_;
    Blank();
    if (Peek() == close) return ++i_, true;
    while (true) {
      Blank();
      if (object) {
        if (!String()) return false;
        Blank();
        if (Peek() != ':') return false;
        ++i_;
      }
      if (!Value(depth + 1)) return false;
      Blank();
      if (Peek() == close) return ++i_, true;
      if (Peek() != ',') return false;
      ++i_;
    }
  }
  bool Digits() {
    const size_t start = i_;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
    return i_ > start;
  }
  bool Number() {
    if (Peek() == '-') ++i_;
    if (Peek() == '0') {
      ++i_;
    } else if (!Digits()) {
      return false;
    }
    if (Peek() == '.' && (++i_, !Digits())) return false;
    if (Peek() == 'e' || Peek() == 'E') {
      ++i_;
      if (Peek() == '+' || Peek() == '-') ++i_;
      if (!Digits()) return false;
    }
    return true;
  }
  // A string: no raw control characters, known escapes, and well-formed UTF-8.
  bool String() {
    if (Peek() != '"') return false;
    ++i_;
    while (i_ < s_.size()) {
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') return ++i_, true;
      if (c < 0x20) return false;
      if (c == '\\') {
        ++i_;
        const char e = Peek();
        if (e == 'u') {
          for (int k = 0; k < 4; ++k) {
            ++i_;
            const char h = Peek();
            if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F'))) return false;
          }
        } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos || e == '\0') {
          return false;
        }
        ++i_;
        continue;
      }
      if (c < 0x80) {
        ++i_;
        continue;
      }
      // UTF-8: the lead byte's length, continuation bytes, no overlong forms, no surrogates.
      int n = 0;
      uint32_t cp = 0;
      if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1F;
      else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0F;
      else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07;
      else return false;
      for (int k = 1; k <= n; ++k) {
        if (i_ + static_cast<size_t>(k) >= s_.size()) return false;
        const auto d = static_cast<unsigned char>(s_[i_ + static_cast<size_t>(k)]);
        if ((d & 0xC0) != 0x80) return false;
        cp = cp << 6 | (d & 0x3F);
      }
      if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
        return false;
      i_ += static_cast<size_t>(n) + 1;
    }
    return false;
  }

  std::string_view s_;
  size_t i_ = 0;
};

// The plain way of writing a command.
inline std::string Written(const headless::Command& c) {
  using headless::CommandKind;
  using headless::Condition;
  switch (c.kind) {
    case CommandKind::Key: return "key " + std::to_string(c.code);
    case CommandKind::Run: return "run " + std::to_string(c.ms);
    case CommandKind::Until:
      return std::string("until ") +
             (c.condition == Condition::Idle ? "idle" : c.condition == Condition::Wait ? "wait" : "quit") + " " +
             std::to_string(c.ms);
    case CommandKind::State: return "state";
    case CommandKind::World: return "world";
    case CommandKind::Screenshot: return "screenshot " + c.path;
    case CommandKind::Quit: return "quit";
  }
  return {};
}

inline bool SameCommand(const headless::Command& a, const headless::Command& b) {
  return a.kind == b.kind && a.code == b.code && a.ms == b.ms && a.condition == b.condition && a.path == b.path;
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
  return [dir](const Generico& game, const driver::ScreenLayout&, const std::string& path, std::string* error) {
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
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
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
      if (c.kind == CommandKind::Key && (c.code < 0 || c.code > 255)) return fail(line, "key code out of range");
      if ((c.kind == CommandKind::Run || c.kind == CommandKind::Until) && (c.ms < 0 || c.ms > headless::kMaxMilliseconds))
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
    if (parsed && (c.kind == CommandKind::World || long_run || (c.kind == CommandKind::State && stated == session)))
      continue;
    if (parsed && c.kind == CommandKind::State) stated = session;
    const uint64_t before_ms = session->now_ms(), before_ticks = session->game().ticks();
    const bool shot = parsed && c.kind == CommandKind::Screenshot && !screenshot_dir.empty();
    const std::vector<std::string> before_shot = shot ? Listing(screenshot_dir) : std::vector<std::string>{};
    const std::string answer = session->Handle(line);
    if (answer.find('\n') != std::string::npos) return fail(line, "an answer of more than one line");
    int ok = -1;
    if (!JsonCheck(answer).Document(&ok)) return fail(line, "an answer that is not JSON: " + answer.substr(0, 200));
    // A screenshot may fail (no renderer, a name the system refuses); every other command is done.
    const bool may_fail = parsed && c.kind == CommandKind::Screenshot;
    if (ok != (parsed ? 1 : 0) && !(may_fail && ok == 0)) return fail(line, "answered " + answer.substr(0, 200));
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
