// Walking: the passability tests and the steps of a walking handler, beside the handlers and
// the action key of shell/operations.h.
#pragma once

namespace velmora {

class Generico;

// 1 if the leader may step up (down, left, right); may turn TravelMode 1 into 2 (landing).
int Norte_Livre(Generico& g);
int Sul_Livre(Generico& g);
int Oeste_Livre(Generico& g);
int Leste_Livre(Generico& g);
// The leader turns to facing f and his step frame toggles.
void Virar_PC(Generico& g, int facing);
// Every follower onto the cell of the member before him; on the step off the boat, the
// boat's cell is remembered.
void Posicionar_Grupo(Generico& g);
// Finishes a step made in direction f (a facing code).
void Movimento(Generico& g, int facing);

}  // namespace velmora
