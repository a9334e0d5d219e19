// Walking: the four walking handlers and the action key on the map, the passability tests and
// the steps of a walking handler.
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

// The walking handlers, one step of the leader up, down, right or left.
void Norte(Generico& g);
void Sul(Generico& g);
void Leste(Generico& g);
void Oeste(Generico& g);
// The action key on the map: the action script of the cell in front of the leader.
void Fala(Generico& g);
// XFala, YFala = the cell in front of the leader.
void Local_Fala(Generico& g);

}  // namespace velmora
