// The viewport: View rebuilt from the world around the leader, cells redrawn from View, the
// party drawn over the ground, the one-cell shift of a step, and the battle arena.
#include "world/view.h"

#include <algorithm>

#include "shell/generico.h"
#include "world/areas.h"

namespace velmora {
namespace {

uint64_t g_compositions = 0;
uint64_t g_cells_drawn = 0;

constexpr int16_t kBoatPicture = 35;  // ImageList3

// Wraps a coordinate into 0..max (the grid is a torus for display).
int Wrap(int v, int max) {
  const int n = max + 1;
  if (n <= 0) return 0;
  v %= n;
  return v < 0 ? v + n : v;
}

// The signed difference a - b across a wrap of n cells, the shorter way round.
int WrapDelta(int d, int n) {
  if (n <= 0) return d;
  d %= n;
  if (d < 0) d += n;
  return d > n / 2 ? d - n : d;
}

// A large or giant figure comes in front of the other map cells; the selection frame and the
// floating amounts stay in front of every cell.
void Raise(Screen& sc, int id) {
  sc.BringToFront(id);
  sc.BringToFront(Ids::kSelecao);
  for (int i = 0; i < kFloatingAmounts; ++i) sc.BringToFront(Ids::kEfeito + i);
}

bool OnView(int x, int y) { return x >= 0 && x < kViewColumns && y >= 0 && y < kViewRows; }

int16_t ViewAt(const GameState& s, int layer, int x, int y) { return s.View[layer][y][x]; }

}  // namespace

uint64_t ViewCompositionCount() { return g_compositions; }
uint64_t ViewCellsRedrawn() { return g_cells_drawn; }

PictureRef Compose(int ground, const PictureRef& sprite) {
  ++g_compositions;
  // Without a ground picture the sprite stands on the black of the empty cell.
  const PictureRef base =
      ground >= 1 ? PictureRef::Of(PicList::L2, ground) : PictureRef::Of(PicList::Solid, 0);
  return base.Over(sprite);
}

PictureRef CellPicture(int frame, int kind, int sprites, int ground, bool* composed) {
  if (composed) *composed = false;
  if (kind == 3) return PictureRef::Of(PicList::L5, frame);
  if (kind == 4) return PictureRef::Of(PicList::L6, frame);
  if (ground < 1) return PictureRef{};
  if (frame > 0 && (kind == 1 || kind == 2)) {
    if (composed) *composed = true;
    return Compose(
        ground, kind == 1 ? PictureRef::Of(PicList::L1, frame, sprites) : PictureRef::Of(PicList::L3, frame));
  }
  return PictureRef::Of(PicList::L2, ground);
}

void Reladrilhar(Generico& g) {
  GameState& s = g.state();
  const int c = s.Party[0][MemberRecord::Column];
  const int r = s.Party[0][MemberRecord::Row];
  for (int x = 0; x < kViewColumns; ++x) {
    const int wx = std::min(Wrap(c + x - 7, s.MaximoX), kWorldColumns - 1);
    for (int y = 0; y < kViewRows; ++y) {
      const int wy = std::min(Wrap(r + y - 5, s.MaximoY), kWorldRows - 1);
      s.View[ViewFrame][y][x] = s.Cell(ObjectFrame, wy, wx);
      s.View[ViewKind][y][x] = s.Cell(ObjectKind, wy, wx);
      s.View[ViewSprites][y][x] = s.Cell(ObjectSprites, wy, wx);
      s.View[ViewGround][y][x] = s.Cell(Ground, wy, wx);
    }
  }
}

void Ladrilhar(Generico& g, std::span<const int16_t> R) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  if (R.size() >= 4) {
    const int x0 = std::max<int>(R[0], 0), x1 = std::min<int>(R[1], kViewColumns - 1);
    const int y0 = std::max<int>(R[2], 0), y1 = std::min<int>(R[3], kViewRows - 1);
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) {
        const int kind = ViewAt(s, ViewKind, x, y);
        const int id = Ids::kImgPC + Lugar(x, y);
        if (kind == 3 || kind == 4) Raise(sc, id);
        ++g_cells_drawn;
        sc.SetPicture(id, CellPicture(ViewAt(s, ViewFrame, x, y), kind, ViewAt(s, ViewSprites, x, y),
                                      ViewAt(s, ViewGround, x, y)));
      }
  }
  if (s.Combatendo == 0) Posicionar_PCs(g);
}

