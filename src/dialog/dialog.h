// Opening menus in the dialog strip, shared by the script steps and the list builders.
#pragma once

#include <string>

#include "shell/game_state.h"

namespace velmora {

class Generico;

// What opening a list does to the note label `SubOpcao`.
enum class NoteLabel {
  Leave,            // member menu, skill list, equipment list: text and visibility unchanged
  SetText,          // Menu: the text becomes note 0, visibility unchanged
  SetTextAndShow,   // buy, sell and item lists: the text becomes note 0 and the label shows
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

}  // namespace velmora
