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
// each block and the gold caption). A caption is drawn whole, however wide its text, on the
// black of the panel: it is sized to its text, has no background of its own and stands above
// the number labels beside it, which it therefore never covers or moves.
bool IsPanelCaption(int label);

// A member's portrait: picture 1 of the sprite set composed over a black square.
PictureRef PortraitOf(int sprite_set);

}  // namespace velmora
