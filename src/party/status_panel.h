// The status panel right of the map: four member blocks of 21 labels and the gold line, the
// member portraits, and the refresh that recomputes and shows every present member.
#pragma once

#include "screen/screen.h"

namespace velmora {
class Generico;
}

namespace velmora {

inline constexpr int kPanelBlockLabels = 21;  // labels 21 b + 0 .. 21 b + 20 of block b
inline constexpr int kGoldCaptionLabel = 84;
inline constexpr int kGoldLabel = 85;

// Places the 86 `Palavra` labels where the panel is designed (play-area pixels, before the
// centring), with their fonts, alignment, colours and initial Portuguese captions; all hidden.
// The screen's constructor calls it.
void LayOutStatusPanel(Screen& sc);

// The whole refresh: the level and statistics rules applied to the members, every label of
// the panel written, the portraits kept to the classes' sprite sets. `Planilha` (each tick of
// a quest) runs it only when what the panel shows can have changed.
void RefreshStatusPanel(Generico& g);

// A member's portrait: picture 1 of the sprite set composed over a black square.
PictureRef PortraitOf(int sprite_set);

}  // namespace velmora
