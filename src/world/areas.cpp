// Building an area and changing areas.

#include "world/areas.h"

#include <array>

#include "shell/generico.h"
#include "world/paint_table.h"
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
  InfoOf(row.op).paint(s, PaintArgs(a.data(), row.count));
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

void PaintBounds(GameState& s, PaintArgs P) {
  s.MaximoX = At(P, ArgNo(Paint::Bounds, "last_column"));
  s.MaximoY = At(P, ArgNo(Paint::Bounds, "last_row"));
}

void PaintBoatObject(GameState& s, PaintArgs P) {
  constexpr Paint op = Paint::BoatObject;
  Numerar_Rapido_Coordenadas2(s, {s.BoatX, s.BoatY, At(P, ArgNo(op, "frame")), At(P, ArgNo(op, "blocking")),
                                  At(P, ArgNo(op, "kind")), At(P, ArgNo(op, "action_script")),
                                  At(P, ArgNo(op, "sprite_set")), At(P, ArgNo(op, "step_script"))});
}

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
  constexpr Paint op = Paint::Room;
  const int c0 = At(P, ArgNo(op, "left")), c1 = At(P, ArgNo(op, "right")), r0 = At(P, ArgNo(op, "top")),
            r1 = At(P, ArgNo(op, "bottom"));
  const int dc = At(P, ArgNo(op, "door_column")), dr = At(P, ArgNo(op, "door_row"));
  const int floor = At(P, ArgNo(op, "floor_ground")), wall = At(P, ArgNo(op, "top_bottom_wall_ground")),
            side = At(P, ArgNo(op, "side_wall_ground")), counter = At(P, ArgNo(op, "counter"));
  Fill(s, c0 + 1, c1 - 1, r0 + 1, r1 - 1, At(P, ArgNo(op, "floor_step_script")), floor, 0);  // floor
  Fill(s, c0 + 1, c1 - 1, r0, r0, 0, wall, 1);                                               // top wall
  Fill(s, c0, c1, r1, r1, 0, wall, 1);                                                       // bottom wall
  Fill(s, c0, c0, r0, r1 - 1, 0, side, 1);                                                   // left wall
  Fill(s, c1, c1, r0, r1 - 1, 0, side, 1);                                                   // right wall
  Fill(s, dc, dc, dr, dr, At(P, ArgNo(op, "door_step_script")), floor, 0);                   // the door
  if (r0 < dr && dr < r1 && dr - 1 >= 0 && dc >= 0 && dc < kWorldColumns && dr - 1 < kWorldRows)
    s.Cell(Ground, dr - 1, dc) = I16(wall);  // a door in a side wall: wall ground above it
  if (counter == 1) Fill(s, c0 + 1, c1 - 1, r0 + 2, r0 + 2, 0, 12, 1);
  if (counter == 2) Fill(s, c0 + 1, c1 - 1, r1 - 2, r1 - 2, 0, 12, 1);
}

// A house is a room whose door is a step trigger: its first ten arguments are the room's.
static_assert(ArgNo(Paint::House, "door_row") == ArgNo(Paint::Room, "door_row") &&
              ArgNo(Paint::Room, "door_row") == 9 && ArgNo(Paint::Room, "door_step_script") == 10);

void Casa(GameState& s, PaintArgs P) {
  constexpr Paint op = Paint::House;
  std::array<int16_t, 12> room{};
  for (int i = 0; i <= ArgNo(op, "door_row"); ++i)
    room[static_cast<size_t>(i)] = At(P, static_cast<size_t>(i));
  room[ArgNo(Paint::Room, "door_step_script")] = 0;
  room[ArgNo(Paint::Room, "counter")] = At(P, ArgNo(op, "counter"));
  Sala(s, PaintArgs(room.data(), room.size()));
  Transporte(s, {At(P, ArgNo(op, "door_column")), At(P, ArgNo(op, "door_row")), 0, At(P, ArgNo(op, "area")),
                 At(P, ArgNo(op, "to_column")), At(P, ArgNo(op, "to_row")), At(P, ArgNo(op, "facing"))});
}

void Castelo(GameState& s, PaintArgs P) {
  constexpr Paint op = Paint::Castle;
  const int16_t a = At(P, ArgNo(op, "floor_step_script")), b = At(P, ArgNo(op, "floor_ground")),
                c = At(P, ArgNo(op, "top_bottom_wall_ground")), d = At(P, ArgNo(op, "side_wall_ground"));
  constexpr int16_t l = kCastleLeft, r = kCastleRight, t = kCastleTop, w = kCastleBottom;
  constexpr int16_t gc = kCastleGateColumn, gr = kCastleGateRow;
  const int16_t gate = At(P, ArgNo(op, "gate"));
  if (gate == 0) {
    Sala(s, {l, r, t, w, a, b, c, d, gc, gr, 0, 0});
  } else if (gate == 1) {
    Casa(s, {l, r, t, w, a, b, c, d, gc, gr, At(P, ArgNo(op, "area")), At(P, ArgNo(op, "to_column")),
             At(P, ArgNo(op, "to_row")), At(P, ArgNo(op, "facing")), 0});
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
  constexpr Paint op = Paint::Island;
  const int c0 = At(P, ArgNo(op, "first_column")), c1 = At(P, ArgNo(op, "last_column")),
            r0 = At(P, ArgNo(op, "first_row")), r1 = At(P, ArgNo(op, "last_row")),
            step = At(P, ArgNo(op, "step_script"));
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
constexpr int16_t kSeaBlocking = 2;

// The step script the open world's painting list gives water cell (column, row): that of the
// last fill of water over it (islands paint only land).
int16_t SeaStepScript(const GameState& s, int column, int row) {
  constexpr int16_t kOpenSea = 39;  // the sea around every region
  int16_t step = kOpenSea;
  for (const AreaPlan* plan : AreaPlans(kOpenWorld))
    for (std::span<const Placement> rows : {plan->groundwork, plan->terrain})
      for (const Placement& p : rows) {
        constexpr Paint fill = Paint::Fill;
        if (p.op != fill || p.count < InfoOf(fill).required || !GuardsAllow(s, p)) continue;
        const auto a = Resolved(s, p);
        auto arg = [&](int8_t i) { return a[static_cast<size_t>(i)]; };
        if (arg(ArgNo(fill, "blocking")) == kSeaBlocking && column >= arg(ArgNo(fill, "first_column")) &&
            column <= arg(ArgNo(fill, "last_column")) && row >= arg(ArgNo(fill, "first_row")) &&
            row <= arg(ArgNo(fill, "last_row")))
          step = arg(ArgNo(fill, "step_script"));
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
      for (int i = 0; i < kPanelLabels; ++i) sc.SetVisible(Ids::kPalavra + i, false);
      for (int i = 0; i < kPortraits; ++i) sc.SetVisible(Ids::kPCVisivel + i, false);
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
    case 11: Numerar_Moveis(g); break;
    default: break;
  }
}

}  // namespace velmora
