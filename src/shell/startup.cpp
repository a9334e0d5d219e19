// Startup: the order in which the tables are built, the map cell grid and the centring of the
// play area.
#include "shell/startup.h"

#include "battle/damage.h"
#include "battle/monsters.h"
#include "battle/skills.h"
#include "party/classes.h"
#include "party/equipment.h"
#include "party/items.h"
#include "party/language.h"
#include "party/roster.h"
#include "party/save_file.h"
#include "party/status_panel.h"
#include "script/interpreter.h"
#include "shell/generico.h"
#include "world/areas.h"
#include "world/pictures.h"

namespace velmora {

// Every member of the state has its initialiser, so default-initialising it (`new GameState`)
// clears its 900 KB once; value-initialising it (`make_unique`) cleared them twice.
Generico::Generico(Host host) : host_(std::move(host)), state_(new GameState) {
  if (!host_.now_ms) host_.now_ms = [] { return uint64_t{0}; };
  LayOutStatusPanel(screen_);
}

void Generico::SeedFromClock() { random_.Seed(host_.seed_base + host_.now_ms()); }

void Generico::Inicializar() {
  GameState& s = state();
  Screen& sc = screen();
  sc.background = kBlack;
  // The opening screen's layout of the dialog strip: the box centred in the whole area.
  for (int id : {Ids::kTexto + 0, Ids::kTexto + 1, Ids::kOpcao, Ids::kSeta}) sc.MoveBy(id, 78, 0);
  sc.SetVisible(Ids::kOpcao, true);
  sc.SetVisible(Ids::kTexto + 0, true);
  s.MaximoX = 199;
  s.MaximoY = 198;
  Inicializar_PCs(*this);
  Posicionar_Ladrilhos(*this);
  Nomear_Frases(*this);
  Numerar_Classes(*this);
  Numerar_Habilidades(*this);
  Numerar_Itens(*this);
  Numerar_Encantos(*this);
  Numerar_Variaveis(*this);
  Numerar_Equipamento(*this);
  Numerar_Equipaveis(*this);
  Numerar_Figuras(*this);
  Numerar_Inimigos(*this);
  Numerar_Bandos(*this);
  Numerar_Tipos(*this);
  Numerar_DNAs(*this);
  Numerar_Coordenadas(*this);
  Centralizar(*this);
  SeedFromClock();
  s.AtualDNA = 211;
}

void Posicionar_Ladrilhos(Generico& g) {
  for (int r = 0; r < kViewRows; ++r)
    for (int c = 0; c < kViewColumns; ++c)
      g.screen().Move(Ids::kImgPC + c + kViewColumns * r, 32.0 * c, 32.0 * r);
}

void Centralizar(Generico& g) {
  const double dx = (g.host().screen_width - 640) / 2.0;
  const double dy = (g.host().screen_height - 480) / 2.0;
  Screen& sc = g.screen();
  auto shift = [&](int id) { sc.MoveBy(id, dx, dy); };
  for (int i = 0; i < kPortraits; ++i) shift(Ids::kPCVisivel + i);
  for (int i = 0; i < kPanelLabels; ++i) shift(Ids::kPalavra + i);
  for (int i = 0; i < 2; ++i) shift(Ids::kTexto + i);
  for (int i = 0; i < kMapCells; ++i) shift(Ids::kImgPC + i);
  for (int id : {Ids::kOpcao, Ids::kSubOpcao, Ids::kSeta, Ids::kTitulo, Ids::kLogo, Ids::kAutor}) shift(id);
}

}  // namespace velmora
