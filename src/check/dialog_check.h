// The check that every dialog page the game can show fits its box: every pair of texts a
// script step or a talker shows, in both languages, laid out as the dialog lays it out.
#pragma once

#include <string>
#include <vector>

#include "screen/screen.h"
#include "screen/text_layout.h"

namespace velmora {

// One page a step can show: its two texts, whether a menu is open while it shows (the option
// row is taken) and where it comes from.
struct DialogPage {
  std::string first, second;
  bool option_row = false;
  std::string where;  // "script 26 (pt)", "talker area 7 (96, 71) (en)"
};

// Every page of the script table and of the areas' talkers, in Portuguese and English: the
// Say steps, the talkers' two texts, the messages the steps join from rows and numbers (the
// widest number each can carry), the quest notices and the equipment menu's former piece.
std::vector<DialogPage> DialogPages();

// What does not fit on `page` laid out on the dialog lines of `sc`: a line wider than its
// box, a line below the box (or on the option row while a menu is open), lines over one
// another, a text that needs more pages than the two a page can become.
std::vector<std::string> DialogPageFaults(const Screen& sc, TextMetrics& metrics, const DialogPage& page);

}  // namespace velmora
