// The timer tick and the key handler. The key handler never acts on the world itself: it
// records requests (a walking direction, the action key) and passes the arrow keys to the
// menu, number and target steps; the tick carries the requests out in a fixed order.
#include "battle/battle.h"
#include "dialog/dialog.h"
#include "party/status_panel.h"
#include "script/interpreter.h"
#include "shell/generico.h"
#include "world/movement.h"

namespace velmora {

void Generico::Tick() {
  GameState& s = state();
  ++ticks_;
  set_timer_interval(1);  // a delay asked for by the last step stretched one interval only
  Ativar_DNAs(*this);
  if (s.StatusPanelOn == 1) Planilha(*this);
  s.ActionLatch = 0;
  if (s.Movendo != 1) return;
  // A walk never starts while a script runs: its step script would take the place of the
  // running one at that one's position. The keys do not let both start before one tick; should
  // a request still meet a script, the script came first and the walk is dropped.
  if (s.AtualDNA != 0) {
    s.Movendo = 0;
    return;
  }
  s.Movendo = 2;
  switch (s.Lado) {
    case 1: Norte(*this); break;
    case 2: Oeste(*this); break;
    case 3: Leste(*this); break;
    default: Sul(*this); break;
  }
}

bool Generico::AtRest() const {
  const GameState& s = state();
  // The tick clears the action latch (Ctrl counts once a tick) and sets the interval back to
  // 1 ms: until it has, it still has something to do.
  return s.Movendo == 0 && s.ActionLatch == 0 && timer_interval_ == 1 && (s.AtualDNA == 0 || s.ScriptWaits());
}

namespace {

struct ArrowKey {
  int16_t lado;      // walking direction
  int16_t backward;  // menu and target steps: 1 previous, 0 next
  int16_t change;    // number step
};

bool Arrow(int code, ArrowKey& out) {
  switch (code) {
    case keys::kUp:
    case keys::kPad8: out = {1, 1, 1}; return true;
    case keys::kLeft:
    case keys::kPad4: out = {2, 1, -10}; return true;
    case keys::kRight:
    case keys::kPad6: out = {3, 0, 10}; return true;
    case keys::kDown:
    case keys::kPad2: out = {0, 0, -1}; return true;
    default: return false;
  }
}

// The walking request of an arrow: recorded only while no script runs and none is pending.
void RequestWalk(GameState& s, const ArrowKey& arrow) {
  if (s.AtualDNA == 0 && s.Movendo == 0) {
    s.Movendo = 1;
    s.Lado = arrow.lado;
  }
}

// The menu, number and target steps, each acting only in its own situation.
void ArrowToSteps(Generico& g, const ArrowKey& arrow) {
  Escolher(g, arrow.backward);
  Muda_Numero(g, arrow.change);
  Selecionar(g, arrow.backward);
}

}  // namespace

// A walk and a script never start before the same tick: an arrow walks only while no script
// runs, and Space or Ctrl on the map start one only while no walking request is pending.
// Whichever of the keys comes first wins; the other is dropped.
void Generico::KeyDown(int code) {
  GameState& s = state();
  ArrowKey arrow;
  if (Arrow(code, arrow)) {
    RequestWalk(s, arrow);
    ArrowToSteps(*this, arrow);
    return;
  }
  if (code == keys::kCtrl) {
    if (s.ActionLatch != 0) return;
    s.ActionLatch = 1;
    if (s.AtualDNA == 0) {
      if (s.Movendo == 0) Fala(*this);
    } else if (s.ScriptWaits()) {
      AcknowledgeWait(*this);
    }
    return;
  }
  if (code == keys::kSpace) {
    if (s.AtualDNA == 0 && s.Movendo == 0) s.AtualDNA = 1;
    return;
  }
  // Every other key is ignored.
}

void Generico::KeyRepeat(int code) {
  ArrowKey arrow;
  if (Arrow(code, arrow)) {
    ArrowToSteps(*this, arrow);
  } else {
    KeyDown(code);
  }
}

void Generico::WalkKey(int code) {
  ArrowKey arrow;
  if (Arrow(code, arrow)) RequestWalk(state(), arrow);
}

}  // namespace velmora
