// The dialog strip: the menu step, the number step and the action key on a wait, and the
// opening of option lists and number entry that the script steps and list builders share.
#include "dialog/dialog.h"

#include <charconv>
#include <string>

#include "shell/generico.h"

namespace velmora {

std::string NoteText(const MenuNote& note) { return note.empty ? std::string() : std::to_string(note.value); }

void Escolher(Generico& g, int16_t backward) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  if (s.Modo != 1 || !sc.Seta().visible) return;
  int16_t next;
  if (backward != 0) {
    next = s.AtualOpcao <= 0 ? s.MaximaOpcao : static_cast<int16_t>(s.AtualOpcao - 1);
  } else {
    next = s.AtualOpcao < s.MaximaOpcao ? static_cast<int16_t>(s.AtualOpcao + 1) : int16_t{0};
  }
  s.AtualOpcao = next;
  ShowOption(g);
}

namespace {

// The number `Opcao` shows; text that is not a number reads as 0.
long ShownNumber(const std::string& text) {
  long v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

}  // namespace

void Muda_Numero(Generico& g, int16_t change) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  if (s.Modo != 2 || !sc.Seta().visible) return;
  long sum = ShownNumber(sc.Opcao().text) + change;
  if (sum > s.MaximoNumero) sum = s.MaximoNumero;
  if (sum < s.MinimoNumero) sum = s.MinimoNumero;
  sc.SetText(Ids::kOpcao, std::to_string(sum));
}

void AcknowledgeWait(Generico& g) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  if (sc.Escrita().enabled) {
    sc.SetVisible(Ids::kEscrita, false);
    sc.SetEnabled(Ids::kEscrita, false);
  } else {
    s.Modo = 0;
    sc.SetVisible(Ids::kOpcao, false);
    sc.SetVisible(Ids::kSubOpcao, false);
    sc.SetVisible(Ids::kSeta, false);
    s.MaximaOpcao = 0;
    sc.SetVisible(Ids::kSelecao, false);
    sc.SetText(Ids::kTexto + 0, "");
    sc.SetText(Ids::kTexto + 1, "");
  }
  ++s.AtualBase;
}

void ShowOption(Generico& g) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  const int i = s.AtualOpcao;
  if (i < 0 || i >= kMenuSlots) return;
  const int t = s.MenuTextIds[static_cast<size_t>(i)];
  sc.SetText(Ids::kOpcao, t >= 0 && t < static_cast<int>(s.Texts.size()) ? s.Texts[static_cast<size_t>(t)] : "");
  sc.SetText(Ids::kSubOpcao, NoteText(s.MenuNotes[static_cast<size_t>(i)]));
}

void OpenOptionList(Generico& g, int last, NoteLabel note) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  s.Modo = 1;
  s.MaximaOpcao = static_cast<int16_t>(last);
  s.AtualOpcao = 0;
  const int t = s.MenuTextIds[0];
  sc.SetText(Ids::kOpcao, t >= 0 && t < static_cast<int>(s.Texts.size()) ? s.Texts[static_cast<size_t>(t)] : "");
  sc.SetVisible(Ids::kOpcao, true);
  sc.SetVisible(Ids::kSeta, true);
  if (note == NoteLabel::SetText || note == NoteLabel::SetTextAndShow)
    sc.SetText(Ids::kSubOpcao, NoteText(s.MenuNotes[0]));
  if (note == NoteLabel::SetTextAndShow) sc.SetVisible(Ids::kSubOpcao, true);
}

void OpenNumberEntry(Generico& g, int16_t lo, int16_t hi) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  s.Modo = 2;
  s.MinimoNumero = lo;
  s.MaximoNumero = hi;
  sc.SetText(Ids::kOpcao, std::to_string(lo));
  sc.SetVisible(Ids::kOpcao, true);
  sc.SetVisible(Ids::kSeta, true);
}

}  // namespace velmora
