// The class table and the skills each class learns by level.
#include "party/classes.h"

namespace velmora {

// clang-format off
const std::array<ClassRecord, kClassCount> kClassTable = {{
//  life  mana  accuracy attack evasion defense  creature kind  sprite set
  {  0,   0,    0,       0,     0,      0,       0,             0 },   // 0 empty slot
  { 45,   5,    2.5,     3,     2.5,    3,       0,            15 },   // 1 GALIAN
  { 50,  10,    3,       2.6,   3,      2.4,     0,            12 },   // 2 ARVIUS
  { 40,  15,    2,       2.8,   2,      2.8,     0,             5 },   // 3 COLIN
  { 30,  30,    2.2,     2,     2.5,    2,       0,            16 },   // 4 ELDEN
}};

namespace {
constexpr LearntSkill kLearntSkillRows[] = {
//  class level skill
  {1,  7,  1}, {1, 14,  2}, {1, 21,  4}, {1, 28, 22}, {1, 35,  5},          // GALIAN
  {2,  6, 13}, {2, 12, 26}, {2, 18, 14}, {2, 24, 27}, {2, 30,  3},
  {2, 36, 28},                                                              // ARVIUS
  {3,  1,  6}, {3,  6,  1}, {3, 11,  2}, {3, 16, 15}, {3, 21, 22},
  {3, 26, 23}, {3, 31, 24}, {3, 36, 25},                                    // COLIN
  {4,  1,  7}, {4,  3,  8}, {4,  6, 16}, {4,  9,  9}, {4, 11, 10},
  {4, 14, 17}, {4, 17, 11}, {4, 19, 12}, {4, 23, 18}, {4, 27, 19},
  {4, 31, 20}, {4, 35, 21},                                                 // ELDEN
};
}  // namespace
// clang-format on

const std::span<const LearntSkill> kLearntSkills{kLearntSkillRows};

}  // namespace velmora
