// The game at rest (Generico::AtRest): no script runs or the running one stands on a wait, no
// walking request is pending, and the last tick has cleared the action latch and the delay.
// The window's loop then sleeps until an event instead of waking for every millisecond's tick,
// and the headless session counts such ticks without running them; both hold only if a tick
// at rest changes nothing: checked here over the soak's monkey play (the title, the map, menus
// and battles), and the session against a clock that runs every tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "headless/protocol.h"
#include "party/save_file.h"
#include "soak_monkey.h"

#ifdef VELMORA_TESTS_HAVE_PLATFORM
#include "driver/pacing.h"
#endif

namespace velmora {
namespace {

// What a tick could change: the screen, the random source, the quest, the scalars, the foes,
// the view and (now and then, it is large) the world grid.
struct Snapshot {
  uint64_t revision = 0;
  double next_draw = 0;  // what the random source would draw next
  SavedQuest quest;
  std::vector<int32_t> values;
  std::vector<int16_t> world;

  static Snapshot Of(Generico& g, bool world) {
    const GameState& s = g.state();
    Snapshot n;
    n.revision = g.screen().Revision();
    Random source = g.random();
    n.next_draw = source.Uniform();
    n.quest = CaptureQuest(s);
    n.values = {s.Modo,
                s.DNAX,
                s.BaseX,
                s.MaximoX,
                s.MaximoY,
                s.Lado,
                s.Movendo,
                s.AtualDNA,
                s.AtualBase,
                s.AtualOpcao,
                s.MaximaOpcao,
                s.AtualSorteio,
                s.MaximoNumero,
                s.MinimoNumero,
                s.AtualAlvo,
                s.XFala,
                s.YFala,
                s.Terreno,
                s.Combatendo,
                s.Lutou,
                s.AtualBando,
                s.Xalvo,
                s.Yalvo,
                s.InimigoAlvo,
                s.AtualTurno,
                s.AtualPC,
                s.StatusPanelOn,
                s.TravelMode,
                s.EquipSlot,
                s.Gold,
                s.AreaNo,
                s.BoatX,
                s.BoatY,
                s.SkillNo,
                s.EffectAmount,
                s.ActionLatch,
                g.timer_interval(),
                g.quit() ? 1 : 0};
    for (const FoeRecord& foe : s.Foes) n.values.insert(n.values.end(), foe.f.begin(), foe.f.end());
    for (const MemberRecord& m : s.Party) n.values.insert(n.values.end(), m.f.begin(), m.f.end());
    for (int32_t v : s.MenuValues) n.values.push_back(v);
    const int16_t* view = &s.View[0][0][0];
    n.values.insert(n.values.end(), view, view + sizeof(s.View) / sizeof(int16_t));
    if (world) n.world.assign(&s.World[0][0][0], &s.World[0][0][0] + sizeof(s.World) / sizeof(int16_t));
    return n;
  }
  bool operator==(const Snapshot& o) const {
    return revision == o.revision && next_draw == o.next_draw && quest == o.quest && values == o.values &&
           world == o.world;
  }
};

std::string Difference(const Snapshot& a, const Snapshot& b) {
  if (a.revision != b.revision) return "the screen";
  if (a.next_draw != b.next_draw) return "the random source";
  if (!(a.quest == b.quest)) return "the quest";
  for (size_t i = 0; i < a.values.size(); ++i)
    if (a.values[i] != b.values[i])
      return "value " + std::to_string(i) + ": " + std::to_string(a.values[i]) + " -> " +
             std::to_string(b.values[i]);
  return "the world";
}

TEST(Rest, ATickAtRestChangesNothing) {
  uint64_t checked = 0, on_wait = 0;
  for (uint64_t seed = 1; seed <= 9; ++seed) {
    Generico g(Host{640, 480, "/nonexistent/velmora-rest-test", seed, {}});
    g.Inicializar();
    soak::Monkey monkey(seed);
    ASSERT_TRUE(soak::SetUpScene(g, static_cast<soak::Scene>(seed % 3), monkey));
    g.Tick();  // the scene was set up around the ticks: the status refresh catches up
    for (int key = 0; key < 20000 && !g.quit(); ++key) {
      for (int i = monkey.Pause(); i > 0 && !g.quit(); --i) {
        if (!g.AtRest()) {
          g.Tick();
          continue;
        }
        const bool world = checked % 64 == 0;
        const Snapshot before = Snapshot::Of(g, world);
        g.Tick();
        const Snapshot after = Snapshot::Of(g, world);
        ASSERT_TRUE(after == before) << "seed " << seed << ", script " << g.state().AtualDNA << " element "
                                     << g.state().AtualBase << ": " << Difference(before, after);
        ++checked;
        on_wait += g.state().AtualDNA != 0;
      }
      g.KeyDown(monkey.Key(g.state()));
    }
  }
  // Both kinds of rest were seen: the map, and scripts on their waits.
  EXPECT_GT(checked - on_wait, 1000u);
  EXPECT_GT(on_wait, 1000u);
}

TEST(Rest, WalkingRequestsAndRunningStepsAreNotRest) {
  Generico g(Host{640, 480, "/nonexistent/velmora-rest-test", 1, {}});
  g.Inicializar();
  GameState& s = g.state();
  EXPECT_FALSE(g.AtRest());  // the opening's first steps
  for (int i = 0; i < 100 && !g.AtRest(); ++i) g.Tick();
  ASSERT_TRUE(g.AtRest());  // the language question's wait
  g.KeyDown(keys::kCtrl);
  EXPECT_FALSE(g.AtRest());  // moved past the wait
  s.AtualDNA = 0;
  g.Tick();
  EXPECT_TRUE(g.AtRest());  // no script
  s.Movendo = 1;
  EXPECT_FALSE(g.AtRest());
  s.Movendo = 0;
  EXPECT_TRUE(g.AtRest());
  // Ctrl on the map facing an empty floor cell: no script, but the latch holds until the
  // next tick.
  s.Party[0][MemberRecord::Facing] = 0;
  ASSERT_EQ(s.Cell(ActionScript, s.Party[0][MemberRecord::Row] + 1, s.Party[0][MemberRecord::Column]), 0);
  g.KeyDown(keys::kCtrl);
  ASSERT_EQ(s.AtualDNA, 0);
  EXPECT_FALSE(g.AtRest());
  g.Tick();
  EXPECT_TRUE(g.AtRest());
  // A delay asked for by the last step: the next tick sets the interval back.
  g.set_timer_interval(250);
  EXPECT_FALSE(g.AtRest());
}

// The headless session counts the ticks at rest without running them. Beside it, the same
// commands on a clock that runs every tick: after each command both stand at the same time
// with the same number of ticks and the same game.
class EveryTickClock {
 public:
  EveryTickClock() : g_(Host{640, 480, "/nonexistent/velmora-rest-test", 1, [this] { return now_; }}) {
    g_.Inicializar();
  }
  void Key(int code) { g_.KeyDown(code); }
  void Run(uint64_t ms) {
    const uint64_t end = now_ + ms;
    while (!g_.quit() && next_ <= end) Due();
    now_ = end;
  }
  void Until(headless::Condition c, uint64_t ms) {
    const uint64_t end = now_ + ms;
    while (!Holds(c)) {
      if (g_.quit() || next_ > end) {
        now_ = end;
        return;
      }
      Due();
    }
  }
  Generico& game() { return g_; }
  uint64_t now() const { return now_; }

