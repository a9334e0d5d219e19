// The operations one subsystem calls in another, by their own names. Each is defined in the
// file of the subsystem that owns it (named beside it); the script steps, the tick and the
// key handler reach the rest of the game only through these.
#pragma once

#include <cstdint>

namespace velmora {

class Generico;

// --- startup builders, in the order startup calls them -----------------------------------
void Inicializar_PCs(Generico& g);        // party/roster.cpp: the four member records
void Posicionar_Ladrilhos(Generico& g);   // shell/startup.cpp: the map cell grid
void Nomear_Frases(Generico& g);          // party/language.cpp: the Portuguese texts
void Nomear_Frases_English(Generico& g);  // party/language.cpp: the English texts and captions
void Numerar_Classes(Generico& g);        // party/classes.cpp
void Numerar_Habilidades(Generico& g);    // party/classes.cpp
void Numerar_Itens(Generico& g);          // party/items.cpp
void Numerar_Encantos(Generico& g);       // battle/skills.cpp
void Numerar_Variaveis(Generico& g);      // party/save_file.cpp: gold, area, boat, foe slots
void Numerar_Equipamento(Generico& g);    // party/equipment.cpp
void Numerar_Equipaveis(Generico& g);     // party/equipment.cpp
void Numerar_Figuras(Generico& g);        // world/pictures.cpp: the lists and the recolouring
void Numerar_Inimigos(Generico& g);       // battle/monsters.cpp
void Numerar_Bandos(Generico& g);         // battle/monsters.cpp
void Numerar_Tipos(Generico& g);          // battle/damage.cpp
void Numerar_DNAs(Generico& g);           // script/interpreter.cpp: the script table
void Numerar_Coordenadas(Generico& g);    // world/areas.cpp: terrain and objects of AreaNo
void Centralizar(Generico& g);            // shell/startup.cpp
void Ordenar_Ladrilhos(Generico& g);      // shell/startup.cpp

// --- the tick, the keys and the dialog ----------------------------------------------------
void Ativar_DNAs(Generico& g);                 // script/interpreter.cpp: one script step
void Escolher(Generico& g, int16_t backward);  // script/dialog.cpp: the menu step
void Muda_Numero(Generico& g, int16_t change); // script/dialog.cpp: the number step
void AcknowledgeWait(Generico& g);             // script/dialog.cpp: the action key on a wait

// --- movement ------------------------------------------------------------------------------
void Norte(Generico& g);       // shell/movement.cpp
void Sul(Generico& g);
void Leste(Generico& g);
void Oeste(Generico& g);
void Fala(Generico& g);        // shell/movement.cpp: the action key on the map
void Local_Fala(Generico& g);  // shell/movement.cpp: XFala, YFala = the cell in front

// --- world ---------------------------------------------------------------------------------
void Mover_Grupo(Generico& g, int mode);  // world/areas.cpp
void Apagar_Tela(Generico& g);            // world/view.cpp
void Ressurgir_Tela(Generico& g);         // world/view.cpp

// --- party ---------------------------------------------------------------------------------
void Planilha(Generico& g);                     // party/status_panel.cpp: the status refresh
void Posicionar_Icones(Generico& g, int member); // party/status_panel.cpp: a portrait
void Listar_Itens(Generico& g);                 // party/items.cpp: the use menu
void Listar_Venda(Generico& g);                 // party/items.cpp: the sell menu
void Listar_Compra(Generico& g);                // party/items.cpp: the buy menu (reads the step)
void Listar_Encantos(Generico& g);              // party/classes.cpp: the skill menu
void Listar_Equipamento(Generico& g);           // party/equipment.cpp: the equipment menu
bool Salvar(Generico& g, int slot);             // party/save_file.cpp: false if not saved
bool Abrir(Generico& g, int slot);              // party/save_file.cpp: false if refused

// --- battle --------------------------------------------------------------------------------
void Combate(Generico& g);                      // battle/flow.cpp: the arena and the foes
void Turno(Generico& g);                        // battle/flow.cpp: the next turn
void Selecionar(Generico& g, int16_t backward); // battle/targets.cpp: the target step
void Posicionar_Selecao(Generico& g, int arg);  // battle/targets.cpp
void Causar_Dano(Generico& g, int mode);        // battle/damage.cpp
void Efeito_Magico(Generico& g, int kind);      // battle/damage.cpp
void Atacar(Generico& g, int step);             // battle/animation.cpp

}  // namespace velmora
