// The story as the walk checks it: the places of docs/story.md in its order, each with what must
// come of it (the flags it sets, the item it gives, the class that joins, the victory). The walk
// (check/walk_graph.h) reaches them one after the other from the start of a new quest.
#include "check/walk_graph.h"

namespace velmora {
namespace {

// clang-format off
using K = GoalKind;
// Row order is the walk's order, and the leading place number does not sort it: the two ARBUN rows
// numbered 29 stand after 44 because item 19, which they need, is only handed over at 42. Each
// kUseItem row likewise follows the row that gives its item. Fields are positional: place, name,
// kind, area, two cell coordinates, script, item used, flags, then item given, class joined and
// victory, which default when left out. So "ARVIUS joins" is area 2, cell 100, 49, script 25, flag
// 3, no item (0), class 2. Zeros must fill any gap, as before the last row's true.
constexpr StoryGoal kGoals[] = {
    // Act I: the first island and the cave.
    {2,  "the trunk's gold in the village hall",     K::kAct,     0, 106, 46, 16,  0, {1}},
    {8,  "AGRILIA's keeper tells of the theft",       K::kAct,     3, 100, 48, 52,  0, {2}},
    {10, "ARVIUS joins",                              K::kAct,     2, 100, 49, 25,  0, {3}, 0, 2},
    {13, "the red demons' den in the Gremlins cave",  K::kAct,     6, 155, 137, 61, 0, {7}},
    {15, "the stairs up to the open world's north",   K::kStand,   1, 69, 11, 0,    0, {}},
    {16, "COLIN in CURINIA's hospital",               K::kAct,     7, 100, 69, 71,  0, {}},
    {16, "the patient who needs GABANIMBO MILK",      K::kAct,     7, 104, 73, 74,  0, {56}},
    {17, "the FIREFLOWER SEED under the guest bed",   K::kAct,     3, 118, 61, 78,  0, {9}, 11},
    {17, "the VELMORA POWDER on AGRILIA's altar",     K::kAct,     5, 100, 49, 80,  0, {11}, 12},
    {17, "the farmer's GABANIMBO MILK",               K::kAct,     9, 106, 97, 84,  0, {13}, 13},
    {17, "the man-eating plant's leaf",               K::kAct,     1, 73, 24, 86,   0, {14}, 14},
    {17, "the FIREFLOWER SEED for COLIN",             K::kUseItem, 7, 100, 69, 0,  11, {10}},
    {17, "the VELMORA POWDER for COLIN",              K::kUseItem, 7, 100, 69, 0,  12, {12}},
    {17, "the GABANIMBO MILK for COLIN",              K::kUseItem, 7, 100, 69, 0,  13, {13}},
    {17, "the CARNIVOROUS PLANT LEAF for COLIN",      K::kUseItem, 7, 100, 69, 0,  14, {15}},
    {18, "COLIN joins",                               K::kAct,     7, 100, 69, 71,  0, {16}, 0, 3},
    {20, "the fiend of the lava cave",                K::kAct,    10, 102, 99, 90,  0, {17}},
    {21, "ELDEN's brother freed",                     K::kAct,    11, 106, 100, 91, 0, {18, 19}},
    {22, "ELDEN joins",                               K::kAct,     0, 100, 49, 3,   0, {20}, 0, 4},
    {23, "ELDEN's boatman makes the boat ready",      K::kAct,    12, 100, 90, 103, 0, {21}},
    {24, "ELDEN's boat",                              K::kStepOn, 12, 100, 100, 105, 0, {22}},
    // Act II: the seven stolen stars and the eighth.
    {25, "GLOVA's keeper",                            K::kAct,    13, 100, 58, 110, 0, {}},
    {26, "the ogre and the GLOVA STAR",               K::kAct,    34, 103, 99, 174, 0, {40}, 26},
    {27, "the GLOVA STAR on its altar",               K::kUseItem, 14, 100, 49, 0, 26, {39}},
    {27, "GLOVA's keeper gives the MISTIC ROBE",      K::kAct,    13, 100, 58, 110, 0, {47}, 42},
    {28, "ARBUN's king",                              K::kAct,    15, 100, 24, 118, 0, {}},
    {31, "the townsman of BRUDAN's refuge",           K::kAct,    25, 106, 97, 161, 0, {}},
    {32, "the castle guards in the refuge's tunnel",  K::kAct,    25, 118, 84, 154, 0, {31}},
    {33, "GORN and the BRUDAN STAR",                  K::kAct,    17, 88, 27, 158,  0, {32}, 21},
    {34, "the BRUDAN STAR on its altar",              K::kUseItem, 18, 100, 49, 0, 21, {33}},
    {35, "BRUDAN's king opens the treasure room",     K::kAct,    17, 100, 23, 157, 0, {34}},
    {35, "the SWORD OF THE STAR",                     K::kAct,    17, 108, 28, 213, 0, {52}, 29},
    {36, "TARDAN's king",                             K::kAct,    19, 100, 24, 150, 0, {}},
    {37, "the stoneman and the TARDAN STAR",          K::kAct,    36, 103, 99, 59,  0, {28}, 20},
    {38, "the TARDAN STAR on its altar",              K::kUseItem, 20, 100, 49, 0, 20, {29}},
    {38, "TARDAN's king opens the treasure room",     K::kAct,    19, 100, 24, 150, 0, {30}},
    {38, "the MISTIC LEATHER ARMOUR",                 K::kAct,    19, 108, 28, 58,  0, {55}, 45},
    {39, "the staircase under the bed",               K::kAct,    21, 100, 95, 138, 0, {23}},
    {40, "SUBARTA's keeper",                          K::kAct,    23, 100, 52, 212, 0, {}},
    {41, "the PASS from the pirates' office",         K::kAct,    23, 117, 77, 184, 0, {}, 27},
    {42, "GLUMB's neighbour",                         K::kAct,    23, 84, 92, 142,  0, {24}},
    {42, "GLUMB hands over the ARBUN STAR",           K::kAct,    23, 82, 78, 141,  0, {25}, 19},
    {43, "the six fiends and the SUBARTA STAR",       K::kAct,    30, 102, 97, 191, 0, {44}, 25},
    {44, "the SUBARTA STAR on its altar",             K::kUseItem, 22, 100, 49, 0, 25, {38}},
    {44, "SUBARTA's keeper gives the HELMET OF THE STAR", K::kAct, 23, 100, 52, 212, 0, {49}, 40},
    {29, "the ARBUN STAR on its altar",               K::kUseItem, 16, 100, 49, 0, 19, {26}},
    {29, "ARBUN's king opens the treasure room",      K::kAct,    15, 100, 24, 118, 0, {27}},
    {29, "the shield of the star",                    K::kAct,    15, 108, 28, 60,  0, {48}, 37},
    {45, "the PASS shown to the pirates' door guard", K::kUseItem, 13, 80, 74, 0,  27, {42}},
    {46, "ARTUN's seventh trunk",                     K::kAct,    13, 80, 57, 183,  0, {41}, 22},
    {47, "ELDEN'S VILLAGE STAR on its altar",         K::kUseItem, 4, 100, 49, 0,  22, {35}},
    {48, "the MISTIC BRACELET in the dark castle",    K::kAct,    27, 84, 28, 65,   0, {59}, 46},
    {49, "KROV and the AGRILIA STAR",                 K::kAct,    31, 112, 101, 196, 0, {45}, 24},
    {50, "the AGRILIA STAR on its altar",             K::kUseItem, 5, 100, 49, 0,  24, {37}},
    {50, "AGRILIA's keeper gives the ARMOUR OF THE STAR", K::kAct, 3, 100, 48, 52,  0, {67}, 34},
    {51, "the SACRED MACE in the crystal castle",     K::kAct,    28, 108, 28, 67,  0, {62}, 48},
    {52, "the crystal monster and the CURINIA STAR",  K::kAct,    32, 104, 99, 202, 0, {46}, 23},
    {53, "the CURINIA STAR on its altar",             K::kUseItem, 8, 100, 49, 0,  23, {36}},
    {55, "the sage summons SADRON",                   K::kAct,    33, 100, 48, 204, 0, {}, 0, 0, true},
};
// clang-format on

}  // namespace

// The span views the static array without copying it, so it stays valid for the whole run, and its
// length follows the rows, with no count to update when one is added. Callers must take the goals
// from the front, since later ones build on earlier results: COLIN's cell in area 7 (100, 69) is
// first visited with script 71 and no expected flag, then takes items 11 to 14, and only then is
// script 71 expected to set flag 16 and bring in class 3. An empty flag list with no item, class
// or victory names no result to expect.
std::span<const StoryGoal> StoryGoals() { return kGoals; }

}  // namespace velmora
