// The text table: every text the player reads, in Portuguese and English, indexed by row.
//
// Scripts, menus and the data tables store row numbers only. `Nomear_Frases` loads the
// Portuguese column (rows 1..18 and 21..282); `Nomear_Frases_English` later overwrites rows
// 1..18, 21..277 and 280 with the English column and leaves 278, 279, 281 and 282 (the language
// menu and its hints) as they were. The `en` column below is what a row holds after that English
// load, so a row the English loader never writes holds the Portuguese text in both columns.
#pragma once

namespace velmora {

inline constexpr int kTextRows = 283;  // rows 0..282

// One row of `Texts`, UTF-8, exactly as the game shows it.
struct TextRow {
  const char* pt;
  const char* en;
};

// Row i = text i. Rows 0, 19 and 20 are never filled and hold "" in both columns; scripts use
// row 0 for a dialog line that stays empty.
extern const TextRow kTextTable[kTextRows];

// The language-dependent captions of the status panel: the `Palavra` label (0..85) each goes on,
// its initial (Portuguese) caption and the caption `Nomear_Frases_English` writes there. Member
// block b holds labels 21*b + 0 .. 21*b + 20; listed block by block, then the gold caption.
struct PanelCaption {
  int label;
  const char* pt;
  const char* en;
};
inline constexpr int kPanelCaptionCount = 21;
extern const PanelCaption kPanelCaptions[kPanelCaptionCount];

// The author credit line of the title screen (`Autor`): the caption at start and the one the
// English load puts there.
extern const TextRow kAuthorCredit;

// True if `Nomear_Frases_English` writes row `row` (1..18, 21..277 and 280); false for the rows
// it leaves alone and for numbers outside 0..282.
bool EnglishLoaderWrites(int row);

}  // namespace velmora