 private:
  bool Holds(headless::Condition c) const {
    const GameState& s = g_.state();
    if (c == headless::Condition::Idle) return s.AtualDNA == 0 && s.Movendo == 0;
    if (c == headless::Condition::Wait) return s.AtualDNA > 0 && s.Script(s.AtualDNA, s.AtualBase) == 0;
    return g_.quit();
  }
  void Due() {
    now_ = next_;
    g_.Tick();
    next_ = now_ + static_cast<uint64_t>(g_.timer_interval());
  }
  uint64_t now_ = 0, next_ = 1;
  Generico g_;
};

TEST(Rest, TheHeadlessSessionCountsTicksAtRestAsIfItRanThem) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/bench/session.txt");
  ASSERT_TRUE(in.good());
  headless::Options options;
  options.seed = 1;
  options.save_dir = "/nonexistent/velmora-rest-test";
  headless::Session session(options);
  EveryTickClock clock;
  int commands = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    headless::Command c;
    std::string error;
    ASSERT_TRUE(headless::ParseCommand(line, &c, &error)) << line;
    session.Handle(line);
    if (c.kind == headless::CommandKind::Key) clock.Key(c.code);
    if (c.kind == headless::CommandKind::Run) clock.Run(static_cast<uint64_t>(c.ms));
    if (c.kind == headless::CommandKind::Until) clock.Until(c.condition, static_cast<uint64_t>(c.ms));
    ++commands;
    ASSERT_EQ(session.now_ms(), clock.now()) << line << " (command " << commands << ")";
    ASSERT_EQ(session.game().ticks(), clock.game().ticks()) << line << " (command " << commands << ")";
    ASSERT_TRUE(Snapshot::Of(session.game(), commands % 50 == 0) ==
                Snapshot::Of(clock.game(), commands % 50 == 0))
        << line << " (command " << commands << ")";
  }
  EXPECT_GT(commands, 500);
}

#ifdef VELMORA_TESTS_HAVE_PLATFORM
TEST(Rest, TimeSpentAtRestIsNotMadeUpInTicks) {
  using driver::GameTimer;
  GameTimer t(0);
  t.Advance(5, 1);
  while (t.Due()) t.Ticked(1);
  // Forty seconds at rest, then a key: the next tick comes a millisecond later, once.
  t.Rest(40005);
  t.Advance(40005, 1);
  EXPECT_FALSE(t.Due());
  EXPECT_EQ(t.RealMsUntilTick(1), 1u);
  t.Advance(40006, 1);
  int ticks = 0;
  while (t.Due()) {
    t.Ticked(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(t.dropped_ms(), 0u);
  // A delay asked for before the rest still runs its course after it.
  t.Advance(40007, 1);
  ASSERT_TRUE(t.Due());
  t.Ticked(300);
  t.Rest(50000);
  EXPECT_EQ(t.RealMsUntilTick(1), 300u);
}
#endif

}  // namespace
}  // namespace velmora
