// The castles and what lies around and below them: the castle towns ARBUN, BRUDAN and TARDAN
// (areas 15, 17, 19), BRUDAN's refuge under the town (25), the dark castle and KROV's hall (27,
// 31) and the crystal castle (28). Same row form as data/areas.cpp; the castles themselves, the
// gates to the open world and the hall of area 31 are the closed areas' fixed pieces.
//
// The castle's four inner rooms are used alike in the three towns: north-west (81..95, 25..35)
// holds the stairs, south-west (81..95, 40..50) is the guards' room, north-east (105..119,
// 25..35) the treasure room behind its red door, south-east (105..119, 40..50) the king's
// chamber. The king sits at the head of the carpet that runs up from the castle's gate.
#include "world/area_lists.h"

namespace velmora {
namespace {

using enum Paint;

// clang-format off
constexpr Placement kGrass = {Fill, {0, MaxX, 0, MaxY, 0, 9, 0}};

// The walls of a castle town below its castle: the castle's bottom wall is the town's top wall
// and its gate the way from the town into the castle.
constexpr Placement kTownWalls[] = {kGrass, {Room, {60, 140, 55, 100, 0, 9, 13, 14, 100, 100, 0, 0}}};
constexpr Placement kBrudanWalls[] = {kGrass, {Room, {60, 140, 55, 75, 0, 9, 13, 14, 100, 75, 0, 0}}};

// ARBUN: a town of two rows of houses either side of its main street.
constexpr Placement kArea15Terrain[] = {
    {Fill, {98, 102, 22, 25, 0, 12, 0}},     // the dais of the throne
    {Fill, {100, 100, 26, 54, 0, 12, 0}},    // the carpet up from the gate
    {Fill, {90, 110, 56, 60, 0, 11, 0}},     // the square before the castle
    {Fill, {99, 101, 61, 99, 0, 11, 0}},     // the main street
    {Fill, {79, 121, 75, 76, 0, 11, 0}},     // the cross street
    {Fill, {84, 94, 63, 71, 0, 15, 0}},      // gardens
    {Fill, {106, 116, 63, 71, 0, 15, 0}},
    {Room, {62, 78, 62, 74, 0, 11, 13, 14, 78, 68, 0, 1}},     // the inn
    {Room, {62, 78, 78, 88, 0, 11, 13, 14, 78, 83, 0, 1}},     // the blacksmith
    {Room, {62, 76, 90, 98, 0, 11, 13, 14, 76, 94, 0, 0}},     // a house
    {Room, {122, 138, 62, 72, 0, 11, 13, 14, 122, 67, 0, 1}},  // the chemist
    {Room, {122, 138, 76, 86, 0, 11, 13, 14, 122, 81, 0, 1}},  // the library
    {Room, {124, 138, 89, 98, 0, 11, 13, 14, 124, 93, 0, 0}},  // a house
    {Room, {84, 94, 84, 94, 0, 11, 13, 14, 89, 84, 0, 0}},     // a house
    {Room, {106, 116, 84, 94, 0, 11, 13, 14, 111, 84, 0, 0}},  // a house
    // Greens: flower beds either side of the square before the castle, hedges round the
    // gardens, trees along the main street, flower beds before the houses south of the cross
    // street, trees on the lawns between the houses.
    {Fill, {84, 89, 56, 60, 0, 15, 0}}, {Fill, {111, 116, 56, 60, 0, 15, 0}},
    {Fill, {84, 94, 62, 62, 0, 28, 0}}, {Fill, {106, 116, 62, 62, 0, 28, 0}},
    {Fill, {97, 97, 62, 66, 0, 16, 1}}, {Fill, {97, 97, 68, 72, 0, 16, 1}},
    {Fill, {103, 103, 62, 66, 0, 16, 1}}, {Fill, {103, 103, 68, 72, 0, 16, 1}},
    {Fill, {97, 97, 78, 82, 0, 16, 1}}, {Fill, {103, 103, 78, 82, 0, 16, 1}},
    {Fill, {97, 97, 86, 90, 0, 16, 1}}, {Fill, {97, 97, 92, 96, 0, 16, 1}},
    {Fill, {103, 103, 86, 90, 0, 16, 1}}, {Fill, {103, 103, 92, 96, 0, 16, 1}},
    {Fill, {84, 88, 78, 82, 0, 15, 0}}, {Fill, {90, 94, 78, 82, 0, 15, 0}},
    {Fill, {106, 110, 78, 82, 0, 15, 0}}, {Fill, {112, 116, 78, 82, 0, 15, 0}},
    {Fill, {80, 80, 89, 91, 0, 16, 1}}, {Fill, {80, 80, 95, 97, 0, 16, 1}},
    {Fill, {120, 120, 89, 91, 0, 16, 1}}, {Fill, {120, 120, 95, 97, 0, 16, 1}},
};
constexpr Placement kArea15Objects[] = {
    // The castle: the king, his guards and page, the stairs to the altar room, the guards' room,
    // the treasure room (open once the star is back), the king's chamber.
    {Object, {100, 24, 1, 1, 1, 118, 13, 0}},
    {Talker, {98, 24, 1, 8, 264, 0}},
    {Talker, {102, 24, 1, 8, 264, 0}},
    {Talker, {97, 31, 1, 7, 131, 132}},
    {Trigger, {88, 30, 13, 16, 100, 53, 3}},
    {Talker, {84, 44, 1, 8, 263, 0}},
    {Talker, {83, 48, 3, 0, 36, 0}},
    {Talker, {85, 48, 3, 0, 36, 0}},
    {WhileClear(27), Object, {112, 35, 43, 1, 2, 0, 0, 0}},
    {Chest, {108, 28, 60, 48}},
    {Chest, {112, 28, 16, 50}},
    {Chest, {116, 28, 57, 51}},
    {Talker, {108, 43, 3, 0, 36, 0}},
    {Talker, {116, 43, 3, 0, 36, 0}},
    // The town: the sign, the inn, the blacksmith, the chemist, the library, the houses.
    {Talker, {101, 99, 7, 0, 125, 0}},
    {Talker, {79, 67, 7, 0, 64, 0}},
    {Object, {70, 63, 1, 1, 1, 6, 11, 0}},
    {Object, {70, 64, 0, 1, 0, 6, 0, 0}},
    {Talker, {63, 69, 3, 0, 36, 0}},
    {Talker, {63, 71, 3, 0, 36, 0}},
    {Talker, {65, 69, 3, 0, 36, 0}},
    {Talker, {65, 71, 3, 0, 36, 0}},
    {Talker, {79, 82, 7, 0, 65, 0}},
    {Object, {70, 79, 1, 1, 1, 114, 2, 0}},
    {Object, {70, 80, 0, 1, 0, 114, 0, 0}},
    {Talker, {121, 66, 7, 0, 67, 0}},
    {Object, {130, 63, 1, 1, 1, 28, 1, 0}},
    {Object, {130, 64, 0, 1, 0, 28, 0, 0}},
    {Talker, {121, 80, 7, 0, 66, 0}},
    {Object, {130, 77, 1, 1, 1, 18, 7, 0}},
    {Object, {130, 78, 0, 1, 0, 18, 0, 0}},
    {Talker, {126, 84, 3, 7, 250, 0}},
    {Object, {127, 84, 77, 1, 2, 0, 0, 0}},
    {Talker, {128, 84, 5, 7, 253, 0}},
    {Talker, {63, 91, 3, 0, 36, 0}},
    {Talker, {70, 95, 1, 17, 82, 0}},
    {Talker, {137, 90, 3, 0, 36, 0}},
    {Talker, {130, 95, 1, 3, 262, 0}},
    {Talker, {85, 85, 3, 0, 36, 0}},
    {Talker, {115, 85, 3, 0, 36, 0}},
    {Object, {89, 67, 6, 1, 2, 0, 0, 0}},   // wells in the gardens
    {Object, {111, 67, 6, 1, 2, 0, 0, 0}},
    {Talker, {96, 76, 1, 9, 242, 0}},       // a townsman on the cross street
    {Talker, {98, 98, 1, 8, 260, 0}},       // the gate's guard: "WELCOME!"
    {Talker, {98, 45, 1, 8, 264, 0}},       // guards along the carpet
    {Talker, {102, 45, 1, 8, 264, 0}},
    {Object, {72, 22, 77, 1, 2, 0, 0, 0}},  // tables in the towers
    {Object, {128, 22, 77, 1, 2, 0, 0, 0}},
    {Object, {88, 90, 77, 1, 2, 0, 0, 0}},
    {Object, {110, 90, 77, 1, 2, 0, 0, 0}},
    {Object, {130, 93, 77, 1, 2, 0, 0, 0}},
    // Furniture. The inn: barrels behind the counter, more beds and a sleeper, two tables with
    // their benches, cupboards by the door.
    {ObjectRect, {64, 65, 63, 63, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {75, 76, 63, 63, 44, 1, 2, 0, 0, 0}},
    {Talker, {63, 73, 3, 0, 36, 0}}, {Talker, {65, 73, 3, 0, 36, 0}}, {Talker, {67, 71, 3, 0, 36, 0}},
    {Object, {67, 69, 22, 1, 2, 0, 0, 0}},
    {Object, {72, 69, 77, 1, 2, 0, 0, 0}}, {Object, {71, 69, 44, 1, 2, 0, 0, 0}}, {Object, {73, 69, 44, 1, 2, 0, 0, 0}},
    {Object, {72, 72, 77, 1, 2, 0, 0, 0}}, {Object, {71, 72, 44, 1, 2, 0, 0, 0}}, {Object, {73, 72, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {76, 77, 73, 73, 44, 1, 2, 0, 0, 0}},
    // The blacksmith: a tub and ore by the west wall, the anvil, a workbench, ore and racks.
    {Object, {63, 83, 6, 1, 2, 0, 0, 0}}, {Object, {64, 82, 58, 1, 2, 0, 0, 0}},
    {Object, {68, 84, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {63, 65, 87, 87, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {74, 75, 86, 86, 58, 1, 2, 0, 0, 0}}, {ObjectRect, {76, 77, 87, 87, 44, 1, 2, 0, 0, 0}},
    // The chemist: shelves behind the counter and on the east wall, a table, a tub.
    {ObjectRect, {124, 125, 63, 63, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {135, 136, 63, 63, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {137, 137, 65, 66, 44, 1, 2, 0, 0, 0}},
    {Object, {127, 68, 77, 1, 2, 0, 0, 0}}, {Object, {134, 68, 44, 1, 2, 0, 0, 0}},
    {Object, {136, 70, 6, 1, 2, 0, 0, 0}},
    // The library: two rows of shelves, shelves on the east wall, a reading table by the door.
    {ObjectRect, {133, 136, 80, 80, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {133, 136, 83, 83, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {137, 137, 84, 85, 44, 1, 2, 0, 0, 0}},
    {Object, {125, 80, 77, 1, 2, 0, 0, 0}},
    // The houses: a table with benches, a bed, cupboards.
    {Object, {67, 94, 77, 1, 2, 0, 0, 0}}, {Object, {66, 94, 44, 1, 2, 0, 0, 0}}, {Object, {68, 94, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {63, 64, 97, 97, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {73, 74, 91, 91, 44, 1, 2, 0, 0, 0}},
    {Talker, {65, 91, 3, 0, 36, 0}},
    {Object, {129, 93, 44, 1, 2, 0, 0, 0}}, {Object, {131, 93, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {137, 137, 96, 97, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {126, 127, 90, 90, 44, 1, 2, 0, 0, 0}},
    {Object, {87, 90, 44, 1, 2, 0, 0, 0}}, {Object, {89, 90, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {92, 93, 93, 93, 44, 1, 2, 0, 0, 0}}, {Object, {85, 93, 44, 1, 2, 0, 0, 0}},
    {Object, {109, 90, 44, 1, 2, 0, 0, 0}}, {Object, {111, 90, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {107, 108, 93, 93, 44, 1, 2, 0, 0, 0}}, {Object, {115, 93, 44, 1, 2, 0, 0, 0}},
    // The castle: a table with benches, racks and more beds in the guards' room.
    {Talker, {91, 48, 3, 0, 36, 0}}, {Talker, {93, 48, 3, 0, 36, 0}},
};

// BRUDAN: GORN's spell has ruined the town; its people live in the refuge below (area 25).
constexpr Placement kArea17Terrain[] = {
    {Fill, {98, 102, 21, 24, 0, 12, 0}},     // the dais of the throne
    {Fill, {100, 100, 25, 54, 0, 12, 0}},    // the carpet
    {Fill, {99, 101, 57, 74, 0, 11, 0}},     // what is left of the main street
    // Broken walls and rubble of the houses that were.
    {Fill, {64, 72, 62, 62, 0, 13, 1}}, {Fill, {64, 64, 62, 70, 0, 14, 1}}, {Fill, {64, 68, 70, 70, 0, 13, 1}},
    {Fill, {82, 92, 62, 62, 0, 13, 1}}, {Fill, {92, 92, 62, 66, 0, 14, 1}}, {Fill, {82, 82, 62, 64, 0, 14, 1}},
    {Fill, {66, 74, 66, 66, 0, 13, 1}},
    {Fill, {80, 90, 68, 68, 0, 13, 1}}, {Fill, {80, 80, 68, 72, 0, 14, 1}}, {Fill, {86, 94, 72, 72, 0, 13, 1}},
    {Fill, {128, 136, 62, 62, 0, 13, 1}}, {Fill, {136, 136, 62, 70, 0, 14, 1}}, {Fill, {130, 134, 70, 70, 0, 13, 1}},
    {Fill, {104, 107, 66, 66, 0, 13, 1}}, {Fill, {104, 104, 66, 70, 0, 14, 1}},
    // The one standing house.
    {Room, {110, 124, 62, 72, 0, 11, 13, 14, 117, 72, 0, 0}},
    // The alcove in the ruins where the secret passage goes down: a paved way between walls
    // to a dark red opening at its end.
    {Fill, {75, 75, 56, 58, 0, 14, 1}},
    {Fill, {77, 77, 56, 58, 0, 14, 1}},
    {Fill, {76, 76, 57, 59, 0, 11, 0}},
    {Fill, {76, 76, 56, 56, 0, 12, 0}},
    // What has grown over the ruins: thickets in and between the broken houses and along the
    // street, weeds gone to flower, a few trees.
    {Fill, {65, 68, 63, 65, 0, 28, 0}}, {Fill, {62, 66, 72, 74, 0, 28, 0}},
    {Fill, {70, 74, 67, 69, 0, 15, 0}},
    {Fill, {84, 88, 64, 66, 0, 28, 0}}, {Fill, {82, 85, 69, 71, 0, 28, 0}},
    {Fill, {88, 93, 73, 74, 0, 15, 0}},
    {Fill, {94, 97, 57, 60, 0, 28, 0}}, {Fill, {103, 106, 57, 60, 0, 28, 0}},
    {Fill, {95, 97, 69, 73, 0, 28, 0}}, {Fill, {105, 107, 67, 69, 0, 15, 0}},
    {Fill, {79, 82, 59, 61, 0, 28, 0}},
    {Fill, {125, 127, 63, 68, 0, 28, 0}}, {Fill, {130, 134, 64, 67, 0, 15, 0}},
    {Fill, {137, 139, 71, 74, 0, 28, 0}}, {Fill, {112, 120, 57, 59, 0, 15, 0}},
    {Fill, {62, 62, 59, 61, 0, 16, 1}}, {Fill, {90, 90, 57, 58, 0, 16, 1}},
    {Fill, {110, 110, 74, 74, 0, 16, 1}}, {Fill, {138, 138, 59, 61, 0, 16, 1}},
};
constexpr Placement kArea17Objects[] = {
    {Object, {100, 23, 1, 1, 1, 157, 13, 0}},  // the charmed king
    {Talker, {98, 23, 1, 8, 264, 0}},
    // GORN and his guards in the north-west room, where the tunnel from the refuge comes up.
    {WhileClear(32), Object, {88, 27, 1, 1, 1, 158, 6, 0}},
    {WhileClear(32), ObjectRect, {86, 90, 26, 26, 1, 1, 1, 158, 8, 0}},
    {Trigger, {88, 30, 13, 25, 128, 79, 1}},
    {Trigger, {88, 43, 13, 18, 100, 53, 3}},  // the stairs to the altar room
    {Talker, {84, 46, 1, 8, 263, 0}},
    {WhileClear(34), Object, {112, 35, 43, 1, 2, 0, 0, 0}},
    {Chest, {108, 28, 213, 52}},
    {Chest, {112, 28, 16, 53}},
    {Chest, {116, 28, 188, 54}},
    {Object, {108, 43, 3, 1, 2, 44, 0, 0}},  // the king's bed: rest, once the refuge's inn is gone
    // The guards at the castle's gate until the star is back; then the townsfolk come home.
    {WhileClear(33), ObjectRect, {99, 101, 56, 56, 1, 1, 1, 160, 8, 0}},
    {OnceSet(33), Object, {114, 66, 1, 1, 1, 164, 3, 0}},
    {OnceSet(33), Object, {118, 68, 1, 1, 1, 164, 17, 0}},
    {OnceSet(33), Object, {121, 65, 1, 1, 1, 164, 7, 0}},
    {Talker, {101, 74, 7, 0, 127, 0}},
    {Trigger, {76, 56, 0, 25, 100, 99, 3}},  // the secret passage to the refuge
    {Talker, {78, 57, 1, 14, 154, 0}},       // a beggar beside it
    {Object, {70, 64, 58, 1, 2, 0, 0, 0}},   // rubble
    {Object, {86, 65, 58, 1, 2, 0, 0, 0}},
    {Object, {132, 66, 58, 1, 2, 0, 0, 0}},
    {Object, {84, 70, 58, 1, 2, 0, 0, 0}},
    // More rubble, and the standing house furnished: beds, a table with benches, cupboards.
    {Object, {74, 61, 58, 1, 2, 0, 0, 0}}, {Object, {98, 64, 58, 1, 2, 0, 0, 0}},
    {Object, {104, 72, 58, 1, 2, 0, 0, 0}}, {Object, {126, 72, 58, 1, 2, 0, 0, 0}},
    {Object, {77, 73, 52, 1, 2, 0, 0, 0}},
    {Talker, {111, 63, 3, 0, 36, 0}}, {Talker, {113, 63, 3, 0, 36, 0}},
    {Object, {117, 65, 77, 1, 2, 0, 0, 0}}, {Object, {116, 65, 44, 1, 2, 0, 0, 0}}, {Object, {118, 65, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {122, 123, 63, 63, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {111, 112, 71, 71, 44, 1, 2, 0, 0, 0}},
    {Object, {123, 71, 44, 1, 2, 0, 0, 0}}, {Object, {112, 68, 77, 1, 2, 0, 0, 0}},
};

// TARDAN: its houses round a great square with a well.
constexpr Placement kArea19Terrain[] = {
    {Fill, {98, 102, 22, 25, 0, 12, 0}},
    {Fill, {100, 100, 26, 54, 0, 12, 0}},
    {Fill, {99, 101, 56, 99, 0, 11, 0}},
    {Fill, {86, 114, 70, 90, 0, 11, 0}},     // the square
    {Fill, {81, 85, 66, 67, 0, 11, 0}},      // lanes to the shops
    {Fill, {81, 85, 81, 82, 0, 11, 0}},
    {Fill, {81, 85, 93, 94, 0, 11, 0}},
    {Fill, {115, 119, 66, 67, 0, 11, 0}},
    {Fill, {115, 119, 81, 82, 0, 11, 0}},
    {Fill, {115, 119, 93, 94, 0, 11, 0}},
    {Fill, {86, 98, 58, 66, 0, 15, 0}},      // flowers before the castle
    {Fill, {102, 114, 58, 66, 0, 15, 0}},
    {Fill, {86, 89, 92, 98, 0, 16, 0}},      // trees by the gate
    {Fill, {111, 114, 92, 98, 0, 16, 0}},
    {Room, {62, 80, 60, 72, 0, 11, 13, 14, 80, 66, 0, 1}},     // the inn
    {Room, {62, 80, 76, 86, 0, 11, 13, 14, 80, 81, 0, 1}},     // the selling shop
    {Room, {62, 80, 89, 98, 0, 11, 13, 14, 80, 93, 0, 0}},     // a house
    {Room, {120, 138, 60, 72, 0, 11, 13, 14, 120, 66, 0, 1}},  // the blacksmith
    {Room, {120, 138, 76, 86, 0, 11, 13, 14, 120, 81, 0, 1}},  // the chemist
    {Room, {120, 138, 89, 98, 0, 11, 13, 14, 120, 93, 0, 1}},  // the library
    // The square planted with a grove of single trees and flower beds in its corners; flower
    // beds either side of the way in from the gate.
    {Fill, {87, 87, 73, 73, 0, 16, 1}}, {Fill, {93, 93, 73, 73, 0, 16, 1}},
    {Fill, {107, 107, 73, 73, 0, 16, 1}}, {Fill, {113, 113, 73, 73, 0, 16, 1}},
    {Fill, {87, 87, 80, 80, 0, 16, 1}}, {Fill, {93, 93, 80, 80, 0, 16, 1}},
    {Fill, {113, 113, 80, 80, 0, 16, 1}},
    {Fill, {87, 87, 87, 87, 0, 16, 1}}, {Fill, {93, 93, 87, 87, 0, 16, 1}},
    {Fill, {107, 107, 87, 87, 0, 16, 1}}, {Fill, {113, 113, 87, 87, 0, 16, 1}},
    {Fill, {86, 88, 70, 71, 0, 15, 0}}, {Fill, {112, 114, 70, 71, 0, 15, 0}},
    {Fill, {86, 88, 89, 90, 0, 15, 0}}, {Fill, {112, 114, 89, 90, 0, 15, 0}},
    {Fill, {91, 97, 92, 97, 0, 15, 0}}, {Fill, {103, 109, 92, 97, 0, 15, 0}},
};
constexpr Placement kArea19Objects[] = {
    {Object, {100, 24, 1, 1, 1, 150, 13, 0}},
    {Talker, {98, 24, 1, 8, 264, 0}},
    {Talker, {102, 24, 1, 8, 264, 0}},
    {Trigger, {88, 30, 13, 20, 100, 53, 3}},
    {Talker, {84, 44, 1, 8, 263, 0}},
    {Talker, {83, 48, 3, 0, 36, 0}},
    {Talker, {85, 48, 3, 0, 36, 0}},
    {Talker, {91, 48, 3, 0, 36, 0}},
    {Talker, {93, 48, 3, 0, 36, 0}},
    {WhileClear(30), Object, {112, 35, 43, 1, 2, 0, 0, 0}},
    {Chest, {108, 28, 58, 55}},
    {Chest, {112, 28, 16, 57}},
    {Chest, {116, 28, 57, 58}},
    {Talker, {108, 43, 3, 0, 36, 0}},
    {Talker, {116, 43, 3, 0, 36, 0}},
    {Talker, {101, 99, 7, 0, 128, 0}},
    {Object, {100, 80, 6, 1, 2, 0, 0, 0}},    // the well
    {Talker, {96, 79, 1, 2, 140, 144}},       // a miner
    {Talker, {106, 84, 1, 9, 269, 0}},        // a merchant
    {Talker, {92, 88, 1, 12, 277, 0}},        // a traveller
    {Talker, {81, 65, 7, 0, 64, 0}},
    {Object, {71, 61, 1, 1, 1, 6, 11, 0}},
    {Object, {71, 62, 0, 1, 0, 6, 0, 0}},
    {Talker, {63, 67, 3, 0, 36, 0}}, {Talker, {63, 69, 3, 0, 36, 0}}, {Talker, {65, 67, 3, 0, 36, 0}},
    {Talker, {65, 69, 3, 0, 36, 0}},
    {Talker, {81, 80, 7, 0, 68, 0}},
    {Object, {71, 77, 1, 1, 1, 27, 9, 0}},
    {Object, {71, 78, 0, 1, 0, 27, 0, 0}},
    {Talker, {63, 90, 3, 0, 36, 0}},
    {Talker, {68, 94, 1, 17, 258, 0}},
    {Talker, {119, 65, 7, 0, 65, 0}},
    {Object, {129, 61, 1, 1, 1, 115, 2, 0}},
    {Object, {129, 62, 0, 1, 0, 115, 0, 0}},
    {Talker, {119, 80, 7, 0, 67, 0}},
    {Object, {129, 77, 1, 1, 1, 28, 1, 0}},
    {Object, {129, 78, 0, 1, 0, 28, 0, 0}},
    {Talker, {119, 92, 7, 0, 66, 0}},
    {Object, {129, 90, 1, 1, 1, 18, 7, 0}},
    {Object, {129, 91, 0, 1, 0, 18, 0, 0}},
    {Talker, {125, 96, 3, 7, 251, 0}},
    {Object, {126, 96, 77, 1, 2, 0, 0, 0}},
    {Talker, {127, 96, 5, 7, 252, 0}},
    {Talker, {98, 98, 1, 8, 260, 0}},       // the gate's guard: "WELCOME!"
    {Talker, {98, 45, 1, 8, 264, 0}},
    {Talker, {102, 45, 1, 8, 264, 0}},
    {Object, {72, 22, 77, 1, 2, 0, 0, 0}},
    {Object, {128, 22, 77, 1, 2, 0, 0, 0}},
    {Object, {72, 95, 77, 1, 2, 0, 0, 0}},
    // The square: benches round the well and at the grove, a stall by the merchant.
    {Object, {97, 80, 44, 1, 2, 0, 0, 0}}, {Object, {103, 80, 44, 1, 2, 0, 0, 0}},
    {Object, {97, 73, 44, 1, 2, 0, 0, 0}}, {Object, {103, 73, 44, 1, 2, 0, 0, 0}},
    {Object, {97, 87, 44, 1, 2, 0, 0, 0}}, {Object, {103, 87, 44, 1, 2, 0, 0, 0}},
    {Object, {107, 80, 44, 1, 2, 0, 0, 0}},
    // Furniture. The inn: barrels behind the counter, more beds and a sleeper, two tables with
    // their benches, cupboards.
    {ObjectRect, {64, 65, 61, 61, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {77, 78, 61, 61, 44, 1, 2, 0, 0, 0}},
    {Talker, {63, 71, 3, 0, 36, 0}}, {Talker, {65, 71, 3, 0, 36, 0}}, {Talker, {67, 67, 3, 0, 36, 0}},
    {Object, {67, 69, 22, 1, 2, 0, 0, 0}},
    {Object, {73, 66, 77, 1, 2, 0, 0, 0}}, {Object, {72, 66, 44, 1, 2, 0, 0, 0}}, {Object, {74, 66, 44, 1, 2, 0, 0, 0}},
    {Object, {73, 69, 77, 1, 2, 0, 0, 0}}, {Object, {72, 69, 44, 1, 2, 0, 0, 0}}, {Object, {74, 69, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {78, 79, 71, 71, 44, 1, 2, 0, 0, 0}},
    // The selling shop: shelves on the west wall and across the floor, a table, barrels.
    {ObjectRect, {63, 63, 79, 85, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {73, 76, 82, 82, 44, 1, 2, 0, 0, 0}},
    {Object, {68, 82, 77, 1, 2, 0, 0, 0}}, {ObjectRect, {78, 79, 85, 85, 44, 1, 2, 0, 0, 0}},
    // The house: a second bed, benches at the table, cupboards.
    {Talker, {65, 90, 3, 0, 36, 0}}, {Object, {71, 95, 44, 1, 2, 0, 0, 0}}, {Object, {73, 95, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {78, 79, 90, 90, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {63, 64, 97, 97, 44, 1, 2, 0, 0, 0}},
    // The blacksmith: the anvil, the tub, ore, a workbench and racks.
    {Object, {125, 67, 44, 1, 2, 0, 0, 0}}, {Object, {131, 67, 6, 1, 2, 0, 0, 0}},
    {ObjectRect, {136, 137, 64, 64, 58, 1, 2, 0, 0, 0}}, {ObjectRect, {133, 136, 71, 71, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {121, 122, 71, 71, 44, 1, 2, 0, 0, 0}},
    // The chemist: shelves behind the counter and on the east wall, a table, a tub.
    {ObjectRect, {122, 123, 77, 77, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {135, 136, 77, 77, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {137, 137, 79, 80, 44, 1, 2, 0, 0, 0}},
    {Object, {126, 83, 77, 1, 2, 0, 0, 0}}, {Object, {133, 83, 6, 1, 2, 0, 0, 0}},
    // The library: two rows of shelves and a reading table.
    {ObjectRect, {132, 136, 94, 94, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {132, 136, 96, 96, 44, 1, 2, 0, 0, 0}},
    {Object, {124, 93, 77, 1, 2, 0, 0, 0}},
};

// BRUDAN's refuge: cellars carved under the town where its people live, and the tunnel from them
// up into the castle. It has no background: a block of wall is carved into the rooms and the
// tunnel. The common room holds the host's counter and the tables, the dormitory lies north of
// it through a door, the store east of it; the tunnel winds up from the common room's north-east
// corner past alcoves, and the castle's guards bar it where it runs two wide between solid rock.
constexpr Placement kArea25Terrain[] = {
    {Fill, {90, 135, 74, 106, 0, 14, 1}},
    {Fill, {95, 111, 91, 102, 0, 11, 0}},    // the common room
    {Fill, {95, 102, 86, 90, 0, 11, 0}},     // the dormitory
    {Fill, {103, 103, 86, 94, 0, 14, 1}},    // its walls, and its door
    {Fill, {95, 102, 94, 94, 0, 14, 1}},
    {Fill, {99, 99, 94, 94, 0, 11, 0}},
    {Fill, {113, 118, 95, 101, 0, 11, 0}},   // the store, and its door
    {Fill, {112, 112, 98, 98, 0, 11, 0}},
    {Fill, {100, 104, 97, 97, 0, 12, 0}},    // the host's counter
    // The tunnel: north, west, north, east past the guards, north to the stairs.
    {Fill, {109, 110, 87, 90, 0, 11, 0}},
    {Fill, {105, 110, 87, 88, 0, 11, 0}},
    {Fill, {105, 106, 81, 86, 0, 11, 0}},
    {Fill, {105, 114, 81, 82, 0, 11, 0}},
    {Fill, {113, 114, 81, 85, 0, 11, 0}},
    {Fill, {113, 126, 84, 85, 0, 11, 0}},
    {Fill, {125, 126, 80, 85, 0, 11, 0}},
    {Fill, {125, 128, 80, 81, 0, 11, 0}},
    {Fill, {127, 128, 79, 79, 0, 11, 0}},    // the stairs up and the cell beside them
    // alcoves off it
    {Fill, {107, 107, 84, 85, 0, 11, 0}},
    {Fill, {109, 110, 79, 80, 0, 11, 0}},
    {Fill, {115, 116, 86, 87, 0, 11, 0}},
    {Fill, {121, 122, 82, 83, 0, 11, 0}},
    {Fill, {111, 111, 87, 88, 0, 11, 0}},
};
constexpr Placement kArea25Objects[] = {
    {Trigger, {100, 100, 14, 17, 76, 57, 0}},
    {Trigger, {127, 79, 14, 17, 88, 31, 0}},
    {WhileClear(33), Object, {102, 96, 1, 1, 1, 6, 11, 0}},   // the host, who keeps an inn
    {WhileClear(33), Object, {102, 97, 0, 1, 0, 6, 0, 0}},    // his counter
    {WhileClear(33), Object, {106, 97, 1, 1, 1, 161, 3, 0}},  // the townsman
    {WhileClear(33), Talker, {97, 95, 1, 7, 153, 0}},
    {WhileClear(33), Talker, {104, 93, 1, 17, 152, 0}},
    {WhileClear(33), Talker, {108, 100, 1, 4, 156, 0}},
    {WhileClear(33), Talker, {96, 101, 1, 14, 82, 0}},
    {WhileClear(33), Talker, {96, 92, 3, 0, 36, 0}},
    {WhileClear(33), Talker, {98, 92, 3, 0, 36, 0}},
    {WhileClear(33), Talker, {100, 92, 3, 0, 36, 0}},
    {WhileClear(33), Object, {103, 99, 77, 1, 2, 0, 0, 0}},  // the table
    {WhileClear(31), ObjectRect, {118, 119, 84, 85, 1, 1, 1, 154, 8, 0}},  // the castle guards
    // The counter's ends and the shelves behind it.
    {ObjectRect, {100, 101, 97, 97, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {103, 104, 97, 97, 44, 1, 2, 0, 0, 0}},
    {Object, {101, 95, 44, 1, 2, 0, 0, 0}}, {Object, {103, 95, 44, 1, 2, 0, 0, 0}},
    // The common room's tables and benches.
    {Object, {102, 99, 44, 1, 2, 0, 0, 0}}, {Object, {104, 99, 44, 1, 2, 0, 0, 0}},
    {Object, {97, 98, 77, 1, 2, 0, 0, 0}}, {Object, {96, 98, 44, 1, 2, 0, 0, 0}}, {Object, {98, 98, 44, 1, 2, 0, 0, 0}},
    {Object, {107, 101, 77, 1, 2, 0, 0, 0}}, {Object, {106, 101, 44, 1, 2, 0, 0, 0}},
    {Object, {107, 93, 77, 1, 2, 0, 0, 0}}, {Object, {106, 93, 44, 1, 2, 0, 0, 0}}, {Object, {108, 93, 44, 1, 2, 0, 0, 0}},
    // The dormitory: a row of beds, sleepers, a cupboard.
    {WhileClear(33), Talker, {96, 87, 3, 0, 36, 0}}, {WhileClear(33), Talker, {98, 87, 3, 0, 36, 0}},
    {WhileClear(33), Talker, {100, 87, 3, 0, 36, 0}}, {WhileClear(33), Object, {102, 87, 22, 1, 2, 0, 0, 0}},
    {WhileClear(33), Object, {96, 89, 22, 1, 2, 0, 0, 0}},
    {Object, {102, 92, 44, 1, 2, 0, 0, 0}}, {Object, {102, 90, 44, 1, 2, 0, 0, 0}},
    // The store: shelves and crates, a tub.
    {ObjectRect, {118, 118, 95, 101, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {114, 116, 95, 95, 44, 1, 2, 0, 0, 0}},
    {Object, {113, 101, 6, 1, 2, 0, 0, 0}}, {ObjectRect, {115, 116, 101, 101, 44, 1, 2, 0, 0, 0}},
    // What lies in the tunnel's alcoves.
    {Object, {107, 85, 52, 1, 2, 0, 0, 0}}, {Object, {109, 79, 58, 1, 2, 0, 0, 0}},
    {Object, {116, 87, 58, 1, 2, 0, 0, 0}}, {Object, {122, 82, 52, 1, 2, 0, 0, 0}},
};

// The dark castle (given: the castle with script 54 and its gate) among trees; its treasure in
// the north-west room, the stairs to KROV's hall in the north-east room, demons in the hall.
constexpr Placement kArea27Groundwork[] = {{Fill, {0, MaxX, 0, MaxY, 0, 16, 0}}};
constexpr Placement kArea27Terrain[] = {
    {Fill, {100, 100, 21, 54, 54, 12, 0}},   // a carpet up the hall
};
constexpr Placement kArea27Objects[] = {
    {Chest, {84, 28, 65, 59}},
    {Chest, {88, 28, 66, 60}},
    {Chest, {92, 28, 56, 61}},
    {Trigger, {112, 30, 13, 31, 101, 100, 1}},
    {Object, {98, 38, 82, 1, 2, 197, 0, 0}},
    {Object, {102, 38, 82, 1, 2, 197, 0, 0}},
    {Object, {75, 30, 90, 1, 2, 197, 0, 0}},
    {Object, {125, 30, 90, 1, 2, 197, 0, 0}},
    {Object, {75, 45, 52, 1, 2, 0, 0, 0}},   // skulls
    {Object, {125, 45, 52, 1, 2, 0, 0, 0}},
    // The south-west room, a dungeon of bones; the south-east room, the mage's study.
    {Object, {83, 42, 52, 1, 2, 0, 0, 0}},
    {Object, {93, 43, 52, 1, 2, 0, 0, 0}},
    {Object, {85, 48, 52, 1, 2, 0, 0, 0}},
    {Object, {91, 47, 90, 1, 2, 197, 0, 0}},
    {ObjectRect, {107, 117, 43, 43, 77, 1, 2, 0, 0, 0}},
    {Object, {112, 47, 82, 1, 2, 197, 0, 0}},
    // More bones and fallen stone in the dungeon; the mage's circle and his shelves in the
    // study; cupboards in the treasure room.
    {Object, {88, 44, 52, 1, 2, 0, 0, 0}}, {Object, {89, 42, 58, 1, 2, 0, 0, 0}},
    {Object, {82, 46, 52, 1, 2, 0, 0, 0}}, {Object, {90, 49, 58, 1, 2, 0, 0, 0}},
    {Object, {112, 45, 76, 1, 2, 0, 0, 0}},
    {ObjectRect, {106, 109, 49, 49, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {115, 118, 49, 49, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {82, 83, 34, 34, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {93, 94, 34, 34, 44, 1, 2, 0, 0, 0}},
};

// KROV's hall (given: the closed hall with script 54): the mage at its end between his tables,
// two demons behind him; they all go once he is beaten.
constexpr Placement kArea31Objects[] = {
    {Trigger, {100, 100, 14, 27, 112, 31, 0}},
    {WhileClear(45), Object, {112, 101, 1, 1, 1, 196, 10, 0}},
    {WhileClear(45), ObjectRect, {103, 110, 100, 100, 77, 1, 2, 0, 0, 0}},
    {WhileClear(45), ObjectRect, {103, 110, 102, 102, 77, 1, 2, 0, 0, 0}},
    {WhileClear(45), ObjectRect, {113, 114, 100, 102, 82, 1, 2, 197, 0, 0}},
};

// The crystal castle (given: the castle of cyan with script 55 and its gate) in the sea; its
// treasure in the north-east room, the stairs to the monster's room in the north-west room.
constexpr Placement kArea28Groundwork[] = {{Fill, {0, MaxX, 0, MaxY, 0, 10, 2}}};
constexpr Placement kArea28Objects[] = {
    {Chest, {108, 28, 67, 62}},
    {Chest, {112, 28, 68, 63}},
    {Chest, {116, 28, 188, 64}},
    {Trigger, {88, 30, 13, 32, 101, 100, 1}},
    {Object, {98, 38, 55, 1, 2, 197, 0, 0}},  // ghosts
    {Object, {102, 38, 55, 1, 2, 197, 0, 0}},
    {Object, {72, 22, 60, 1, 2, 0, 0, 0}},    // ice
    {Object, {128, 22, 60, 1, 2, 0, 0, 0}},
    {Object, {75, 45, 60, 1, 2, 0, 0, 0}},
    {Object, {125, 45, 60, 1, 2, 0, 0, 0}},
    // The south rooms: ice and the ghosts that haunt it.
    {Object, {83, 42, 60, 1, 2, 0, 0, 0}}, {Object, {93, 42, 60, 1, 2, 0, 0, 0}},
    {Object, {83, 48, 60, 1, 2, 0, 0, 0}}, {Object, {93, 48, 60, 1, 2, 0, 0, 0}},
    {Object, {88, 45, 55, 1, 2, 197, 0, 0}},
    {Object, {107, 42, 60, 1, 2, 0, 0, 0}}, {Object, {117, 42, 60, 1, 2, 0, 0, 0}},
    {Object, {107, 48, 60, 1, 2, 0, 0, 0}}, {Object, {117, 48, 60, 1, 2, 0, 0, 0}},
    {Object, {112, 45, 55, 1, 2, 197, 0, 0}},
    // Crystals grown up beside every door of the inner rooms and beside the gate, so the doors
    // show from across the hall.
    {Object, {87, 36, 60, 1, 2, 0, 0, 0}}, {Object, {89, 36, 60, 1, 2, 0, 0, 0}},
    {Object, {111, 36, 60, 1, 2, 0, 0, 0}}, {Object, {113, 36, 60, 1, 2, 0, 0, 0}},
    {Object, {87, 39, 60, 1, 2, 0, 0, 0}}, {Object, {89, 39, 60, 1, 2, 0, 0, 0}},
    {Object, {111, 39, 60, 1, 2, 0, 0, 0}}, {Object, {113, 39, 60, 1, 2, 0, 0, 0}},
    {Object, {99, 54, 60, 1, 2, 0, 0, 0}}, {Object, {101, 54, 60, 1, 2, 0, 0, 0}},
};
// Pillars down the side aisles and across the cross hall of a castle's great hall (the three
// castle towns' castles and the dark castle).
constexpr Placement kCastlePillars[] = {
    {Fill, {74, 74, 26, 26, 0, 14, 1}}, {Fill, {77, 77, 26, 26, 0, 14, 1}},
    {Fill, {123, 123, 26, 26, 0, 14, 1}}, {Fill, {126, 126, 26, 26, 0, 14, 1}},
    {Fill, {74, 74, 30, 30, 0, 14, 1}}, {Fill, {77, 77, 30, 30, 0, 14, 1}},
    {Fill, {123, 123, 30, 30, 0, 14, 1}}, {Fill, {126, 126, 30, 30, 0, 14, 1}},
    {Fill, {74, 74, 34, 34, 0, 14, 1}}, {Fill, {77, 77, 34, 34, 0, 14, 1}},
    {Fill, {123, 123, 34, 34, 0, 14, 1}}, {Fill, {126, 126, 34, 34, 0, 14, 1}},
    {Fill, {74, 74, 38, 38, 0, 14, 1}}, {Fill, {77, 77, 38, 38, 0, 14, 1}},
    {Fill, {123, 123, 38, 38, 0, 14, 1}}, {Fill, {126, 126, 38, 38, 0, 14, 1}},
    {Fill, {74, 74, 42, 42, 0, 14, 1}}, {Fill, {77, 77, 42, 42, 0, 14, 1}},
    {Fill, {123, 123, 42, 42, 0, 14, 1}}, {Fill, {126, 126, 42, 42, 0, 14, 1}},
    {Fill, {74, 74, 46, 46, 0, 14, 1}}, {Fill, {77, 77, 46, 46, 0, 14, 1}},
    {Fill, {123, 123, 46, 46, 0, 14, 1}}, {Fill, {126, 126, 46, 46, 0, 14, 1}},
    {Fill, {74, 74, 50, 50, 0, 14, 1}}, {Fill, {77, 77, 50, 50, 0, 14, 1}},
    {Fill, {123, 123, 50, 50, 0, 14, 1}}, {Fill, {126, 126, 50, 50, 0, 14, 1}},
};
// The three castle towns' castles, alike in the three: long tables with benches either side of
// the throne; in the inner rooms cupboards in the corners, a table with benches and racks in the
// guards' room, a carpet and a table in the king's chamber between wardrobes.
constexpr Placement kKingsCarpet[] = {{Fill, {110, 114, 44, 48, 0, 12, 0}}};
constexpr Placement kCastleRooms[] = {
    {ObjectRect, {86, 90, 22, 22, 77, 1, 2, 0, 0, 0}}, {ObjectRect, {86, 90, 23, 23, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {110, 114, 22, 22, 77, 1, 2, 0, 0, 0}}, {ObjectRect, {110, 114, 23, 23, 44, 1, 2, 0, 0, 0}},
    {Object, {82, 26, 44, 1, 2, 0, 0, 0}}, {Object, {94, 26, 44, 1, 2, 0, 0, 0}},
    {Object, {106, 26, 44, 1, 2, 0, 0, 0}}, {Object, {118, 26, 44, 1, 2, 0, 0, 0}},
    {Object, {90, 45, 77, 1, 2, 0, 0, 0}}, {Object, {89, 45, 44, 1, 2, 0, 0, 0}}, {Object, {91, 45, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {93, 94, 41, 41, 44, 1, 2, 0, 0, 0}}, {Object, {94, 42, 44, 1, 2, 0, 0, 0}},
    {Object, {112, 46, 77, 1, 2, 0, 0, 0}},
    {ObjectRect, {106, 107, 49, 49, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {117, 118, 49, 49, 44, 1, 2, 0, 0, 0}},
};
// clang-format on

constexpr AreaPlan kPlans[] = {
    {15, kArea15Terrain, kArea15Objects, kTownWalls},
    {15, kCastlePillars, kCastleRooms},
    {15, kKingsCarpet, {}},
    {17, kArea17Terrain, kArea17Objects, kBrudanWalls},
    {17, kCastlePillars, kCastleRooms},
    {17, kKingsCarpet, {}},
    {19, kArea19Terrain, kArea19Objects, kTownWalls},
    {19, kCastlePillars, kCastleRooms},
    {19, kKingsCarpet, {}},
    {25, kArea25Terrain, kArea25Objects},
    {27, kArea27Terrain, kArea27Objects, kArea27Groundwork},
    {27, kCastlePillars, {}},
    {28, {}, kArea28Objects, kArea28Groundwork},
    {31, {}, kArea31Objects},
};

}  // namespace

std::span<const AreaPlan> CastlePlans() { return kPlans; }

}  // namespace velmora
