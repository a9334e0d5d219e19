// Opening menus in the dialog strip, shared by the script steps and the list builders.
#pragma once

#include <string>
#include <vector>

#include "screen/screen.h"
#include "screen/text_layout.h"
#include "shell/game_state.h"

namespace velmora {

class Generico;

// What opening a list does to the note label `SubOpcao`.
enum class NoteLabel {
  Leave,           // member menu, skill list, equipment list: text and visibility unchanged
  SetText,         // Menu: the text becomes note 0, visibility unchanged
  SetTextAndShow,  // buy, sell and item lists: the text becomes note 0 and the label shows
};

// Opens an option list of options 0..last whose labels are already in MenuTextIds.
void OpenOptionList(Generico& g, int last, NoteLabel note);
// Opens number entry between lo and hi.
void OpenNumberEntry(Generico& g, int16_t lo, int16_t hi);
// `Opcao` and `SubOpcao` show the highlighted option.
void ShowOption(Generico& g);
// A note as the player sees it: decimal, or nothing.
std::string NoteText(const MenuNote& note);

// The keys of the dialog strip: the menu step (`backward` for up), the number step, and the
// action key on a wait.
void Escolher(Generico& g, int16_t backward);
void Muda_Numero(Generico& g, int16_t change);
void AcknowledgeWait(Generico& g);

// The dialog lines. Texto(0) shows the first text from the top of the box, wrapped in its width;
// Texto(1) shows the second below the first text's last line (at its own place when the first
// takes one line), wrapped too. A second text with a run of blanks is a column header: it
// stands over the option row, its first part over the options and its last over the notes.
// When the second text does not fit below the first (in the box, and above the option row
// while a menu is open), the page shows the first alone and the second waits in `DialogHeld`
// for the next page, which the action key on the wait shows before the script goes on.
void ShowDialogTexts(Generico& g, const std::string& first, const std::string& second);
// The first line only changes; the second text (shown or waiting) stays.
void ShowFirstDialogText(Generico& g, const std::string& first);
// Lays the shown texts out again (a menu has opened: the option row is taken).
void LayOutDialog(Generico& g);

// Where the texts of one page stand, in the pixels of the play area.
struct DialogLayout {
  std::vector<std::string> first_lines, second_lines;  // none for an empty text
  double first_left = 0, first_top = 0;
  int first_width = 0;
  double second_left = 0, second_top = 0;  // Texto(1)'s box
  int second_width = 0, second_height = 0;
  Align second_align = Align::Center;
  bool second_wraps = false;
  bool second_waits = false;  // the second text does not fit: it is the next page
  int line_skip = 0, line_height = 0;
  double bottom = 0;  // the lowest row the texts may reach: the box's bottom or the option row's top
  // The row below the last line of the first or the second text (their top when empty).
  double FirstBottom() const;
  double SecondBottom() const;
};
// The layout of `first` and `second` on the dialog lines of `sc` (their places and fonts),
// with the option row taken or free.
DialogLayout LayOutDialogPage(const Screen& sc, TextMetrics& metrics, const std::string& first,
                              const std::string& second, bool option_row);

}  // namespace velmora
