// The status panel right of the map: four member blocks of 21 labels and the gold line, the
// member portraits, and the refresh that recomputes and shows every present member each tick.
#pragma once

#include "screen/screen.h"

namespace velmora {

inline constexpr int kPanelBlockLabels = 21;  // labels 21 b + 0 .. 21 b + 20 of block b
inline constexpr int kGoldCaptionLabel = 84;
inline constexpr int kGoldLabel = 85;
inline constexpr int kPanelLabels = 86;

// Places the 86 `Palavra` labels where the panel is designed (play-area pixels, before the
// centring), with their fonts, alignment, colours and initial Portuguese captions; all hidden.
// The screen's constructor calls it.
void LayOutStatusPanel(Screen& sc);

// The captions of the panel (the level, life, mana, attack, defense and next-level captions of
// each block and the gold caption). A caption is drawn whole, however wide its text: its box is
// sized to its text and stands above the number labels beside it. The widest, the English
// "DEFENSE:" (61 px for a 57 px label), reaches 5 px into the empty left end of its number's
// box (41 px, its digits aligned right); no number moves.
bool IsPanelCaption(int label);

// A member's portrait: picture 1 of the sprite set composed over a black square.
PictureRef PortraitOf(int sprite_set);

}  // namespace velmora
