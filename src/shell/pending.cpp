// Operations whose subsystem is not built yet. Each engineer who builds one deletes its line
// here; when this file is empty it goes. Nothing here is part of the finished game.
#include "shell/generico.h"
#include "shell/operations.h"

namespace velmora {

void Numerar_Encantos(Generico& /*g*/) {}  // pending
void Numerar_Inimigos(Generico& /*g*/) {}  // pending
void Numerar_Bandos(Generico& /*g*/) {}  // pending
void Numerar_Tipos(Generico& /*g*/) {}  // pending
void Combate(Generico& /*g*/) {}  // pending
void Turno(Generico& /*g*/) {}  // pending
void Selecionar(Generico& /*g*/, int16_t /*backward*/) {}  // pending
void Posicionar_Selecao(Generico& /*g*/, int /*arg*/) {}  // pending
void Causar_Dano(Generico& /*g*/, int /*mode*/) {}  // pending
void Efeito_Magico(Generico& /*g*/, int /*kind*/) {}  // pending
void Atacar(Generico& /*g*/, int /*step*/) {}  // pending

}  // namespace velmora