void RedrawAll(Generico& g) { Ladrilhar(g, {0, 14, 0, 10}); }

void Mover_Ladrilhos(Generico& g, int d) {
  Screen& sc = g.screen();
  auto copy = [&](int x, int y, int fx, int fy) {
    sc.SetPicture(Ids::kImgPC + Lugar(x, y), sc.At(Ids::kImgPC + Lugar(fx, fy)).picture);
  };
  switch (d) {
    case 0:
      for (int x = 0; x <= 14; ++x)
        for (int y = 0; y <= 9; ++y) copy(x, y, x, y + 1);
      break;
    case 1:
      for (int x = 0; x <= 13; ++x)
        for (int y = 0; y <= 10; ++y) copy(x, y, x + 1, y);
      break;
    case 2:
      for (int x = 14; x >= 1; --x)
        for (int y = 0; y <= 10; ++y) copy(x, y, x - 1, y);
      break;
    case 3:
      for (int x = 0; x <= 14; ++x)
        for (int y = 10; y >= 1; --y) copy(x, y, x, y - 1);
      break;
    default: return;
  }
  // A large picture that moved into another cell comes to the front there, so that its
  // neighbours do not cover it until it is redrawn.
  for (int i = 0; i < kMapCells; ++i) {
    const PictureRef& p = sc.At(Ids::kImgPC + i).picture;
    if (p.count > 0 && (p.layers[0].list == PicList::L5 || p.layers[0].list == PicList::L6))
      Raise(sc, Ids::kImgPC + i);
  }
  switch (d) {
    case 0: Ladrilhar(g, {0, 14, 10, 10}); break;
    case 1: Ladrilhar(g, {14, 14, 0, 10}); break;
    case 2: Ladrilhar(g, {0, 0, 0, 10}); break;
    default: Ladrilhar(g, {0, 14, 0, 0}); break;
  }
}

void Posicionar_PCs(Generico& g) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  if (s.TravelMode == 0 || s.TravelMode == 2) {
    Encontrar_Posicao(g);
    for (int k = 3; k >= 0; --k) {
      const MemberRecord& m = s.Party[static_cast<size_t>(k)];
      const int x = s.ScreenPos[k][0], y = s.ScreenPos[k][1];
      if (!m.Drawn() || !OnView(x, y) || ViewAt(s, ViewKind, x, y) != 0) continue;
      const int picture = WalkingPicture(m[MemberRecord::Facing], m[MemberRecord::StepFrame]);
      sc.SetPicture(Ids::kImgPC + Lugar(x, y),
                    Compose(ViewAt(s, ViewGround, x, y),
                            PictureRef::Of(PicList::L1, picture, m[MemberRecord::SpriteSet])));
    }
  } else if (s.TravelMode == 1) {
    sc.SetPicture(Ids::kImgPC + Lugar(7, 5),
                  Compose(ViewAt(s, ViewGround, 7, 5), PictureRef::Of(PicList::L3, kBoatPicture)));
  }
}

void Apagar_PCs(Generico& g) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  // A member's cell goes back to what View holds there: ground alone where no object stands
  // (a member on a walkable object was not drawn, and the object stays).
  auto restore = [&](int x, int y) {
    if (!OnView(x, y)) return;
    sc.SetPicture(Ids::kImgPC + Lugar(x, y),
                  CellPicture(ViewAt(s, ViewFrame, x, y), ViewAt(s, ViewKind, x, y),
                              ViewAt(s, ViewSprites, x, y), ViewAt(s, ViewGround, x, y)));
  };
  switch (s.TravelMode) {
    case 0:
      for (int k = 0; k < 4; ++k)
        if (s.Party[static_cast<size_t>(k)].Drawn()) restore(s.ScreenPos[k][0], s.ScreenPos[k][1]);
      break;
    case 1: restore(7, 5); break;
    case 2:
      sc.SetPicture(Ids::kImgPC + Lugar(7, 5),
                    Compose(ViewAt(s, ViewGround, 7, 5), PictureRef::Of(PicList::L3, kBoatPicture)));
      break;
    default: break;
  }
}

