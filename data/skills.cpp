// The skill table: one row per skill, row 0 the cancel entry of every skill menu. Healing
// rows and row 0 use the first four fields only.
#include "battle/skills.h"

namespace velmora {

// clang-format off
const std::array<SkillRecord, kSkillRows> kSkillTable = {{
// name mana script where  kind                   accuracy power  cast effect
 { 59,   0,   0, 2},                                        //  0 CANCEL
 { 29,  15,  20, 2},                                        //  1 HEAL
 { 30,  60,  21, 2},                                        //  2 MULTI HEAL
 { 31,  15,  22, 1, AttackKind::Cutting  ,   3,   3, 57, 75},  //  3 TREE
 { 32,  15,  24, 1, AttackKind::Star     ,   3,   3, 29, 76},  //  4 STAR
 { 33,  60,  64, 1, AttackKind::Star     ,   3,   3, 29, 76},  //  5 MULTI STAR
 {107,  15,  24, 1, AttackKind::Exorcism ,   3,   3, 29, 30},  //  6 EXORCIZE
 {110,  15,  24, 1, AttackKind::Fire     ,   3,   3, 31, 32},  //  7 FIRE
 {186,  15,  24, 1, AttackKind::Water    ,   3,   3, 29, 61},  //  8 WAVE
 {187,  15,  24, 1, AttackKind::Air      ,   3,   3, 29, 59},  //  9 HURRICANE
 {188,  15,  24, 1, AttackKind::Earth    ,   3,   3, 57, 58},  // 10 STONE
 {189,  15,  24, 1, AttackKind::Ice      ,   3,   3, 29, 60},  // 11 ICE
 {190,  15,  24, 1, AttackKind::Lightning,   3,   3, 29, 62},  // 12 BOLT
 {114,   5,  22, 1, AttackKind::Cutting  , 2.6, 2.6, 57, 33},  // 13 BUSH
 {115,  10,  22, 1, AttackKind::Piercing , 2.8, 2.8, 57, 34},  // 14 PLANT
 {191,  60,  64, 1, AttackKind::Exorcism ,   3,   3, 29, 30},  // 15 MULTI EXORCIZE
 {192,  60,  64, 1, AttackKind::Fire     ,   3,   3, 31, 32},  // 16 MULTI FIRE
 {193,  60,  64, 1, AttackKind::Water    ,   3,   3, 29, 61},  // 17 MULTI WAVE
 {194,  60,  64, 1, AttackKind::Air      ,   3,   3, 29, 59},  // 18 MULTI HURRICANE
 {195,  60,  64, 1, AttackKind::Earth    ,   3,   3, 57, 58},  // 19 MULTI STONE
 {196,  60,  64, 1, AttackKind::Ice      ,   3,   3, 29, 60},  // 20 MULTI ICE
 {197,  60,  64, 1, AttackKind::Lightning,   3,   3, 29, 62},  // 21 MULTI BOLT
 {198,  30, 206, 2},                                        // 22 EXTRA HEAL
 {199, 120, 207, 2},                                        // 23 EXTRA MULTI HEAL
 {200,  75, 208, 2},                                        // 24 TOTAL HEAL
 {201, 300, 209, 2},                                        // 25 TOTAL MULTI HEAL
 {202,  20,  23, 1, AttackKind::Blunt    , 2.6, 2.6, 57, 33},  // 26 BUSHES BAND
 {203,  40,  23, 1, AttackKind::Cutting  , 2.8, 2.8, 57, 34},  // 27 PLANTS BAND
 {204,  60,  23, 1, AttackKind::Cutting  ,   3,   3, 57, 75},  // 28 TREES BAND
}};
// clang-format on

}  // namespace velmora
