// The four member records: the party as a new quest starts.
#pragma once

namespace velmora {

class Generico;

// Startup: the four member records.
void Inicializar_PCs(Generico& g);

}  // namespace velmora
