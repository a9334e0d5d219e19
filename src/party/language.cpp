// The language switch: the Portuguese load at startup and the English load of the title
// screen, each writing the text table, the author credit line and the panel captions.
#include "party/language.h"

#include <string>

#include "party/text_table.h"
#include "shell/generico.h"

namespace velmora {

namespace {

// The row that tells the two loads apart: the save page's "quest saved" line.
constexpr int kLanguageWitnessRow = 5;

// Rows 0, 19 and 20 are never filled by either load.
bool PortugueseLoaderWrites(int row) { return (row >= 1 && row <= 18) || (row >= 21 && row < kTextRows); }

struct Notice {
  const char* pt;
  const char* en;
};
constexpr Notice kNotSaved{"A BUSCA NÃO FOI SALVA.", "YOUR QUEST HAS NOT BEEN SAVED."};
constexpr Notice kNotOpened{"A BUSCA NÃO PÔDE SER ABERTA.", "THE QUEST COULD NOT BE OPENED."};

const char* InCurrentLanguage(const GameState& s, const Notice& n) {
  return EnglishTextsLoaded(s) ? n.en : n.pt;
}

}  // namespace

static_assert(kTextRows == std::tuple_size_v<decltype(GameState::Texts)>, "the text table fills Texts");

void Nomear_Frases(Generico& g) {
  GameState& s = g.state();
  for (int row = 0; row < kTextRows; ++row) {
    if (PortugueseLoaderWrites(row)) s.Texts[static_cast<size_t>(row)] = kTextTable[row].pt;
  }
  Screen& sc = g.screen();
  sc.SetText(Ids::kAutor, kAuthorCredit.pt);
  for (const PanelCaption& c : kPanelCaptions) sc.SetText(Ids::kPalavra + c.label, c.pt);
}

void Nomear_Frases_English(Generico& g) {
  Screen& sc = g.screen();
  sc.SetText(Ids::kAutor, kAuthorCredit.en);
  GameState& s = g.state();
  for (int row = 0; row < kTextRows; ++row) {
    if (EnglishLoaderWrites(row)) s.Texts[static_cast<size_t>(row)] = kTextTable[row].en;
  }
  for (const PanelCaption& c : kPanelCaptions) sc.SetText(Ids::kPalavra + c.label, c.en);
}

bool EnglishTextsLoaded(const GameState& s) {
  return s.Texts[kLanguageWitnessRow] == kTextTable[kLanguageWitnessRow].en;
}

const char* QuestNotSavedNotice(const GameState& s) { return InCurrentLanguage(s, kNotSaved); }
const char* QuestNotOpenedNotice(const GameState& s) { return InCurrentLanguage(s, kNotOpened); }

}  // namespace velmora
