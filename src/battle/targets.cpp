// Choosing a foe: the selection frame stands in the cell to the left of the chosen foe and the
// arrow keys move it through the living foes in slot order (column 6 top to bottom, then
// columns 9 and 12), wrapping from slot 11 to slot 0 and back.
#include "battle/battle.h"
#include "battle/monsters.h"
#include "shell/generico.h"

namespace velmora {

namespace {

int16_t Forward(int16_t slot) { return slot > 10 ? int16_t{0} : static_cast<int16_t>(slot + 1); }
int16_t Back(int16_t slot) { return slot < 1 ? int16_t{11} : static_cast<int16_t>(slot - 1); }

void TargetCellOfSlot(GameState& s) {
  const FoeRecord& foe = FoeIn(s, s.InimigoAlvo);
  s.Xalvo = static_cast<int16_t>(foe[FoeRecord::Column]);
  s.Yalvo = static_cast<int16_t>(foe[FoeRecord::Row]);
}

}  // namespace

void Selecionar_Alvo(Generico& g) {
  GameState& s = g.state();
  for (int i = 0; i < kFoeSlots; ++i) {
    const FoeRecord& foe = s.Foes[static_cast<size_t>(i)];
    if (foe[FoeRecord::Column] == s.Xalvo && foe[FoeRecord::Row] == s.Yalvo) {
      s.InimigoAlvo = static_cast<int16_t>(i);
      return;
    }
  }
}

// dir 0 passes over fallen and empty slots forward, dir 1 backward. With no living foe at
// all (the turn logic never opens a selection then) the frame stays on the slot it has.
void Posicionar_Selecao(Generico& g, int dir) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  if (s.InimigoAlvo < 0 || s.InimigoAlvo >= kFoeSlots) {
    s.InimigoAlvo = 0;
    TargetCellOfSlot(s);
  }
  for (int tries = 0; tries < kFoeSlots && !FoeAlive(s, s.InimigoAlvo); ++tries) {
    s.InimigoAlvo = dir == 0 ? Forward(s.InimigoAlvo) : Back(s.InimigoAlvo);
    TargetCellOfSlot(s);
  }
  const int beside = Lugar(s.Xalvo - 1, s.Yalvo);
  sc.SetVisible(Ids::kSelecao, false);
  if (beside >= 0 && beside < kMapCells) {
    const Element& cell = sc.At(Ids::kImgPC + beside);
    sc.Move(Ids::kSelecao, cell.left, cell.top);
  }
  sc.SetVisible(Ids::kSelecao, true);
}

// An arrow key while the frame is up: dir 0 for Right and Down, 1 for Up and Left.
void Selecionar(Generico& g, int16_t dir) {
  GameState& s = g.state();
  if (!g.screen().Selecao().visible) return;
  Selecionar_Alvo(g);
  s.InimigoAlvo = dir == 0 ? Forward(s.InimigoAlvo) : Back(s.InimigoAlvo);
  TargetCellOfSlot(s);
  Posicionar_Selecao(g, dir);
}

}  // namespace velmora
