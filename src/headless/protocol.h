// The headless automation protocol: a game on a virtual clock, driven one command a line, each
// answered with one line of JSON. The verbs and their operands are the table of protocol.cpp
// (Verbs()), what each does and answers is Session::Execute, and docs/automation.md describes
// them for their users; the tests hold the table to that description and to the fuzz corpus.
// Anything else, or a command with bad operands, is answered {"ok":false,"error":"..."} and
// changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "driver/presentation.h"
#include "driver/replay.h"
#include "headless/state_json.h"
#include "shell/generico.h"

namespace velmora::headless {

enum class CommandKind { Key, Run, Until, State, World, Screenshot, Quit };
enum class Condition { Idle, Wait, Quit };

struct Command {
  CommandKind kind = CommandKind::State;
  int code = 0;  // key
  driver::KeyKind key_kind = driver::KeyKind::Press;
  int64_t ms = 0;  // run MS, until ... MAXMS
  Condition condition = Condition::Idle;
  std::string path;  // screenshot
};

// One verb of the protocol: its name, its usage as the error for wrong operands shows it, a
// line that uses it, and the command it makes.
struct Verb {
  std::string_view name;
  std::string_view usage;
  std::string_view example;
  CommandKind kind;
};

// Every verb, in the order an unknown command lists them (the table in protocol.cpp).
const std::vector<Verb>& Verbs();

// Largest MS / MAXMS accepted.
inline constexpr int64_t kMaxMilliseconds = 2147483647;

// The virtual-key code of a key name (up, down, left, right, kp8, kp2, kp4, kp6, ctrl, space),
// or -1.
int KeyCodeOfName(std::string_view name);

// Parses one line. False with *error set when the line is not a command.
bool ParseCommand(std::string_view line, Command* out, std::string* error);

struct Options {
  uint64_t seed = 0;        // seed_base of the random source
  int screen_width = 640;   // the physical screen: the play area is drawn at the largest
  int screen_height = 480;  // whole factor that fits it, and the game centres on its size
                            // divided by that factor
  int scale = 0;            // a factor 1..16 instead of the largest that fits; 0: that one
  std::string save_dir = ".";
  TextMetrics* text_metrics = nullptr;  // the fonts' measures, for the dialog's page layout
};

// Writes the PNG of the game's screen, the whole physical screen of `layout`, to `path`; false
// with *error set on failure.
using ScreenshotFn = std::function<bool(const Generico& game, const driver::ScreenLayout& layout,
                                        const std::string& path, std::string* error)>;

// One game on a virtual clock. The game is started (Inicializar) at virtual time 0; a tick falls
// due every timer_interval() ms of virtual time, the first at 1 ms.
class Session {
 public:
  explicit Session(const Options& options, ScreenshotFn screenshot = {});
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Carries out one line and returns its one-line JSON answer (without the newline).
  std::string Handle(std::string_view line);
  // The same answer in a buffer the session keeps, valid until the next command.
  const std::string& Respond(std::string_view line);
  // The same, in a buffer the caller may add to (Serve adds the newline there).
  std::string& Answer(std::string_view line);
  // True once a `quit` command has been handled.
  bool finished() const { return finished_; }
  // A new run of the program with `seed`: the game is started again at virtual time 0 with the
  // same screen and save directory (what an earlier run saved is still there).
  void Restart(uint64_t seed);
  // Called with the virtual time and every key the game is given.
  void set_key_observer(std::function<void(uint64_t now_ms, driver::KeyEvent key)> observer) {
    on_key_ = std::move(observer);
  }

  Generico& game() { return *game_; }
  // The physical screen, its factor and the logical size the game was started with.
  const driver::ScreenLayout& layout() const { return layout_; }
  const Generico& game() const { return *game_; }
  uint64_t now_ms() const { return now_; }
  const Options& options() const { return options_; }

  // The clock, for drivers and tests: advances by `ms`, running the ticks that fall due; returns
  // how many ran. After the game's own quit no tick runs, but the clock still moves.
  uint64_t Advance(int64_t ms);
  // Runs until `condition` holds or `max_ms` have passed; *elapsed gets the virtual ms taken.
  bool RunUntil(Condition condition, int64_t max_ms, int64_t* elapsed);
  bool Holds(Condition condition) const;

 private:
  // Carries out a parsed command; its answer goes into the empty *answer.
  void Execute(const Command& c, std::string* answer);
  void TickDue();  // the clock moves to the next due tick, which runs
  // At rest (Generico::AtRest) every tick due up to `end` would change nothing: they are
  // counted, the clock moves to the last of them, and their number is returned (0 when the
  // game is not at rest).
  uint64_t CountRestUntil(uint64_t end);

  void Start();

  Options options_;
  ScreenshotFn screenshot_;
  std::function<void(uint64_t, driver::KeyEvent)> on_key_;
  StateAnswer state_;
  std::string answer_;
  driver::ScreenLayout layout_;
  uint64_t now_ = 0;       // virtual milliseconds since startup
  uint64_t next_due_ = 1;  // when the next tick falls due
  std::unique_ptr<Generico> game_;
  bool finished_ = false;
};

class Recorder;

// The longest command line read whole; a longer one is answered with an error and skipped,
// so a line costs at most this much memory.
inline constexpr size_t kMaxLineBytes = 8192;

// Reads one line (without its '\n') into *line. A line longer than kMaxLineBytes is read to
// its end but keeps only its first kMaxLineBytes, with *too_long set. False at the end of
// input with nothing read.
bool ReadLine(std::istream& in, std::string* line, bool* too_long);

// Reads commands from `in` until `quit` or the end of input, answering each on `out` (flushed
// after every answer). A line starting with # is a note and gets no answer, except that
// "#! seed N" starts a new run of the program with seed N (a recording's first line). With a
// `recorder`, the session is recorded as it goes: every key with its virtual time, and the time
// up to the end. Returns the process exit status: 0, or 1 when an answer cannot be written (the
// session then ends at once with a message on `diagnostics`).
int Serve(Session& session, std::istream& in, std::ostream& out, std::ostream& diagnostics,
          Recorder* recorder = nullptr);
// The same with the message on standard error.
int Serve(Session& session, std::istream& in, std::ostream& out, Recorder* recorder = nullptr);

}  // namespace velmora::headless
