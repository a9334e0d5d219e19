// The dialog strip: the menu step, the number step and the action key on a wait, and the
// opening of option lists and number entry that the script steps and list builders share.
#include "dialog/dialog.h"

#include <algorithm>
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
  } else if (!s.DialogHeld.empty()) {
    // The page's second text comes on a page of its own; the script still waits.
    const std::string next = s.DialogHeld;
    ShowDialogTexts(g, next, "");
    return;
  } else {
    s.Modo = 0;
    sc.SetVisible(Ids::kOpcao, false);
    sc.SetVisible(Ids::kSubOpcao, false);
    sc.SetVisible(Ids::kSeta, false);
    s.MaximaOpcao = 0;
    sc.SetVisible(Ids::kSelecao, false);
    ShowDialogTexts(g, "", "");
  }
  ++s.AtualBase;
}

void ShowOption(Generico& g) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  const int i = s.AtualOpcao;
  if (i < 0 || i >= kMenuSlots) return;
  const int t = s.MenuTextIds[static_cast<size_t>(i)];
  sc.SetText(Ids::kOpcao,
             t >= 0 && t < static_cast<int>(s.Texts.size()) ? s.Texts[static_cast<size_t>(t)] : "");
  sc.SetText(Ids::kSubOpcao, NoteText(s.MenuNotes[static_cast<size_t>(i)]));
}

void OpenOptionList(Generico& g, int last, NoteLabel note) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  s.Modo = 1;
  s.MaximaOpcao = static_cast<int16_t>(last);
  s.AtualOpcao = 0;
  const int t = s.MenuTextIds[0];
  sc.SetText(Ids::kOpcao,
             t >= 0 && t < static_cast<int>(s.Texts.size()) ? s.Texts[static_cast<size_t>(t)] : "");
  sc.SetVisible(Ids::kOpcao, true);
  sc.SetVisible(Ids::kSeta, true);
  LayOutDialog(g);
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
  LayOutDialog(g);
}

// --- the dialog lines ------------------------------------------------------------------------

namespace {

// Texto(1)'s place and size relative to Texto(0) in the element table: 8 px inside its sides,
// 32 px below its top, 33 px high.
struct SecondLinePlace {
  double inset = 0, below = 0;
  int height = 0;
};
const SecondLinePlace& DesignedSecondLine() {
  static const SecondLinePlace kPlace = [] {
    const Screen designed;
    const Element& first = designed.At(Ids::kTexto + 0);
    const Element& second = designed.At(Ids::kTexto + 1);
    return SecondLinePlace{second.left - first.left, second.top - first.top, second.height};
  }();
  return kPlace;
}

// A menu is open: the option row is taken.
bool OptionRowTaken(const Screen& sc) { return sc.At(Ids::kSeta).visible; }

}  // namespace

double DialogLayout::FirstBottom() const {
  if (first_lines.empty()) return first_top;
  return first_top +
         static_cast<double>((static_cast<int>(first_lines.size()) - 1) * line_skip + line_height);
}

double DialogLayout::SecondBottom() const {
  if (second_lines.empty()) return second_top;
  return second_top +
         static_cast<double>((static_cast<int>(second_lines.size()) - 1) * line_skip + line_height);
}

DialogLayout LayOutDialogPage(const Screen& sc, TextMetrics& metrics, const std::string& first,
                              const std::string& second, bool option_row) {
  const Element& box = sc.At(Ids::kTexto + 0);
  const SecondLinePlace& place = DesignedSecondLine();
  DialogLayout l;
  l.line_skip = metrics.LineSkip(box.font);
  l.line_height = metrics.LineHeight(box.font);
  l.first_left = box.left;
  l.first_top = box.top;
  l.first_width = box.width;
  l.bottom = option_row ? sc.At(Ids::kOpcao).top : box.top + box.height;
  if (!first.empty()) l.first_lines = WrapText(first, box.width, metrics, box.font);
  l.second_left = box.left + place.inset;
  l.second_top = box.top + place.below;
  l.second_width = box.width - 2 * static_cast<int>(place.inset);
  l.second_height = place.height;
  if (second.empty()) return l;

  // A column header stands over the option row: its parts over the options and the notes.
  std::string left, right;
  if (SplitColumns(second, &left, &right)) {
    const Element& option = sc.At(Ids::kOpcao);
    const Element& note = sc.At(Ids::kSubOpcao);
    l.second_left = option.left;
    l.second_width = static_cast<int>(note.left + note.width - option.left);
    l.second_align = Align::Columns;
    l.second_lines = {second};
  } else {
    l.second_wraps = true;
    l.second_lines = WrapText(second, l.second_width, metrics, box.font);
  }
  // Below the first text's last line; at the line's own place while the first takes one line.
  auto fits = [&](double top) {
    DialogLayout at = l;
    at.second_top = top;
    return at.SecondBottom() <= l.bottom && l.FirstBottom() <= l.bottom;
  };
  const double below = box.top + static_cast<double>(static_cast<int>(l.first_lines.size()) * l.line_skip);
  double top = std::max(below, l.second_top);
  if (!fits(top) && fits(below)) top = below;
  if (!fits(top)) {  // the second text becomes the next page
    DialogLayout alone = l;
    alone.second_lines.clear();
    alone.second_waits = true;
    alone.second_left = box.left + place.inset;
    alone.second_width = box.width - 2 * static_cast<int>(place.inset);
    alone.second_align = Align::Center;
    alone.second_wraps = false;
    return alone;
  }
  l.second_top = top;
  // As high as its lines, at least its designed height, and not past the bottom of the box.
  l.second_height = std::min(std::max(place.height, static_cast<int>(l.SecondBottom() - top)),
                             static_cast<int>(box.top + box.height - top));
  return l;
}

void LayOutDialog(Generico& g) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  const Element& box = sc.At(Ids::kTexto + 0);
  const SecondLinePlace& place = DesignedSecondLine();
  TextMetrics* metrics = g.host().text_metrics;
  if (!metrics) {  // nothing measures the texts: each is one line at its place
    sc.SetBox(Ids::kTexto + 1, box.left + place.inset, box.top + place.below,
              box.width - 2 * static_cast<int>(place.inset), place.height, Align::Center, false);
    return;
  }
  const DialogLayout l = LayOutDialogPage(sc, *metrics, sc.At(Ids::kTexto + 0).text,
                                          sc.At(Ids::kTexto + 1).text, OptionRowTaken(sc));
  if (l.second_waits) {
    s.DialogHeld = sc.At(Ids::kTexto + 1).text;
    sc.SetText(Ids::kTexto + 1, "");
  }
  sc.SetBox(Ids::kTexto + 1, l.second_left, l.second_top, l.second_width, l.second_height, l.second_align,
            l.second_wraps);
}

void ShowDialogTexts(Generico& g, const std::string& first, const std::string& second) {
  Screen& sc = g.screen();
  g.state().DialogHeld.clear();
  sc.SetText(Ids::kTexto + 0, first);
  sc.SetText(Ids::kTexto + 1, second);
  LayOutDialog(g);
}

void ShowFirstDialogText(Generico& g, const std::string& first) {
  const GameState& s = g.state();
  const std::string second = s.DialogHeld.empty() ? g.screen().At(Ids::kTexto + 1).text : s.DialogHeld;
  ShowDialogTexts(g, first, second);
}

}  // namespace velmora
