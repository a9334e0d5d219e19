// Walking the party one cell at a time, the boat, and the action key on the map.

#include "world/movement.h"

#include "shell/generico.h"
#include "world/view.h"

namespace velmora {
namespace {

// The numbers are those stored in MemberRecord::Facing. The range tests kDown to kUp and the index
// into kTurnPicture rely on this order.
enum Facing : int { kDown = 0, kRight = 1, kLeft = 2, kUp = 3 };

// The neighbour of a cell in facing f, wrapped at the area's bounds.
void Neighbour(const GameState& s, int facing, int& column, int& row) {
  // With MaximoX 40, a step right from column 40 gives 0 and a step left from 0 gives 40. An
  // unknown facing leaves the cell as it was.
  switch (facing) {
    case kDown: row = row >= s.MaximoY ? 0 : row + 1; break;
    case kRight: column = column >= s.MaximoX ? 0 : column + 1; break;
    case kLeft: column = column <= 0 ? s.MaximoX : column - 1; break;
    case kUp: row = row <= 0 ? s.MaximoY : row - 1; break;
    default: break;
  }
}

bool InGrid(int column, int row) {
  return column >= 0 && column < kWorldColumns && row >= 0 && row < kWorldRows;
}

// Returns 1 when the leader may step that way, otherwise 0. This is more than a query, since it
// can change TravelMode.
int Livre(Generico& g, int facing) {
  GameState& s = g.state();
  int c = s.Party[0][MemberRecord::Column], r = s.Party[0][MemberRecord::Row];
  Neighbour(s, facing, c, r);
  if (!InGrid(c, r)) return 0;
  const int16_t blocking = s.Cell(Blocking, r, c);
  // Blocking 2 is the sea's, passable only while TravelMode is 1; any other nonzero blocking stops
  // the party in every mode.
  if (blocking != 0) return s.TravelMode == 1 && blocking == 2 ? 1 : 0;
  // Leaving the water for a free cell: mode 2 makes Posicionar_Grupo record where the boat stays.
  if (s.TravelMode == 1) s.TravelMode = 2;
  return 1;
}

void Walk(Generico& g, int facing) {
  GameState& s = g.state();
  if (Livre(g, facing) == 0) {
    Virar_PC(g, facing);
    Posicionar_PCs(g);
    s.Movendo = 0;
    return;
  }
  // Must run before the leader's cell changes, since the second member and the boat both take the
  // cell the leader is leaving.
  Posicionar_Grupo(g);
  int c = s.Party[0][MemberRecord::Column], r = s.Party[0][MemberRecord::Row];
  Neighbour(s, facing, c, r);
  s.Party[0][MemberRecord::Column] = c;
  s.Party[0][MemberRecord::Row] = r;
  Movimento(g, facing);
}

}  // namespace

int Norte_Livre(Generico& g) { return Livre(g, kUp); }
int Sul_Livre(Generico& g) { return Livre(g, kDown); }
int Oeste_Livre(Generico& g) { return Livre(g, kLeft); }
int Leste_Livre(Generico& g) { return Livre(g, kRight); }

void Norte(Generico& g) { Walk(g, kUp); }
void Sul(Generico& g) { Walk(g, kDown); }
void Oeste(Generico& g) { Walk(g, kLeft); }
void Leste(Generico& g) { Walk(g, kRight); }

// The step frame flips between 0 and 1 even when the facing stays the same, so walking into a wall
// still moves the leader's feet.
void Virar_PC(Generico& g, int facing) {
  MemberRecord& leader = g.state().Party[0];
  leader[MemberRecord::StepFrame] = leader[MemberRecord::StepFrame] == 0 ? 1 : 0;
  leader[MemberRecord::Facing] = facing;
}

void Posicionar_Grupo(Generico& g) {
  GameState& s = g.state();
  if (s.TravelMode == 2) {
    s.BoatX = static_cast<int16_t>(s.Party[0][MemberRecord::Column]);
    s.BoatY = static_cast<int16_t>(s.Party[0][MemberRecord::Row]);
  }
  // Runs from the last member forward, so each copies the one ahead before that one is
  // overwritten. Counting upward would give all three the leader's values.
  for (int k = 3; k >= 1; --k)
    for (int f : {MemberRecord::Column, MemberRecord::Row, MemberRecord::Facing, MemberRecord::StepFrame})
      s.Party[static_cast<size_t>(k)][f] = s.Party[static_cast<size_t>(k - 1)][f];
}

// Expects the leader's record to hold the new cell already, because the step script is read from
// there into AtualDNA.
void Movimento(Generico& g, int facing) {
  GameState& s = g.state();
  Virar_PC(g, facing);
  Apagar_PCs(g);
  Reladrilhar(g);
  Mover_Ladrilhos(g, facing);
  const int c = s.Party[0][MemberRecord::Column], r = s.Party[0][MemberRecord::Row];
  s.AtualDNA = InGrid(c, r) ? s.Cell(StepScript, r, c) : int16_t{0};
  s.Movendo = 0;
}

void Local_Fala(Generico& g) {
  GameState& s = g.state();
  const int facing = s.Party[0][MemberRecord::Facing];
  if (facing < kDown || facing > kUp) return;
  int c = s.Party[0][MemberRecord::Column], r = s.Party[0][MemberRecord::Row];
  Neighbour(s, facing, c, r);
  s.XFala = static_cast<int16_t>(c);
  s.YFala = static_cast<int16_t>(r);
}

void Fala(Generico& g) {
  GameState& s = g.state();
  const int facing = s.Party[0][MemberRecord::Facing];
  // The person in front turns to face the party: up, left, right or down, step frame 1.
  constexpr int16_t kTurnPicture[4] = {7, 5, 3, 1};
  if (facing < kDown || facing > kUp) return;
  int c = s.Party[0][MemberRecord::Column], r = s.Party[0][MemberRecord::Row];
  Neighbour(s, facing, c, r);
  if (!InGrid(c, r)) return;
  // Taken for any object in front, person or not; only kind 1 is turned and repainted.
  s.AtualDNA = s.Cell(ActionScript, r, c);
  if (s.Cell(ObjectKind, r, c) == 1) {
    // A party facing right (1) gets picture 5, so the person looks left, back at it.
    s.Cell(ObjectFrame, r, c) = kTurnPicture[facing];
    Reladrilhar(g);
    Ladrilhar(g, {6, 8, 4, 6});
  }
}

}  // namespace velmora
