// The monster table: one row per kind of foe, row 0 the empty slot.
//
// Fields 2 and 6 are 0 in every row. Picture numbers name the lists as they stand after the
// startup recolouring: small pictures 78..95 and large pictures 13..18 are its copies.
#include "battle/monsters.h"

namespace velmora {

// clang-format off
const std::array<MonsterRecord, kMonsterRows> kMonsterTable = {{
// pic  life  r2  turn  exp  gold  r6  acc  att  eva  def  kind  apic  akind  list  eff
 {{  0,    0,  0,   0,   0,   0,  0,   0,   0,   0,   0,    0,    0,     0,    0,   0}},  //  0 empty slot
 {{  4,   35,  0,   5,   1,   1,  0,  30,  65,  25,  25,    0,    5,     2,    2,   0}},  //  1 FleshAndBone, strikes Piercing
 {{  9,  200,  0,   5,   3,   3,  0,  60, 170,  60,  60,    3,   10,     1,    2,   0}},  //  2 Plant, strikes Cutting
 {{ 20,   40,  0,   5,   2,   2,  0,  30,  80,  30,  40,    4,   21,     1,    2,   0}},  //  3 CaveBeing, strikes Cutting
 {{ 23,  200,  0,   5,  10,  10,  0,  30, 100,  30,  45,    3,   24,     1,    2,   0}},  //  4 Plant, strikes Cutting
 {{ 25,   40,  0,   5,   5,   5,  0,  40, 100,  30,  45,    2,   26,     1,    2,   0}},  //  5 Skeleton, strikes Cutting
 {{  1,  400,  0,  89,  20,  20,  0,  30, 110,  30,  45,    5,    2,     1,    3,   0}},  //  6 Fiend, strikes Cutting
 {{ 38,   25,  0,   5,   1,   1,  0,  30,  65,  30,  25,    3,   39,     0,    2,   0}},  //  7 Plant, strikes Blunt
 {{ 41,   70,  0,   5,   8,   8,  0,  30, 110,  30,  45,    0,   42,     1,    2,   0}},  //  8 FleshAndBone, strikes Cutting
 {{ 45,  100,  0,   5,  12,  12,  0,  35, 130,  35,  60,    0,   46,     1,    2,   0}},  //  9 FleshAndBone, strikes Cutting
 {{ 47,  400,  0, 168,  40, 100,  0,  50, 140,  50,  60,    0,   48,     3,    2,  49}},  // 10 FleshAndBone, strikes Fire
 {{  3,  500,  0,  89,  40,  40,  0,  35, 120,  35,  45,    0,    4,     0,    3,   0}},  // 11 FleshAndBone, strikes Blunt
 {{ 50,  500,  0, 168, 100, 100,  0, 100, 250, 100,  90,    0,   51,     3,    2,  52}},  // 12 FleshAndBone, strikes Fire
 {{ 53,  220,  0,   5,  28,  15,  0,  50, 210,  50,  90,    1,   54,     1,    2,   0}},  // 13 LivingDead, strikes Cutting
 {{ 55,  220,  0,   5,  28,  15,  0, 100, 220, 100,  90,    5,   56,     1,    2,   0}},  // 14 Fiend, strikes Cutting
 {{  5, 1000,  0,  89, 200, 100,  0,  90, 300,  80, 150,    6,    6,     0,    3,   0}},  // 15 Crystal, strikes Blunt
 {{  1, 2000,  0, 210, 500, 150,  0, 150, 350, 150, 200,    5,    2,     1,    4,   0}},  // 16 Fiend, strikes Cutting
 {{  7,  200,  0,  89,  10,  10,  0,  35, 100,  35,  45,    7,    8,     0,    3,   0}},  // 17 Aquatic, strikes Blunt
 {{  9,  100,  0,  89,   7,   7,  0,  35, 100,  35,  40,    7,   10,     0,    3,   0}},  // 18 Aquatic, strikes Blunt
 {{ 63,   60,  0,   5,   5,   5,  0,  45, 100,  45,  45,    7,   64,     1,    2,   0}},  // 19 Aquatic, strikes Cutting
 {{ 65,  250,  0,   5,  30,  18,  0,  50, 220,  50, 100,    8,   66,     1,    2,   0}},  // 20 Metallic, strikes Cutting
 {{ 67,  150,  0,   5,  18,  18,  0,  60, 150,  60,  60,    9,   68,     1,    2,   0}},  // 21 Flaming, strikes Cutting
 {{ 69,  150,  0,   5,  14,  14,  0,  50, 130,  50,  50,    0,   70,     2,    2,   0}},  // 22 FleshAndBone, strikes Piercing
 {{ 71,   50,  0,   5,   7,   7,  0,  35, 110,  35,  45,   10,   72,     0,    2,   0}},  // 23 Cloud, strikes Blunt
 {{ 73,   50,  0,   5,   5,   5,  0,  40,  90,  40,  35,    7,   74,     1,    2,   0}},  // 24 Aquatic, strikes Cutting
 {{ 11,  700,  0,  89, 100, 100,  0,  60, 170,  60,  60,   11,   12,     0,    3,   0}},  // 25 Rock, strikes Blunt
 {{ 78,   90,  0,   5,  12,  12,  0,  70, 120,  70,  50,    0,   79,     2,    2,   0}},  // 26 FleshAndBone, strikes Piercing
 {{ 80,  150,  0,   5,  15,  15,  0,  60, 140,  60,  60,    0,   81,     1,    2,   0}},  // 27 FleshAndBone, strikes Cutting
 {{ 82,  100,  0,   5,  13,  13,  0,  70, 130,  70,  55,    4,   83,     1,    2,   0}},  // 28 CaveBeing, strikes Cutting
 {{ 84,  150,  0,   5,  18,  15,  0,  65, 160,  65,  60,    7,   85,     1,    2,   0}},  // 29 Aquatic, strikes Cutting
 {{ 13,  300,  0,  89,  22,  17,  0,  60, 170,  60,  70,    7,   14,     0,    3,   0}},  // 30 Aquatic, strikes Blunt
 {{ 15,  200,  0,  89,  24,  20,  0,  60, 170,  60,  65,    7,   16,     0,    3,   0}},  // 31 Aquatic, strikes Blunt
 {{ 86,   90,  0,   5,  20,  16,  0,  65, 170,  65,  70,    7,   87,     1,    2,   0}},  // 32 Aquatic, strikes Cutting
 {{ 88,  200,  0,   5,  25,  18,  0,  80, 180,  70,  60,    9,   89,     1,    2,   0}},  // 33 Flaming, strikes Cutting
 {{ 17,  500,  0,  89,  60, 100,  0,  90, 200,  80,  70,    5,   18,     1,    3,   0}},  // 34 Fiend, strikes Cutting
 {{ 90,  150,  0,   5,  20,  17,  0,  80, 170,  70,  55,    4,   91,     1,    2,   0}},  // 35 CaveBeing, strikes Cutting
 {{ 92,  180,  0,   5,  28,  15,  0, 120, 210, 120,  90,    2,   93,     1,    2,   0}},  // 36 Skeleton, strikes Cutting
 {{ 94,  250,  0,   5,  28,  14,  0,  90, 200,  90,  80,    0,   95,     2,    2,   0}},  // 37 FleshAndBone, strikes Piercing
}};
// clang-format on

}  // namespace velmora
