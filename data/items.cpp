// The item table.
#include "party/items.h"

namespace velmora {

// UsableWhere: 0 outside battle only, 1 in battle only, 2 everywhere.
// clang-format off
const std::array<ItemRecord, kItemRows> kItemTable = {{
// name count script where value unit
 {{ 59,  0,    0,     0,    0,    1}},   //  0 CANCEL
 {{  7,  0,   33,     0,   10,    1}},   //  1 SWORD
 {{  8,  0,   33,     0,    5,    1}},   //  2 SMALL SHIELD
 {{  9,  0,   33,     0,    5,    1}},   //  3 LIGHT HELMET
 {{ 10,  0,   33,     0,   15,    1}},   //  4 LEATHER ARMOUR
 {{ 61,  0,   29,     2,    5,    1}},   //  5 POTION OF HEAL
 {{ 62,  0,   30,     2,   25,    1}},   //  6 POTION OF MANA
 {{ 63,  0,   31,     2,   50,    1}},   //  7 POTION OF REVIVE
 {{ 76,  0,   33,     0,    5,    1}},   //  8 DAGGER
 {{ 79,  0,   33,     0,    5,   10}},   //  9 ARROWS
 {{ 77,  0,   33,     0,   10,    1}},   // 10 BOW
 {{ 92,  0,   79,     0,    0,    1}},   // 11 FIREFLOWER SEED
 {{ 94,  0,   81,     0,    0,    1}},   // 12 VELMORA POWDER
 {{ 97,  0,   85,     0,    0,    1}},   // 13 GABANIMBO MILK
 {{ 98,  0,   87,     0,    0,    1}},   // 14 CARNIVOROUS PLANT LEAF
 {{106,  0,   33,     0,    8,    1}},   // 15 MACE
 {{108,  0,   33,     0,    5,    1}},   // 16 ROBE
 {{116,  0,   33,     0,   15,    1}},   // 17 STAFF
 {{124,  0,   33,     0,   50,    1}},   // 18 REINFORCED ARMOR
 {{136,  0,  143,     0,    0,    1}},   // 19 ARBUN STAR
 {{142,  0,  149,     0,    0,    1}},   // 20 TARDAN STAR
 {{148,  0,  159,     0,    0,    1}},   // 21 BRUDAN STAR
 {{159,  0,  169,     0,    0,    1}},   // 22 ELDEN'S VILLAGE STAR
 {{160,  0,  170,     0,    0,    1}},   // 23 CURINIA STAR
 {{161,  0,  171,     0,    0,    1}},   // 24 AGRILIA STAR
 {{162,  0,  172,     0,    0,    1}},   // 25 SUBARTA STAR
 {{163,  0,  173,     0,    0,    1}},   // 26 GLOVA STAR
 {{170,  0,  185,     0,   25,    1}},   // 27 PASS
 {{205,  0,   33,     0,   30,    1}},   // 28 SWORD OF FORCE
 {{206,  0,   33,     0,    0,    1}},   // 29 SWORD OF THE STAR
 {{207,  0,   33,     0,   30,    1}},   // 30 STRENGTHEN BOW
 {{208,  0,   33,     0,  100,    1}},   // 31 COMPOSED BOW
 {{209,  0,   33,     0,   30,    1}},   // 32 MACE OF FORCE
 {{210,  0,   33,     0,  100,    1}},   // 33 HEAVY ARMOUR
 {{211,  0,   33,     0,    0,    1}},   // 34 ARMOUR OF THE STAR
 {{212,  0,   33,     0,   20,    1}},   // 35 MID SHIELD
 {{213,  0,   33,     0,   40,    1}},   // 36 GREAT SHIELD
 {{214,  0,   33,     0,    0,    1}},   // 37 the shield of the star
 {{215,  0,   33,     0,   20,    1}},   // 38 STRENGHTEN HELMET
 {{216,  0,   33,     0,   40,    1}},   // 39 HEAVY HELMET
 {{217,  0,   33,     0,    0,    1}},   // 40 HELMET OF THE STAR
 {{219,  0,   33,     0,   20,   10}},   // 41 ARROWS OF FORCE
 {{259,  0,   33,     0,    0,    1}},   // 42 MISTIC ROBE
 {{266,  0,   33,     0,   25,    1}},   // 43 BRACELET
 {{267,  0,   33,     0,   15,    1}},   // 44 HOOD
 {{265,  0,   33,     0,    0,    1}},   // 45 MISTIC LEATHER ARMOUR
 {{272,  0,   33,     0,    0,    1}},   // 46 MISTIC BRACELET
 {{273,  0,   33,     0,    0,    1}},   // 47 MISTIC HOOD
 {{274,  0,   33,     0,    0,    1}},   // 48 SACRED MACE
 {{275,  0,   33,     0,    0,    1}},   // 49 MISTIC HELMET
}};
// clang-format on

}  // namespace velmora
