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
  return s.Movendo == 0 && s.ActionLatch == 0 && timer_interval_ == 1 &&
         (s.AtualDNA == 0 || s.Script(s.AtualDNA, s.AtualBase) == 0);
}

namespace {

struct ArrowKey {
  int16_t lado;       // walking direction
  int16_t backward;   // menu and target steps: 1 previous, 0 next
  int16_t change;     // number step
};

bool Arrow(int code, ArrowKey& out) {
  switch (code) {
    case keys::kUp: case keys::kPad8: out = {1, 1, 1}; return true;
    case keys::kLeft: case keys::kPad4: out = {2, 1, -10}; return true;
    case keys::kRight: case keys::kPad6: out = {3, 0, 10}; return true;
    case keys::kDown: case keys::kPad2: out = {0, 0, -1}; return true;
    default: return false;
  }
}

}  // namespace

void Generico::KeyDown(int code) {
  GameState& s = state();
  ArrowKey arrow;
  if (Arrow(code, arrow)) {
    if (s.AtualDNA == 0 && s.Movendo == 0) {
      s.Movendo = 1;
      s.Lado = arrow.lado;
    }
    Escolher(*this, arrow.backward);
    Muda_Numero(*this, arrow.change);
    Selecionar(*this, arrow.backward);
    return;
  }
  if (code == keys::kCtrl) {
    if (s.ActionLatch != 0) return;
    s.ActionLatch = 1;
    if (s.AtualDNA == 0) {
      Fala(*this);
    } else if (s.Script(s.AtualDNA, s.AtualBase) == 0) {
      AcknowledgeWait(*this);
    }
    return;
  }
  if (code == keys::kSpace) {
    if (s.AtualDNA == 0) s.AtualDNA = 1;
    return;
  }
  // Every other key is ignored.
}

}  // namespace velmora
