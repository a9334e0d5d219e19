// How many elements of each kind the screen's element table holds, and the pitch the status
// panel's member blocks and the portraits beside them share. The element ids (screen.h), the
// state's view (shell/game_state.h), the panel and every loop over a kind of element derive
// from these.
#pragma once

namespace velmora {

inline constexpr int kViewColumns = 15;
inline constexpr int kViewRows = 11;
inline constexpr int kMapCells = kViewColumns * kViewRows;  // ImgPC 0..164, column + 15 row
inline constexpr int kPortraits = 4;                        // PCVisivel 0..3, one per member
inline constexpr int kPanelLabels = 86;                     // Palavra 0..85: four blocks and the gold line
inline constexpr int kFloatingAmounts = 12;                 // Efeito 0..11, one per foe slot
inline constexpr int kPanelBlockPitch = 112;                // a member block's height, and a portrait's

}  // namespace velmora
