// The interpreter: the script table and one step of the running script per tick.
#pragma once

namespace velmora {

class Generico;

// Startup: the script table.
void Numerar_DNAs(Generico& g);
// One step of the running script (AtualDNA at AtualBase).
void Ativar_DNAs(Generico& g);

}  // namespace velmora
