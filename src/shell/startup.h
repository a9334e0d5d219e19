// Startup's own steps: the map cell grid and the centring of the play area on the screen (the
// order in which everything is built is Generico::Inicializar).
#pragma once

namespace velmora {

class Generico;

// The map cell grid.
void Posicionar_Ladrilhos(Generico& g);
// The play area centred on the host's screen.
void Centralizar(Generico& g);

}  // namespace velmora
