// The four member records a quest starts with.
#include "party/roster.h"

#include "shell/generico.h"

namespace velmora {

void Inicializar_PCs(Generico& g) {
  // GALIAN alone, of class 1, in the hall facing up; the three empty slots already hold their
  // names and a place in a line below him.
  constexpr int32_t kStart[4][6] = {
      // name, column, row, sprite set, life, mana
      {1, 100, 50, 15, 450, 50},
      {2, 100, 51, 0, 0, 0},
      {3, 100, 52, 0, 0, 0},
      {4, 100, 53, 0, 0, 0},
  };
  for (int k = 0; k < 4; ++k) {
    MemberRecord m;
    m[MemberRecord::NameText] = kStart[k][0];
    m[MemberRecord::Column] = kStart[k][1];
    m[MemberRecord::Row] = kStart[k][2];
    m[MemberRecord::SpriteSet] = kStart[k][3];
    m[MemberRecord::Facing] = 3;
    m[MemberRecord::Life] = kStart[k][4];
    m[MemberRecord::Mana] = kStart[k][5];
    m[MemberRecord::Level] = 1;
    m[MemberRecord::Class] = k == 0 ? 1 : 0;
    g.state().Party[static_cast<size_t>(k)] = m;
  }
}

}  // namespace velmora
