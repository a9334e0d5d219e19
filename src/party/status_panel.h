// The status panel right of the map: four member blocks of 21 labels and the gold line, the
// member portraits, and the refresh that recomputes and shows every present member.
#pragma once

#include "screen/screen.h"

namespace velmora {
class Generico;
}

namespace velmora {

class Generico;

inline constexpr int kPanelBlockLabels = 21;  // labels 21 b + 0 .. 21 b + 20 of block b
inline constexpr int kGoldCaptionLabel = kPortraits * kPanelBlockLabels;  // after one block per member
inline constexpr int kGoldLabel = kGoldCaptionLabel + 1;
static_assert(kGoldLabel + 1 == kPanelLabels, "the panel's labels are its member blocks and the gold line");

// Places the kPanelLabels `Palavra` labels where the panel is designed (play-area pixels, before the
// centring), with their fonts, alignment, colours and initial Portuguese captions; all hidden.
// The game lays the panel out when it is made (Generico's constructor).
void LayOutStatusPanel(Screen& sc);

// The whole refresh: the level and statistics rules applied to the members, every label of
// the panel written, the portraits kept to the classes' sprite sets. `Planilha` (each tick of
// a quest) runs it only when what the panel shows can have changed.
void RefreshStatusPanel(Generico& g);

// The captions of the panel (the level, life, mana, attack, defense and next-level captions of
// each block and the gold caption). A caption is drawn whole, however wide its text: its box is
// sized to its text and stands above the number labels beside it. The widest, the English
// "DEFENSE:" (61 px for a 57 px label), reaches 5 px into the empty left end of its number's
// box (41 px, its digits aligned right); no number moves.
bool IsPanelCaption(int label);

// A member's portrait: picture 1 of the sprite set composed over a black square.
PictureRef PortraitOf(int sprite_set);

// The status refresh of every tick of a quest: the level and statistics rules, then the labels.
void Planilha(Generico& g);
// The portrait of `member`.
void Posicionar_Icones(Generico& g, int member);

}  // namespace velmora
