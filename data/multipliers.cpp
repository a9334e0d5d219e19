// The damage multipliers: one row per creature kind of the one who is hit, one column per
// attack kind of the blow or skill. Single precision, as the game holds them.
#include "battle/damage.h"

namespace velmora {

namespace {
constexpr float k3rd = 1.0f / 3.0f;  // 0.33333334
constexpr float k2_3 = 2.0f / 3.0f;  // 0.6666667
}  // namespace

// clang-format off
const std::array<KindMultiplierRow, kCreatureKinds> kMultiplierTable = {{
//    Blunt,   Cut, Pierce,  Fire, Water,   Air, Earth,   Ice,  Bolt, Exorc,  Star
 {{{    1,   1.5,     2,   1.5,     1,     1,     1,     1,     1,     0,   1.5}}},  //  0 FleshAndBone
 {{{    1,     1,     1,     3,     1,     1,     1,     1,   1.5,     3,   1.5}}},  //  1 LivingDead
 {{{    2,   0.5,  k3rd,     1,     1,     2,     2,     1,     1,     3,   1.5}}},  //  2 Skeleton
 {{{  0.5,     2,   0.5,     2,   0.5,   0.5,     1,     1,     2,     0,   1.5}}},  //  3 Plant
 {{{    1,   1.5,     2,     2,     1,     1,     1,     1,     3,     0,   1.5}}},  //  4 CaveBeing
 {{{ k2_3,     1,   1.5,   0.5,   0.5,   0.5,   0.5,   0.5,   0.5,     4,   1.5}}},  //  5 Fiend
 {{{    2,   0.5,  k3rd,     2,     1,   0.5,     2,   0.5,     2,     0,   1.5}}},  //  6 Crystal
 {{{    1,   1.5,     2,   0.5,     1,     1,     1,     2,     2,     0,   1.5}}},  //  7 Aquatic
 {{{    1,   1.5,     2,   0.5,     3,   0.5,   0.5,   0.5,     3,     0,   1.5}}},  //  8 Metallic
 {{{    2,   0.5,  k3rd,     0,     4,     3,     2,     4,   0.5,     0,   1.5}}},  //  9 Flaming
 {{{    1,   1.5,     2,     2,     1,     3,     1,     1,     2,     0,   1.5}}},  // 10 Cloud
 {{{    1,     1,     1,  k3rd,     1,     3,     0,     1,     1,     0,   1.5}}},  // 11 Rock
}};
// clang-format on

}  // namespace velmora
