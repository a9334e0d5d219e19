#include "headless/protocol.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <istream>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

#include "headless/recording.h"
#include "headless/state_json.h"
#include "util/json.h"
#include "util/text.h"

namespace velmora::headless {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// A plain decimal number in lo..hi: digits only (no sign, no blanks, no exponent).
bool ParseNumber(std::string_view s, int64_t lo, int64_t hi, int64_t* out) {
  if (s.empty() || s.size() > 18) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  int64_t v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// A word of the line as an error quotes it: at most kQuotedBytes of it, so an answer stays
// short whatever the line held.
constexpr size_t kQuotedBytes = 40;
std::string Quoted(std::string_view word) {
  if (word.size() <= kQuotedBytes) return Concat({"'", word, "'"});
  return Concat({"'", word.substr(0, kQuotedBytes), "...' (", std::to_string(word.size()), " bytes)"});
}

bool Fail(std::string* error, std::string message) {
  *error = std::move(message);
  return false;
}

void WriteError(std::string_view message, std::string* answer) {
  JsonWriter j(answer);
  j.BeginObject().Key("ok").Value(false).Key("error").Value(message).EndObject();
}

std::string ErrorAnswer(std::string_view message) {
  std::string answer;
  WriteError(message, &answer);
  return answer;
}

constexpr std::string_view kOkAnswer = "{\"ok\":true}";

}  // namespace

int KeyCodeOfName(std::string_view name) {
  struct Named {
    std::string_view name;
    int code;
  };
  static constexpr Named kNames[] = {
      {"up", keys::kUp},     {"down", keys::kDown},   {"left", keys::kLeft}, {"right", keys::kRight},
      {"kp8", keys::kPad8},  {"kp2", keys::kPad2},    {"kp4", keys::kPad4},  {"kp6", keys::kPad6},
      {"ctrl", keys::kCtrl}, {"space", keys::kSpace},
  };
  for (const Named& n : kNames)
    if (n.name == name) return n.code;
  return -1;
}

namespace {

// Reads a verb's operands into *c from the words of the line (w[0] is the verb) or the whole
// trimmed line `text`; false with *error set when they are not the verb's.
using OperandsFn = bool (*)(std::string_view text, const std::vector<std::string_view>& w, Command* c,
                            std::string* error);

bool KeyOperands(std::string_view, const std::vector<std::string_view>& w, Command* c, std::string* error) {
  // After the code, how the key came: the keyboard's repeat of a held key, or the next walking
  // step of a held arrow (a recording of the window says so).
  if (w.size() == 3) {
    if (w[2] == "repeat") {
      c->key_kind = driver::KeyKind::Repeat;
    } else if (w[2] == "walk") {
      c->key_kind = driver::KeyKind::Walk;
    } else {
      return Fail(error, "key: " + Quoted(w[2]) + " is neither repeat nor walk");
    }
  }
  int64_t code = 0;
  if (const int named = KeyCodeOfName(w[1]); named >= 0) {
    c->code = named;
  } else if (ParseNumber(w[1], 0, 255, &code)) {
    c->code = static_cast<int>(code);
  } else {
    return Fail(error, "key: " + Quoted(w[1]) +
                           " is neither a key name (up, down, left, right, kp8, kp2, kp4, kp6, ctrl, "
                           "space) nor a virtual-key code 0..255");
  }
  return true;
}

bool RunOperands(std::string_view, const std::vector<std::string_view>& w, Command* c, std::string* error) {
  if (!ParseNumber(w[1], 0, kMaxMilliseconds, &c->ms))
    return Fail(error,
                "run: MS must be a whole number of milliseconds 0.." + std::to_string(kMaxMilliseconds));
  return true;
}

bool UntilOperands(std::string_view, const std::vector<std::string_view>& w, Command* c, std::string* error) {
  if (w[1] == "idle") {
    c->condition = Condition::Idle;
  } else if (w[1] == "wait") {
    c->condition = Condition::Wait;
  } else if (w[1] == "quit") {
    c->condition = Condition::Quit;
  } else {
    return Fail(error, "until: unknown condition " + Quoted(w[1]) + " (idle, wait or quit)");
  }
  if (!ParseNumber(w[2], 0, kMaxMilliseconds, &c->ms))
    return Fail(error,
                "until: MAXMS must be a whole number of milliseconds 0.." + std::to_string(kMaxMilliseconds));
  return true;
}

bool NoOperands(std::string_view, const std::vector<std::string_view>&, Command*, std::string*) {
  return true;
}

// The path is the rest of the line, so it may hold blanks.
bool ScreenshotOperands(std::string_view text, const std::vector<std::string_view>& w, Command* c,
                        std::string* error) {
  c->path = std::string(Trim(text.substr(w[0].size())));
  // No file name holds a NUL byte: the system would see only what stands before it.
  if (c->path.find('\0') != std::string::npos) return Fail(error, "screenshot: PATH holds a NUL byte");
  return true;
}

constexpr int kRestOfLine = -1;  // one word or more, read as the rest of the line

struct VerbRow {
  Verb verb;
  int operands;  // the words after the verb, or kRestOfLine
  OperandsFn read;
  int optional = 0;  // words that may follow those
};

// Every verb of the protocol, in the order an unknown command lists them. Its rows are all
// there is to know about a verb before it runs (Session::Execute carries it out); the tests hold
// them to docs/automation.md and to the fuzz corpus.
constexpr VerbRow kVerbRows[] = {
    {{"key", "key NAME|CODE [repeat|walk]", "key up walk", CommandKind::Key}, 1, KeyOperands, 1},
    {{"run", "run MS", "run 10", CommandKind::Run}, 1, RunOperands},
    {{"until", "until idle|wait|quit MAXMS", "until idle 100", CommandKind::Until}, 2, UntilOperands},
    {{"state", "state", "state", CommandKind::State}, 0, NoOperands},
    {{"world", "world", "world", CommandKind::World}, 0, NoOperands},
    {{"screenshot", "screenshot PATH", "screenshot shot.png", CommandKind::Screenshot},
     kRestOfLine,
     ScreenshotOperands},
    {{"quit", "quit", "quit", CommandKind::Quit}, 0, NoOperands},
};

std::string VerbNames() {
  std::string names;
  for (const VerbRow& row : kVerbRows) names.append(names.empty() ? "" : ", ").append(row.verb.name);
  return names;
}

}  // namespace

const std::vector<Verb>& Verbs() {
  static const std::vector<Verb> verbs = [] {
    std::vector<Verb> v;
    for (const VerbRow& row : kVerbRows) v.push_back(row.verb);
    return v;
  }();
  return verbs;
}

bool ParseCommand(std::string_view line, Command* out, std::string* error) {
  const std::string_view text = Trim(line);
  const std::vector<std::string_view> w = Words(text);
  if (w.empty()) return Fail(error, "empty command");
  const VerbRow* row = std::find_if(std::begin(kVerbRows), std::end(kVerbRows),
                                    [&](const VerbRow& r) { return r.verb.name == w[0]; });
  if (row == std::end(kVerbRows))
    return Fail(error, "unknown command " + Quoted(w[0]) + " (" + VerbNames() + ")");
  const size_t given = w.size() - 1;
  if (row->operands == kRestOfLine ? given == 0
                                   : given < static_cast<size_t>(row->operands) ||
                                         given > static_cast<size_t>(row->operands + row->optional))
    return Fail(error, "usage: " + std::string(row->verb.usage));
  Command c;
  c.kind = row->verb.kind;
  if (!row->read(text, w, &c, error)) return false;
  *out = std::move(c);
  return true;
}

Session::Session(const Options& options, ScreenshotFn screenshot)
    : options_(options),
      screenshot_(std::move(screenshot)),
      layout_(driver::LayoutFor(options.screen_width, options.screen_height, options.scale)) {
  Start();
}

void Session::Start() {
  now_ = 0;
  next_due_ = 1;
  finished_ = false;
  Host host;
  host.screen_width = layout_.logical_width;
  host.screen_height = layout_.logical_height;
  host.save_dir = options_.save_dir;
  host.seed_base = options_.seed;
  host.now_ms = [this] { return now_; };
  host.text_metrics = options_.text_metrics;
  game_.reset();
  game_ = std::make_unique<Generico>(std::move(host));
  game_->Inicializar();
}

void Session::Restart(uint64_t seed) {
  options_.seed = seed;
  Start();
}

void Session::TickDue() {
  now_ = next_due_;
  game_->Tick();
  // The interval the tick leaves: 1 ms, or the delay its script step asked for.
  next_due_ = now_ + static_cast<uint64_t>(game_->timer_interval());
}

uint64_t Session::CountRestUntil(uint64_t end) {
  if (game_->quit() || next_due_ > end || !game_->AtRest()) return 0;
  const uint64_t n = end - next_due_ + 1;  // at rest the interval is 1 ms
  game_->CountTicksAtRest(n);
  now_ = end;
  next_due_ = end + 1;
  return n;
}

uint64_t Session::Advance(int64_t ms) {
  const uint64_t end = now_ + static_cast<uint64_t>(ms < 0 ? 0 : ms);
  uint64_t ticks = 0;
  while (!game_->quit() && next_due_ <= end) {
    if (const uint64_t counted = CountRestUntil(end)) {
      ticks += counted;
      break;
    }
    TickDue();
    ++ticks;
  }
  now_ = end;
  return ticks;
}

bool Session::Holds(Condition condition) const {
  const GameState& s = game_->state();
  switch (condition) {
    case Condition::Idle: return s.AtualDNA == 0 && s.Movendo == 0;
    case Condition::Wait: return s.ScriptWaits();
    case Condition::Quit: return game_->quit();
  }
  return false;
}

bool Session::RunUntil(Condition condition, int64_t max_ms, int64_t* elapsed) {
  const uint64_t start = now_;
  const uint64_t end = start + static_cast<uint64_t>(max_ms < 0 ? 0 : max_ms);
  while (!Holds(condition)) {
    // At rest nothing changes any more, so the condition cannot come to hold before the end.
    if (game_->quit() || next_due_ > end || CountRestUntil(end) > 0) {
      now_ = end;
      *elapsed = static_cast<int64_t>(end - start);
      return false;
    }
    TickDue();
  }
  *elapsed = static_cast<int64_t>(now_ - start);
  return true;
}

void Session::Execute(const Command& c, std::string* answer) {
  JsonWriter j(answer);
  switch (c.kind) {
    case CommandKind::Key:
      if (on_key_) on_key_(now_, driver::KeyEvent{c.key_kind, c.code});
      driver::GiveKey(*game_, c.key_kind, c.code);
      answer->assign(kOkAnswer);
      return;
    case CommandKind::Run: {
      const uint64_t ticks = Advance(c.ms);
      j.BeginObject().Key("ok").Value(true).Key("ticks").Value(static_cast<int64_t>(ticks)).EndObject();
      return;
    }
    case CommandKind::Until: {
      int64_t elapsed = 0;
      const bool met = RunUntil(c.condition, c.ms, &elapsed);
      j.BeginObject().Key("ok").Value(true).Key("met").Value(met).Key("ms").Value(elapsed).EndObject();
      return;
    }
    case CommandKind::State:
      j.BeginObject().Key("ok").Value(true);
      WriteStateMembers(j, *game_);
      j.EndObject();
      return;
    case CommandKind::World:  // a few megabytes, written straight into the kept buffer
      j.BeginObject().Key("ok").Value(true);
      WriteWorldMembers(j, *game_);
      j.EndObject();
      return;
    case CommandKind::Screenshot: {
      std::string error;
      if (!screenshot_) {
        WriteError("screenshot: this build has no renderer", answer);
      } else if (!screenshot_(*game_, layout_, c.path, &error)) {
        WriteError("screenshot: " + error, answer);
      } else {
        answer->assign(kOkAnswer);
      }
      return;
    }
    case CommandKind::Quit:
      finished_ = true;
      answer->assign(kOkAnswer);
      return;
  }
  WriteError("unknown command", answer);
}

std::string& Session::Answer(std::string_view line) {
  Command c;
  std::string error;
  answer_.clear();  // the kept buffer keeps its capacity (a `world` answer's megabytes)
  if (!ParseCommand(line, &c, &error)) {
    WriteError(error, &answer_);
  } else if (c.kind == CommandKind::State) {
    return state_.Write(*game_);  // written straight into its own kept buffer
  } else {
    Execute(c, &answer_);
  }
  return answer_;
}

const std::string& Session::Respond(std::string_view line) { return Answer(line); }

std::string Session::Handle(std::string_view line) { return Answer(line); }

bool ReadLine(std::istream& in, std::string* line, bool* too_long) {
  line->clear();
  *too_long = false;
  std::streambuf& buf = *in.rdbuf();
  bool any = false;
  for (;;) {
    const int c = buf.sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (line->size() < kMaxLineBytes) {
      line->push_back(static_cast<char>(c));
    } else {
      *too_long = true;
    }
  }
}

int Serve(Session& session, std::istream& in, std::ostream& out, std::ostream& diagnostics,
          Recorder* recorder) {
  if (recorder) {
    recorder->Begin(session.options().seed);
    session.set_key_observer([recorder](uint64_t now, driver::KeyEvent key) { recorder->Key(now, key); });
  }
  std::string line;
  bool too_long = false;
  while (!session.finished() && ReadLine(in, &line, &too_long)) {
    if (!too_long && !line.empty() && line[0] == '#') {
      uint64_t seed = 0;
      if (ParseSeedLine(line, &seed)) {
        if (recorder) recorder->EndRun(session.now_ms());
        session.Restart(seed);
        if (recorder) recorder->Begin(seed);
      }
      continue;
    }
    if (too_long) {
      out << ErrorAnswer("line too long: a command line holds at most " + std::to_string(kMaxLineBytes) +
                         " bytes (this one was skipped)")
          << '\n';
    } else {
      // The answer and its newline in one piece: one write to the system for each answer.
      std::string& answer = session.Answer(line);
      answer.push_back('\n');
      out.write(answer.data(), static_cast<std::streamsize>(answer.size()));
    }
    out.flush();
    if (!out) {
      diagnostics << "velmora: the answer could not be written to standard output; the session ends\n";
      return 1;
    }
    if (recorder) recorder->Tick(session.now_ms());
  }
  if (recorder) recorder->Finish(session.now_ms());
  return 0;
}

int Serve(Session& session, std::istream& in, std::ostream& out, Recorder* recorder) {
  return Serve(session, in, out, std::cerr, recorder);
}

}  // namespace velmora::headless
