// The two languages of the game: the loaders of the text table and of the captions outside it
// (`Nomear_Frases`, `Nomear_Frases_English`), and the two
// notices that have no row of their own in the text table.
#pragma once

#include "shell/game_state.h"

namespace velmora {

class Generico;

// True once the English loader has run. The game keeps no language variable: the language is
// that of the rows loaded last, read off a row the two loaders write differently.
bool EnglishTextsLoaded(const GameState& s);

// What the save page says instead of "the quest was saved" when the quest file could not be
// written, and what the open menu says when the chosen quest file was refused.
const char* QuestNotSavedNotice(const GameState& s);
const char* QuestNotOpenedNotice(const GameState& s);

// The Portuguese texts (the text table at startup, and the language menu's first choice).
void Nomear_Frases(Generico& g);
// The English texts and the captions outside the text table.
void Nomear_Frases_English(Generico& g);

}  // namespace velmora
