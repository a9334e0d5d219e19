// Building an area and changing areas.

#include "world/areas.h"

#include <array>

#include "shell/generico.h"
#include "world/view.h"

namespace velmora {
namespace {

int16_t At(PaintArgs P, size_t i) { return i < P.size() ? P[i] : int16_t{0}; }
int16_t I16(int v) { return static_cast<int16_t>(v); }

int16_t GroundAt(const GameState& s, int column, int row) {
  if (column < 0 || column >= kWorldColumns || row < 0 || row >= kWorldRows) return 0;
  return s.Cell(Ground, row, column);
}

void Fill(GameState& s, int c0, int c1, int r0, int r1, int step, int ground, int blocking) {
  Numerar_Rapido_Coordenadas(s, {I16(c0), I16(c1), I16(r0), I16(r1), I16(step), I16(ground), I16(blocking)});
}

bool Allows(const GameState& s, const Condition& c) {
  auto flag = [&](int k) { return k >= 0 && k < kFlagCount ? s.Flags[static_cast<size_t>(k)] : int16_t{0}; };
  switch (c.guard) {
    case Guard::Always: return true;
    case Guard::FlagClear: return flag(c.arg) == 0;
    case Guard::FlagSet: return flag(c.arg) != 0;
    case Guard::MemberNoClass:
      return c.arg < 0 || c.arg > 3 || s.Party[static_cast<size_t>(c.arg)][MemberRecord::Class] == 0;
    case Guard::BoatAshore: return flag(c.arg) != 0 && s.TravelMode == 0;
  }
  return false;
}

// A row's arguments with MaxX and MaxY replaced by the area's bounds.
std::array<int16_t, Placement::kMaxArgs> Resolved(const GameState& s, const Placement& row) {
  std::array<int16_t, Placement::kMaxArgs> a{};
  for (int i = 0; i < row.count; ++i) {
    const int16_t v = row.args[static_cast<size_t>(i)];
    a[static_cast<size_t>(i)] = v == MaxX ? s.MaximoX : v == MaxY ? s.MaximoY : v;
  }
  return a;
}

void RunRow(GameState& s, const Placement& row) {
  const std::array<int16_t, Placement::kMaxArgs> a = Resolved(s, row);
  const PaintArgs args(a.data(), row.count);
  switch (row.op) {
    case Paint::Fill: Numerar_Rapido_Coordenadas(s, args); break;
    case Paint::Object: Numerar_Rapido_Coordenadas2(s, args); break;
    case Paint::ObjectRect: Numerar_Rapido_Coordenadas3(s, args); break;
    case Paint::Chest: Bau(s, args); break;
    case Paint::FlagObject: Objeto(s, args); break;
    case Paint::Talker: Falante(s, args); break;
    case Paint::Trigger: Transporte(s, args); break;
    case Paint::Boss: Lider(s, args); break;
    case Paint::Room: Sala(s, args); break;
    case Paint::House: Casa(s, args); break;
    case Paint::Castle: Castelo(s, args); break;
    case Paint::Island: Ilha(s, args); break;
    case Paint::Bounds:
      s.MaximoX = At(args, 0);
      s.MaximoY = At(args, 1);
      break;
    case Paint::BoatObject:
      Numerar_Rapido_Coordenadas2(s, {s.BoatX, s.BoatY, At(args, 0), At(args, 1), At(args, 2), At(args, 3),
                                      At(args, 4), At(args, 5)});
      break;
  }
}

void RunObjectsOf(GameState& s, int first, int last) {
  if (s.AreaNo < first || s.AreaNo > last) return;
  for (const AreaPlan* plan : AreaPlans(s.AreaNo)) RunPlan(s, plan->objects);
}

// Modes 1 and 3 read the four operands after the opcode of the running step, moving the
// script position onto each in turn (the interpreter's own advance then passes the last).
std::array<int16_t, 4> ReadOperands(GameState& s) {
  std::array<int16_t, 4> v{};
  for (auto& x : v) {
    ++s.AtualBase;
    x = s.Script(s.AtualDNA, s.AtualBase);
  }
  return v;
}

void PlaceParty(GameState& s, int area, int column, int row, int facing) {
  s.AreaNo = I16(area);
  for (auto& m : s.Party) {
    m[MemberRecord::Column] = column;
    m[MemberRecord::Row] = row;
    m[MemberRecord::Facing] = facing;
  }
}

// The title and closing heroes: picture 1 of a sprite set over the blank picture, whose
// background the scratch list reads as black for this composition.
void Hero(Generico& g, int x, int sprite_set) {
  g.screen().SetPicture(Ids::kImgPC + Lugar(x, 8), Compose(0, PictureRef::Of(PicList::L1, 1, sprite_set)));
}

}  // namespace

bool GuardsAllow(const GameState& s, const Placement& row) {
  return Allows(s, row.when[0]) && Allows(s, row.when[1]);
}

void RunPlan(GameState& s, std::span<const Placement> rows) {
  for (const Placement& row : rows)
    if (GuardsAllow(s, row)) RunRow(s, row);
}

std::vector<const AreaPlan*> AreaPlans(int area) {
  std::vector<const AreaPlan*> found;
  for (auto plans : {VillageAndWorldPlans(), ClosedAreaPlans(), TownPlans(), CavePlans(), CastlePlans()})
    for (const AreaPlan& p : plans)
      if (p.area == area) found.push_back(&p);
  return found;
}

const AreaPlan* FindAreaPlan(int area) {
  const auto plans = AreaPlans(area);
  return plans.empty() ? nullptr : plans.front();
}

void Sala(GameState& s, PaintArgs P) {
  const int c0 = At(P, 0), c1 = At(P, 1), r0 = At(P, 2), r1 = At(P, 3);
  const int dc = At(P, 8), dr = At(P, 9);
  Fill(s, c0 + 1, c1 - 1, r0 + 1, r1 - 1, At(P, 4), At(P, 5), 0);  // floor
  Fill(s, c0 + 1, c1 - 1, r0, r0, 0, At(P, 6), 1);                  // top wall
  Fill(s, c0, c1, r1, r1, 0, At(P, 6), 1);                          // bottom wall
  Fill(s, c0, c0, r0, r1 - 1, 0, At(P, 7), 1);                      // left wall
  Fill(s, c1, c1, r0, r1 - 1, 0, At(P, 7), 1);                      // right wall
  Fill(s, dc, dc, dr, dr, At(P, 10), At(P, 5), 0);                  // the door
  if (r0 < dr && dr < r1 && dr - 1 >= 0 && dc >= 0 && dc < kWorldColumns && dr - 1 < kWorldRows)
    s.Cell(Ground, dr - 1, dc) = At(P, 6);  // a door in a side wall: wall ground above it
  if (At(P, 11) == 1) Fill(s, c0 + 1, c1 - 1, r0 + 2, r0 + 2, 0, 12, 1);
  if (At(P, 11) == 2) Fill(s, c0 + 1, c1 - 1, r1 - 2, r1 - 2, 0, 12, 1);
}

void Casa(GameState& s, PaintArgs P) {
  Sala(s, {At(P, 0), At(P, 1), At(P, 2), At(P, 3), At(P, 4), At(P, 5), At(P, 6), At(P, 7), At(P, 8), At(P, 9), 0,
           At(P, 14)});
  Transporte(s, {At(P, 8), At(P, 9), 0, At(P, 10), At(P, 11), At(P, 12), At(P, 13)});
}

void Castelo(GameState& s, PaintArgs P) {
  const int16_t a = At(P, 0), b = At(P, 1), c = At(P, 2), d = At(P, 3);
  if (At(P, 4) == 0) {
    Sala(s, {70, 130, 20, 55, a, b, c, d, 100, 55, 0, 0});
  } else if (At(P, 4) == 1) {
    Casa(s, {70, 130, 20, 55, a, b, c, d, 100, 55, At(P, 5), At(P, 6), At(P, 7), At(P, 8), 0});
  }
  // The four inner rooms, then the four towers over the hall's corners.
  constexpr int16_t kRooms[8][6] = {
      {81, 95, 25, 35, 88, 35},    {81, 95, 40, 50, 88, 40},    {105, 119, 25, 35, 112, 35},
      {105, 119, 40, 50, 112, 40}, {67, 73, 52, 58, 72, 52},    {127, 133, 52, 58, 126, 52},
      {67, 73, 17, 23, 72, 23},    {127, 133, 17, 23, 126, 23},
  };
  for (const auto& r : kRooms) Sala(s, {r[0], r[1], r[2], r[3], a, b, c, d, r[4], r[5], 0, 0});
}

void Ilha(GameState& s, PaintArgs P) {
  const int c0 = At(P, 0), c1 = At(P, 1), r0 = At(P, 2), r1 = At(P, 3), step = At(P, 4);
  auto water = [&](int c, int r) { return GroundAt(s, c, r) == kWaterGround; };
  Fill(s, c0 + 1, c1 - 1, r0 + 1, r1 - 1, step, 9, 0);  // inside
  // An edge between two cells of land merges with it; between two cells of water it gets its
  // shore; a mixed edge stays as it is.
  auto row_edge = [&](int r, int shore) {
    const bool a = water(c0 + 1, r), b = water(c1 - 1, r);
    if (!a && !b) Fill(s, c0, c1, r, r, step, 9, 0);
    if (a && b) Fill(s, c0 + 1, c1 - 1, r, r, step, shore, 0);
  };
  auto column_edge = [&](int c, int shore) {
    const bool a = water(c, r0 + 1), b = water(c, r1 - 1);
    if (!a && !b) Fill(s, c, c, r0, r1, step, 9, 0);
    if (a && b) Fill(s, c, c, r0 + 1, r1 - 1, step, shore, 0);
  };
  row_edge(r0, 1);
  row_edge(r1, 3);
  column_edge(c0, 4);
  column_edge(c1, 2);
  if (water(c0, r0)) Fill(s, c0, c0, r0, r0, step, 8, 0);
  if (water(c1, r0)) Fill(s, c1, c1, r0, r0, step, 5, 0);
  if (water(c0, r1)) Fill(s, c0, c0, r1, r1, step, 7, 0);
  if (water(c1, r1)) Fill(s, c1, c1, r1, r1, step, 6, 0);
}

void Numerar_Coordenadas(Generico& g) {
  GameState& s = g.state();
  s.MaximoX = kWorldColumns - 1;
  s.MaximoY = kWorldRows - 1;
  // The objects of the area left behind go first: left standing until the object pass, their
  // clearing would take away the blocking that this area's walls, rock and water put there.
  Limpar_Mapa(s, 0);
  Limpar_Mapa(s, 1);
  const auto plans = AreaPlans(s.AreaNo);
  for (const AreaPlan* plan : plans) RunPlan(s, plan->groundwork);
  for (const AreaPlan* plan : plans) RunPlan(s, plan->terrain);
  Numerar_Moveis(g);
}

// Clearing the objects takes the boat away but leaves its cell as the boat made it: free to
// walk on and carrying the boarding script, so a party on the shore could walk onto the water
// and board a boat that is not there. The open world's water cells that the boat has left are
// given back the sea's blocking and the step script of their own stretch of sea (the sea has
// four regions, each with its own encounters) before the boat is placed again.
namespace {
constexpr int kOpenWorld = 1;
constexpr int16_t kSeaBlocking = 2;

// The step script the open world's painting list gives water cell (column, row): that of the
// last fill of water over it (islands paint only land).
int16_t SeaStepScript(const GameState& s, int column, int row) {
  constexpr int16_t kOpenSea = 39;  // the sea around every region
  int16_t step = kOpenSea;
  for (const AreaPlan* plan : AreaPlans(kOpenWorld))
    for (std::span<const Placement> rows : {plan->groundwork, plan->terrain})
      for (const Placement& p : rows) {
        if (p.op != Paint::Fill || p.count < 7 || !GuardsAllow(s, p)) continue;
        const auto a = Resolved(s, p);
        if (a[6] == kSeaBlocking && column >= a[0] && column <= a[1] && row >= a[2] && row <= a[3]) step = a[4];
      }
  return step;
}

void ReturnLeftBoatCellsToSea(GameState& s) {
  constexpr int16_t kBoardingScript = 106;
  if (s.AreaNo != kOpenWorld) return;
  for (int r = 0; r <= s.MaximoY && r < kWorldRows; ++r)
    for (int c = 0; c <= s.MaximoX && c < kWorldColumns; ++c)
      if (s.World[StepScript][r][c] == kBoardingScript && s.World[ObjectKind][r][c] == 0) {
        s.World[StepScript][r][c] = SeaStepScript(s, c, r);
        s.World[Blocking][r][c] = kSeaBlocking;
      }
}
}  // namespace

void Numerar_Moveis(Generico& g) {
  GameState& s = g.state();
  Limpar_Mapa(s, 0);
  ReturnLeftBoatCellsToSea(s);
  RunObjectsOf(s, 0, kFirstClosedArea - 1);
  Numerar_Moveis2(g);
}

void Numerar_Moveis2(Generico& g) { RunObjectsOf(g.state(), kFirstClosedArea, kLastArea); }

void Mover_Grupo(Generico& g, int mode) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  switch (mode) {
    case 1: {
      const auto [area, column, row, facing] = ReadOperands(s);
      PlaceParty(s, area, column, row, facing);
      Numerar_Coordenadas(g);
      Reladrilhar(g);
      RedrawAll(g);
      break;
    }
    case 2:
      Ordenar_Ladrilhos(g);
      Numerar_Moveis(g);
      Reladrilhar(g);
      RedrawAll(g);
      break;
    case 3: {
      Numerar_Moveis(g);
      Reladrilhar(g);
      const auto [x1, x2, y1, y2] = ReadOperands(s);
      Ladrilhar(g, {x1, x2, y1, y2});
      break;
    }
    case 4:
      Ordenar_Ladrilhos(g);
      Reladrilhar(g);
      RedrawAll(g);
      break;
    case 5:
      Ordenar_Ladrilhos(g);
      Numerar_Coordenadas(g);
      Reladrilhar(g);
      RedrawAll(g);
      break;
    case 6:
      for (int i = 1; i <= 4; ++i) Hero(g, 7 + i, s.ClassStats[static_cast<size_t>(i)].SpriteSet);
      break;
    case 7:
      s.Combatendo = 1;
      Limpar_Mapa(s, 0);
      Limpar_Mapa(s, 1);
      Ordenar_Ladrilhos(g);
      Reladrilhar(g);
      RedrawAll(g);
      for (int i = 0; i < 4; ++i) {
        const MemberRecord& m = s.Party[static_cast<size_t>(i)];
        if (m.Drawn()) Hero(g, 8 + i, m[MemberRecord::SpriteSet]);
      }
      break;
    case 8:
      for (int i = 0; i < 4; ++i) sc.SetPicture(Ids::kImgPC + Lugar(8 + i, 8), PictureRef{});
      break;
    case 9:
      s.StatusPanelOn = 0;
      for (int i = 0; i < 86; ++i) sc.SetVisible(Ids::kPalavra + i, false);
      for (int i = 0; i < 4; ++i) sc.SetVisible(Ids::kPCVisivel + i, false);
      break;
    case 10: {
      const int c = s.Party[0][MemberRecord::Column], r = s.Party[0][MemberRecord::Row];
      if (c < 0 || c >= kWorldColumns || r < 0 || r >= kWorldRows) break;
      PlaceParty(s, s.Cell(Param1, r, c), s.Cell(Param2, r, c), s.Cell(Param3, r, c), s.Cell(Param4, r, c));
      Numerar_Coordenadas(g);
      Reladrilhar(g);
      RedrawAll(g);
      break;
    }
    case 11:
      Numerar_Moveis(g);
      break;
    default:
      break;
  }
}

}  // namespace velmora