void Encontrar_Posicao(Generico& g) {
  GameState& s = g.state();
  if (s.TravelMode == 2) {
    // The landing: the party gathers on the leader's cell and the boat becomes an object
    // again where it was left.
    for (int k = 0; k < 4; ++k) {
      s.ScreenPos[k][0] = 7;
      s.ScreenPos[k][1] = 5;
    }
    for (int k = 1; k < 4; ++k) {
      s.Party[static_cast<size_t>(k)][MemberRecord::Column] = s.Party[0][MemberRecord::Column];
      s.Party[static_cast<size_t>(k)][MemberRecord::Row] = s.Party[0][MemberRecord::Row];
    }
    s.TravelMode = 0;
    Numerar_Moveis(g);
  }
  s.ScreenPos[0][0] = 7;
  s.ScreenPos[0][1] = 5;
  for (int k = 1; k < 4; ++k) {
    const MemberRecord& m = s.Party[static_cast<size_t>(k)];
    const MemberRecord& p = s.Party[static_cast<size_t>(k - 1)];
    const int dx = WrapDelta(m[MemberRecord::Column] - p[MemberRecord::Column], s.MaximoX + 1);
    const int dy = WrapDelta(m[MemberRecord::Row] - p[MemberRecord::Row], s.MaximoY + 1);
    s.ScreenPos[k][0] = static_cast<int16_t>(s.ScreenPos[k - 1][0] + dx);
    s.ScreenPos[k][1] = static_cast<int16_t>(s.ScreenPos[k - 1][1] + dy);
  }
}

void Apagar_Tela(Generico& g) {
  for (int i = 0; i < kMapCells; ++i) g.screen().SetVisible(Ids::kImgPC + i, false);
}

void Ressurgir_Tela(Generico& g) {
  for (int i = 0; i < kMapCells; ++i) g.screen().SetVisible(Ids::kImgPC + i, true);
}

void Ordenar_Ladrilhos(Generico& g) {
  Screen& sc = g.screen();
  for (int i = 0; i < kMapCells; ++i) sc.BringToFront(Ids::kImgPC + i);
  sc.BringToFront(Ids::kSelecao);
  for (int i = 0; i < kFloatingAmounts; ++i) sc.BringToFront(Ids::kEfeito + i);
}

void Montar_Arena(Generico& g) {
  GameState& s = g.state();
  Ordenar_Ladrilhos(g);
  for (int y = 0; y < kViewRows; ++y)
    for (int x = 0; x < kViewColumns; ++x) {
      s.View[ViewKind][y][x] = 0;
      s.View[ViewGround][y][x] = s.Terreno;
    }
  for (int k = 0; k < 4; ++k) {
    const MemberRecord& m = s.Party[static_cast<size_t>(k)];
    if (!m.Alive()) continue;
    const int y = 2 * k + 2;
    s.View[ViewFrame][y][2] = 4;
    s.View[ViewKind][y][2] = 1;
    s.View[ViewSprites][y][2] = static_cast<int16_t>(m[MemberRecord::SpriteSet]);
  }
  for (const FoeRecord& foe : s.Foes) {
    const int monster = foe[FoeRecord::Monster], x = foe[FoeRecord::Column], y = foe[FoeRecord::Row];
    if (monster <= 0 || monster >= static_cast<int>(s.Monsters.size()) || !OnView(x, y)) continue;
    const MonsterRecord& rec = s.Monsters[static_cast<size_t>(monster)];
    s.View[ViewFrame][y][x] = rec[MonsterRecord::Picture];
    s.View[ViewKind][y][x] = rec[MonsterRecord::PictureList];
  }
  s.Combatendo = 1;
  RedrawAll(g);
}

}  // namespace velmora
