// The towns and houses: ARVIUS's hut (area 2), AGRILIA (3), CURINIA (7), the GABANIMBO farm (9),
// the harbour's houses (12), GLOVA (13), the house over SUBARTA (21), SUBARTA (23) and the sage's
// hut (33). Same row form as data/areas.cpp; the gates, GLOVA's inn and trunk, the harbour's
// walls and boat and the house of area 21 are the closed areas' fixed pieces.
//
// A shop is a room with a counter row near the top: the keeper stands behind the counter, the
// counter cell in front of him answers with the same script, the shop's sign stands beside its
// door. Beds say "THERE'S NOTHING UNDER THE BED." (text 36); tables are picture 77.
#include "world/area_lists.h"

namespace velmora {
namespace {

using enum Paint;

// clang-format off
constexpr Placement kGrass = {Fill, {0, MaxX, 0, MaxY, 0, 9, 0}};
constexpr Placement kTrees = {Fill, {0, MaxX, 0, MaxY, 0, 16, 0}};

// ARVIUS's hut in the forest.
constexpr Placement kArea2Terrain[] = {
    kTrees,
    {Fill, {96, 104, 56, 60, 0, 9, 0}},      // the clearing before the door
    {Fill, {95, 99, 56, 57, 0, 15, 0}},
    {House, {94, 106, 45, 55, 0, 11, 13, 14, 100, 55, 1, 40, 15, 0, 0}},
    {Fill, {100, 100, 50, 54, 0, 12, 0}},    // a rug from the door
};
constexpr Placement kArea2Objects[] = {
    {WhileClear(3), Object, {100, 49, 1, 1, 1, 25, 12, 0}},  // ARVIUS, until he joins
    {Object, {96, 47, 3, 1, 2, 44, 0, 0}},                   // his bed: rest and saving
    {Object, {103, 47, 77, 1, 2, 0, 0, 0}},
    {Talker, {104, 51, 77, 0, 242, 0}},                      // his table, a hunter's notes on it
};

// AGRILIA: a walled town in the forest; the temple of its star at the top.
constexpr Placement kArea3Terrain[] = {
    kTrees,
    {House, {73, 122, 40, 100, 0, 9, 13, 14, 100, 100, 1, 25, 15, 0, 0}},
    {Fill, {99, 101, 55, 99, 0, 11, 0}},     // the main street
    {Fill, {89, 104, 62, 63, 0, 11, 0}},     // the cross street
    {Fill, {89, 90, 64, 92, 0, 11, 0}},      // the lane to the western shops
    {Fill, {96, 104, 95, 99, 0, 11, 0}},     // the square inside the gate
    {Fill, {91, 98, 55, 56, 0, 15, 0}},      // flower beds before the temple
    {Fill, {102, 109, 55, 56, 0, 15, 0}},
    {Fill, {92, 95, 93, 96, 0, 15, 0}},      // a garden round the well
    {Room, {89, 111, 42, 54, 0, 11, 13, 14, 100, 54, 0, 0}},   // the temple
    {Fill, {100, 100, 49, 53, 0, 12, 0}},    // its carpet
    {Room, {75, 88, 57, 67, 0, 11, 13, 14, 88, 62, 0, 1}},     // the blacksmith
    {Room, {75, 88, 70, 80, 0, 11, 13, 14, 88, 75, 0, 1}},     // the chemist
    {Room, {75, 88, 83, 93, 0, 11, 13, 14, 88, 88, 0, 1}},     // the selling shop
    {Room, {105, 121, 57, 70, 0, 11, 13, 14, 105, 64, 0, 1}},  // the inn
    {Fill, {115, 115, 60, 69, 0, 14, 1}},    // the wall of its guest room
    {Fill, {115, 115, 66, 66, 0, 11, 0}},    // and the guest room's door
    {Room, {105, 121, 73, 83, 0, 11, 13, 14, 105, 78, 0, 1}},  // the library
    {Room, {75, 86, 41, 52, 0, 11, 13, 14, 80, 52, 0, 0}},     // houses
    {Room, {112, 121, 41, 52, 0, 11, 13, 14, 116, 52, 0, 0}},
    {Room, {105, 121, 86, 96, 0, 11, 13, 14, 105, 91, 0, 0}},
    {Room, {91, 97, 70, 80, 0, 11, 13, 14, 94, 80, 0, 0}},
    {Room, {91, 97, 83, 91, 0, 11, 13, 14, 94, 83, 0, 0}},
    // Greens: a thicket and flower beds on the temple square, trees on the lawns under the
    // north wall and an orchard by the south wall.
    {Fill, {91, 94, 57, 59, 0, 28, 0}},
    {Fill, {92, 96, 65, 68, 0, 15, 0}},
    {Fill, {77, 77, 54, 55, 0, 16, 1}}, {Fill, {81, 81, 54, 55, 0, 16, 1}},
    {Fill, {85, 85, 54, 55, 0, 16, 1}}, {Fill, {114, 114, 55, 56, 0, 16, 1}},
    {Fill, {118, 118, 55, 56, 0, 16, 1}},
    {Fill, {76, 76, 95, 98, 0, 16, 1}}, {Fill, {79, 79, 95, 98, 0, 16, 1}},
    {Fill, {82, 82, 95, 98, 0, 16, 1}}, {Fill, {85, 85, 95, 98, 0, 16, 1}},
    {Fill, {88, 88, 95, 98, 0, 16, 1}},
    {Fill, {107, 120, 98, 99, 0, 15, 0}},
    {Fill, {103, 103, 74, 80, 0, 16, 1}}, {Fill, {103, 103, 84, 90, 0, 16, 1}},  // trees by the street
};
constexpr Placement kArea3Objects[] = {
    {Object, {100, 48, 1, 1, 1, 52, 14, 0}},  // the keeper of the star
    {Trigger, {94, 46, 13, 5, 100, 53, 3}},   // the stairs to the altar room
    {Talker, {92, 46, 1, 7, 240, 0}},         // the altar is down these stairs
    {Talker, {101, 99, 7, 0, 70, 0}},
    {Talker, {97, 97, 1, 4, 254, 0}},         // a hunter by the gate
    {Talker, {103, 97, 1, 8, 260, 0}},        // the gate's guard: "WELCOME!"
    {ObjectRect, {94, 98, 51, 51, 44, 1, 2, 0, 0, 0}},   // the temple's benches
    {ObjectRect, {102, 106, 51, 51, 44, 1, 2, 0, 0, 0}},
    {Talker, {102, 70, 1, 17, 173, 0}},       // a woman in the street
    {Object, {93, 94, 6, 1, 2, 0, 0, 0}},     // the well
    {Talker, {89, 61, 7, 0, 65, 0}},
    {Object, {81, 58, 1, 1, 1, 94, 2, 0}},
    {Object, {81, 59, 0, 1, 0, 94, 0, 0}},
    {Talker, {89, 74, 7, 0, 67, 0}},
    {Object, {81, 71, 1, 1, 1, 28, 1, 0}},
    {Object, {81, 72, 0, 1, 0, 28, 0, 0}},
    {Talker, {89, 87, 7, 0, 68, 0}},
    {Object, {81, 84, 1, 1, 1, 27, 9, 0}},
    {Object, {81, 85, 0, 1, 0, 27, 0, 0}},
    // The inn, its guest who smells something burning, and the guest room with the seed's bed.
    {Talker, {104, 63, 7, 0, 64, 0}},
    {Object, {110, 58, 1, 1, 1, 6, 11, 0}},
    {Object, {110, 59, 0, 1, 0, 6, 0, 0}},
    {Talker, {107, 66, 3, 0, 36, 0}}, {Talker, {107, 68, 3, 0, 36, 0}},
    {Talker, {109, 66, 3, 0, 36, 0}}, {Talker, {109, 68, 3, 0, 36, 0}},
    {Talker, {112, 64, 1, 6, 91, 0}},
    {Talker, {116, 61, 3, 0, 36, 0}},
    {Object, {118, 61, 3, 1, 2, 78, 0, 0}},
    {Talker, {120, 61, 3, 0, 36, 0}},
    {Talker, {104, 77, 7, 0, 66, 0}},
    {Object, {113, 74, 1, 1, 1, 18, 7, 0}},
    {Object, {113, 75, 0, 1, 0, 18, 0, 0}},
    {Talker, {110, 81, 3, 7, 244, 0}},
    {Object, {111, 81, 77, 1, 2, 0, 0, 0}},
    {Talker, {112, 81, 5, 7, 245, 0}},
    // The houses.
    {Chest, {77, 43, 188, 43}},
    {Talker, {84, 42, 3, 0, 36, 0}}, {Talker, {84, 44, 3, 0, 36, 0}},
    {Talker, {80, 47, 1, 14, 257, 0}},
    {Chest, {118, 44, 56, 8}},
    {Talker, {113, 42, 3, 0, 36, 0}}, {Talker, {115, 42, 3, 0, 36, 0}},
    {Talker, {117, 48, 1, 4, 82, 0}},
    {Talker, {119, 87, 3, 0, 36, 0}}, {Talker, {119, 89, 3, 0, 36, 0}},
    {Talker, {112, 92, 1, 3, 258, 0}},
    {Talker, {92, 71, 3, 0, 36, 0}},
    {Object, {95, 76, 77, 1, 2, 0, 0, 0}},
    {Talker, {92, 84, 3, 0, 36, 0}},
    {Object, {95, 88, 77, 1, 2, 0, 0, 0}},
    {Object, {82, 48, 77, 1, 2, 0, 0, 0}},
    {Object, {112, 67, 77, 1, 2, 0, 0, 0}},
    {Object, {110, 93, 77, 1, 2, 0, 0, 0}},
    // Furniture: the temple's altar and benches, a workbench, a tub and ore at the blacksmith,
    // cupboards and tables in the shops, a sleeper at the inn, shelves in the library,
    // cupboards and tables in the houses.
    {Object, {100, 44, 76, 1, 2, 0, 0, 0}},
    {ObjectRect, {94, 98, 49, 49, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {102, 106, 49, 49, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {77, 78, 65, 65, 44, 1, 2, 0, 0, 0}},
    {Object, {86, 65, 6, 1, 2, 0, 0, 0}},
    {Object, {77, 61, 58, 1, 2, 0, 0, 0}}, {Object, {82, 63, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {77, 79, 79, 79, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {83, 85, 79, 79, 44, 1, 2, 0, 0, 0}},
    {Object, {81, 76, 77, 1, 2, 0, 0, 0}},
    {ObjectRect, {77, 79, 92, 92, 44, 1, 2, 0, 0, 0}},
    {Object, {84, 90, 77, 1, 2, 0, 0, 0}},
    {Object, {111, 68, 22, 1, 2, 0, 0, 0}},
    {Object, {107, 61, 77, 1, 2, 0, 0, 0}},
    {ObjectRect, {120, 120, 76, 81, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {115, 118, 82, 82, 44, 1, 2, 0, 0, 0}},
    {Object, {117, 78, 77, 1, 2, 0, 0, 0}},
    {Object, {76, 50, 44, 1, 2, 0, 0, 0}}, {Object, {85, 50, 44, 1, 2, 0, 0, 0}},
    {Object, {114, 49, 77, 1, 2, 0, 0, 0}}, {Object, {120, 50, 44, 1, 2, 0, 0, 0}},
    {Object, {120, 95, 44, 1, 2, 0, 0, 0}}, {Object, {115, 94, 77, 1, 2, 0, 0, 0}},
    {Object, {96, 71, 44, 1, 2, 0, 0, 0}}, {Object, {96, 90, 44, 1, 2, 0, 0, 0}},
};

// CURINIA: COLIN's hospital at the top of the town, the shops either side.
constexpr Placement kArea7Terrain[] = {
    kGrass,
    {House, {54, 138, 62, 100, 0, 9, 13, 14, 90, 100, 1, 78, 13, 0, 0}},
    {Fill, {89, 91, 78, 99, 0, 11, 0}},      // the main street
    {Fill, {73, 115, 78, 79, 0, 11, 0}},     // the cross street
    {Fill, {86, 94, 80, 82, 0, 11, 0}},      // the square
    {Fill, {86, 87, 64, 76, 0, 15, 0}},      // flowers along the hospital
    {Fill, {113, 114, 64, 76, 0, 15, 0}},
    {Room, {88, 112, 63, 77, 0, 17, 18, 19, 100, 77, 0, 0}},   // the hospital
    {Fill, {100, 100, 70, 76, 0, 12, 0}},    // its carpet up to COLIN
    {Room, {56, 72, 64, 76, 0, 11, 13, 14, 72, 70, 0, 1}},     // the inn
    {Room, {56, 72, 79, 89, 0, 11, 13, 14, 72, 84, 0, 1}},     // the blacksmith
    {Room, {56, 72, 91, 99, 0, 11, 13, 14, 72, 95, 0, 1}},     // the selling shop
    {Room, {116, 136, 64, 74, 0, 11, 13, 14, 116, 69, 0, 1}},  // the chemist
    {Room, {116, 136, 77, 87, 0, 11, 13, 14, 116, 82, 0, 1}},  // the library
    {Room, {76, 85, 64, 72, 0, 11, 13, 14, 80, 72, 0, 0}},     // houses
    {Room, {76, 85, 80, 88, 0, 11, 13, 14, 85, 84, 0, 0}},
    {Room, {102, 112, 84, 92, 0, 11, 13, 14, 102, 88, 0, 0}},
    {Room, {116, 126, 90, 98, 0, 11, 13, 14, 116, 94, 0, 0}},
    {Room, {128, 136, 90, 98, 0, 11, 13, 14, 128, 94, 0, 0}},
    {Room, {76, 85, 91, 98, 0, 27, 26, 26, 80, 91, 0, 0}},     // a stable
    // The green east of the main street: a thicket, flower beds, a row of trees.
    {Fill, {92, 96, 80, 82, 0, 28, 0}},
    {Fill, {94, 101, 94, 98, 0, 15, 0}},
    {Fill, {108, 108, 94, 98, 0, 16, 1}}, {Fill, {111, 111, 94, 98, 0, 16, 1}},
    {Fill, {114, 114, 94, 98, 0, 16, 1}}, {Fill, {114, 114, 80, 86, 0, 16, 1}},
};
constexpr Placement kArea7Objects[] = {
    // The hospital: COLIN, his four patients, the stairs to the altar room.
    {WhileClear(16), Object, {100, 69, 1, 1, 1, 71, 5, 0}},
    {Talker, {96, 71, 22, 0, 86, 90}},
    {Talker, {104, 71, 22, 0, 89, 0}},
    {Talker, {96, 73, 22, 0, 87, 0}},
    {Object, {104, 73, 22, 1, 2, 74, 0, 0}},
    {Talker, {108, 71, 3, 0, 36, 0}}, {Talker, {108, 73, 3, 0, 36, 0}},
    {Trigger, {94, 66, 13, 8, 100, 53, 3}},
    {Talker, {91, 99, 7, 0, 83, 0}},
    {Talker, {92, 97, 1, 8, 260, 0}},        // the gate's guard: "WELCOME!"
    {Object, {88, 80, 1, 1, 1, 62, 17, 0}},  // she tells where ELDEN's brother went
    {Talker, {93, 86, 1, 17, 174, 0}},
    {Talker, {110, 80, 1, 9, 268, 0}},
    {Talker, {73, 69, 7, 0, 64, 0}},
    {Object, {64, 65, 1, 1, 1, 6, 11, 0}},
    {Object, {64, 66, 0, 1, 0, 6, 0, 0}},
    {Talker, {57, 70, 3, 0, 36, 0}}, {Talker, {57, 72, 3, 0, 36, 0}},
    {Talker, {59, 70, 3, 0, 36, 0}}, {Talker, {59, 72, 3, 0, 36, 0}},
    {Object, {57, 74, 3, 1, 2, 17, 0, 0}},
    {Talker, {73, 83, 7, 0, 65, 0}},
    {Object, {64, 80, 1, 1, 1, 95, 2, 0}},
    {Object, {64, 81, 0, 1, 0, 95, 0, 0}},
    {Talker, {73, 94, 7, 0, 68, 0}},
    {Object, {64, 92, 1, 1, 1, 27, 9, 0}},
    {Object, {64, 93, 0, 1, 0, 27, 0, 0}},
    {Talker, {115, 68, 7, 0, 67, 0}},
    {Object, {126, 65, 1, 1, 1, 28, 1, 0}},
    {Object, {126, 66, 0, 1, 0, 28, 0, 0}},
    {Talker, {115, 81, 7, 0, 66, 0}},
    {Object, {126, 78, 1, 1, 1, 18, 7, 0}},
    {Object, {126, 79, 0, 1, 0, 18, 0, 0}},
    {Talker, {122, 85, 3, 7, 246, 0}},
    {Object, {123, 85, 77, 1, 2, 0, 0, 0}},
    {Talker, {124, 85, 5, 7, 247, 0}},
    {Talker, {77, 65, 3, 0, 36, 0}}, {Talker, {79, 65, 3, 0, 36, 0}},
    {Talker, {82, 68, 1, 9, 82, 0}},
    {Talker, {77, 81, 3, 0, 36, 0}},
    {Talker, {111, 85, 3, 0, 36, 0}},
    {Talker, {106, 89, 1, 3, 241, 0}},
    {Object, {108, 88, 77, 1, 2, 0, 0, 0}},
    {Talker, {125, 91, 3, 0, 36, 0}},
    {Object, {121, 95, 77, 1, 2, 0, 0, 0}},
    {Talker, {135, 91, 3, 0, 36, 0}},
    {Object, {132, 95, 77, 1, 2, 0, 0, 0}},
    {Object, {66, 72, 77, 1, 2, 0, 0, 0}},
    {Object, {81, 85, 77, 1, 2, 0, 0, 0}},
    {Talker, {81, 95, 1, 4, 257, 0}},
    // Furniture: cupboards against the back walls, a table in the middle of the floor.
    {Object, {57, 65, 44, 1, 2, 0, 0, 0}},
    {Object, {57, 66, 44, 1, 2, 0, 0, 0}},
    {Object, {57, 75, 44, 1, 2, 0, 0, 0}},
    {Object, {63, 70, 77, 1, 2, 0, 0, 0}},
    {Object, {66, 69, 44, 1, 2, 0, 0, 0}},
    {Object, {69, 69, 44, 1, 2, 0, 0, 0}},
    {Object, {69, 72, 44, 1, 2, 0, 0, 0}},
    {Object, {57, 80, 44, 1, 2, 0, 0, 0}},
    {Object, {57, 81, 44, 1, 2, 0, 0, 0}},
    {Object, {57, 88, 44, 1, 2, 0, 0, 0}},
    {Object, {57, 87, 44, 1, 2, 0, 0, 0}},
    {Object, {61, 85, 77, 1, 2, 0, 0, 0}},
    {Object, {65, 85, 44, 1, 2, 0, 0, 0}},
    {Object, {69, 85, 44, 1, 2, 0, 0, 0}},
    {Object, {57, 92, 44, 1, 2, 0, 0, 0}},
    {Object, {57, 93, 44, 1, 2, 0, 0, 0}},
    {Object, {57, 98, 44, 1, 2, 0, 0, 0}},
    {Object, {57, 97, 44, 1, 2, 0, 0, 0}},
    {Object, {60, 96, 77, 1, 2, 0, 0, 0}},
    {Object, {63, 96, 44, 1, 2, 0, 0, 0}},
    {Object, {66, 96, 44, 1, 2, 0, 0, 0}},
    {Object, {69, 96, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 65, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 66, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 73, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 72, 44, 1, 2, 0, 0, 0}},
    {Object, {120, 70, 77, 1, 2, 0, 0, 0}},
    {Object, {124, 70, 44, 1, 2, 0, 0, 0}},
    {Object, {128, 70, 44, 1, 2, 0, 0, 0}},
    {Object, {132, 70, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 78, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 79, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 86, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 85, 44, 1, 2, 0, 0, 0}},
    {Object, {128, 83, 77, 1, 2, 0, 0, 0}},
    {Object, {132, 83, 44, 1, 2, 0, 0, 0}},
    {Object, {119, 82, 44, 1, 2, 0, 0, 0}},
    {Object, {122, 82, 44, 1, 2, 0, 0, 0}},
    {Object, {78, 65, 44, 1, 2, 0, 0, 0}},
    {Object, {84, 65, 44, 1, 2, 0, 0, 0}},
    {Object, {83, 65, 44, 1, 2, 0, 0, 0}},
    {Object, {79, 68, 77, 1, 2, 0, 0, 0}},
    {Object, {77, 82, 44, 1, 2, 0, 0, 0}},
    {Object, {77, 87, 44, 1, 2, 0, 0, 0}},
    {Object, {77, 86, 44, 1, 2, 0, 0, 0}},
    {Object, {111, 86, 44, 1, 2, 0, 0, 0}},
    {Object, {111, 91, 44, 1, 2, 0, 0, 0}},
    {Object, {111, 90, 44, 1, 2, 0, 0, 0}},
    {Object, {125, 92, 44, 1, 2, 0, 0, 0}},
    {Object, {125, 97, 44, 1, 2, 0, 0, 0}},
    {Object, {125, 96, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 92, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 97, 44, 1, 2, 0, 0, 0}},
    {Object, {135, 96, 44, 1, 2, 0, 0, 0}},
    {Object, {98, 88, 6, 1, 2, 0, 0, 0}},     // the well on the green
};

// The GABANIMBO farm: the farmhouse between two pens, in a village of huts.
constexpr Placement kArea9Terrain[] = {
    {Fill, {0, MaxX, 0, MaxY, 0, 22, 1}},
    {House, {100, 112, 94, 106, 0, 11, 13, 14, 100, 100, 1, 92, 9, 2, 0}},
    {Room, {112, 124, 94, 106, 0, 27, 26, 26, 112, 100, 0, 0}},
    {Room, {100, 112, 106, 114, 0, 27, 26, 26, 106, 106, 0, 0}},
};
constexpr Placement kArea9Objects[] = {
    {Object, {106, 97, 1, 1, 1, 84, 4, 0}},  // the farmer
    {Object, {104, 97, 77, 1, 2, 0, 0, 0}},
    {Talker, {110, 96, 3, 0, 36, 0}},
    {Talker, {110, 98, 3, 0, 36, 0}},
};

// The harbour's houses and quay, inside the given walls, shore and sea.
constexpr Placement kArea12Terrain[] = {
    {Fill, {99, 101, 61, 89, 0, 11, 0}},     // the street from the gate to the south gate
    {Fill, {99, 101, 91, 94, 0, 11, 0}},
    {Fill, {94, 106, 95, 98, 0, 11, 0}},     // the quay
    {Room, {82, 96, 62, 74, 0, 11, 13, 14, 96, 68, 0, 1}},     // the inn
    {Room, {104, 118, 62, 72, 0, 11, 13, 14, 104, 67, 0, 1}},  // the boat rental
    {Room, {106, 118, 76, 88, 0, 11, 13, 14, 106, 82, 0, 1}},  // the chemist
    {Room, {82, 94, 77, 88, 0, 11, 13, 14, 94, 82, 0, 0}},     // a house
    {Room, {84, 94, 91, 98, 0, 11, 13, 14, 94, 95, 0, 0}},     // the boathouse
    // Greens by the street: flower beds west of it, trees east of it.
    {Fill, {96, 97, 79, 87, 0, 15, 0}},
    {Fill, {103, 103, 78, 83, 0, 16, 1}}, {Fill, {103, 103, 63, 64, 0, 16, 1}},
    {Fill, {103, 103, 69, 71, 0, 16, 1}},
    {Fill, {97, 97, 63, 66, 0, 28, 0}},
};
constexpr Placement kArea12Objects[] = {
    // ELDEN's boatman in the south gate until the boat is ready, then beside it.
    {WhileClear(21), Object, {100, 90, 1, 1, 1, 103, 6, 0}},
    {OnceSet(21), Object, {101, 89, 1, 1, 1, 103, 6, 0}},
    {Talker, {96, 100, 35, 0, 121, 0}},      // boats for rent, all rented
    {Talker, {104, 100, 35, 0, 121, 0}},
    {Talker, {97, 67, 7, 0, 64, 0}},
    {Object, {89, 63, 1, 1, 1, 6, 11, 0}},
    {Object, {89, 64, 0, 1, 0, 6, 0, 0}},
    {Talker, {83, 70, 3, 0, 36, 0}}, {Talker, {83, 72, 3, 0, 36, 0}},
    {Talker, {85, 70, 3, 0, 36, 0}}, {Talker, {85, 72, 3, 0, 36, 0}},
    {Object, {90, 69, 77, 1, 2, 0, 0, 0}},
    {Talker, {103, 66, 7, 0, 118, 0}},
    {Object, {111, 63, 1, 1, 1, 102, 10, 0}},
    {Object, {111, 64, 0, 1, 0, 102, 0, 0}},
    {FlagObject, {116, 69, 7, 102, 102, 22}},  // the rental board
    {Talker, {105, 81, 7, 0, 67, 0}},
    {Object, {112, 77, 1, 1, 1, 28, 1, 0}},
    {Object, {112, 78, 0, 1, 0, 28, 0, 0}},
    {Talker, {83, 78, 3, 0, 36, 0}}, {Talker, {85, 78, 3, 0, 36, 0}},
    {Object, {89, 84, 77, 1, 2, 0, 0, 0}},
    {Talker, {88, 86, 1, 14, 257, 0}},
    {Talker, {97, 80, 1, 18, 165, 166}},      // a sailor
    {Talker, {98, 62, 1, 8, 260, 0}},         // the gate's guard: "WELCOME!"
    {Talker, {103, 85, 1, 17, 258, 0}},
    {Talker, {104, 97, 1, 9, 249, 0}},        // a fisherman on the quay
    {Talker, {86, 92, 3, 0, 36, 0}},
    // Furniture: cupboards against the back walls, a table in the middle of the floor.
    {Object, {83, 63, 44, 1, 2, 0, 0, 0}},
    {Object, {83, 64, 44, 1, 2, 0, 0, 0}},
    {Object, {83, 73, 44, 1, 2, 0, 0, 0}},
    {Object, {85, 67, 77, 1, 2, 0, 0, 0}},
    {Object, {93, 67, 44, 1, 2, 0, 0, 0}},
    {Object, {93, 70, 44, 1, 2, 0, 0, 0}},
    {Object, {117, 63, 44, 1, 2, 0, 0, 0}},
    {Object, {117, 64, 44, 1, 2, 0, 0, 0}},
    {Object, {117, 71, 44, 1, 2, 0, 0, 0}},
    {Object, {117, 70, 44, 1, 2, 0, 0, 0}},
    {Object, {108, 68, 77, 1, 2, 0, 0, 0}},
    {Object, {112, 68, 44, 1, 2, 0, 0, 0}},
    {Object, {117, 77, 44, 1, 2, 0, 0, 0}},
    {Object, {117, 78, 44, 1, 2, 0, 0, 0}},
    {Object, {117, 87, 44, 1, 2, 0, 0, 0}},
    {Object, {117, 86, 44, 1, 2, 0, 0, 0}},
    {Object, {111, 83, 77, 1, 2, 0, 0, 0}},
    {Object, {115, 82, 44, 1, 2, 0, 0, 0}},
    {Object, {114, 85, 44, 1, 2, 0, 0, 0}},
    {Object, {83, 79, 44, 1, 2, 0, 0, 0}},
    {Object, {83, 87, 44, 1, 2, 0, 0, 0}},
    {Object, {83, 86, 44, 1, 2, 0, 0, 0}},
    {Object, {89, 81, 77, 1, 2, 0, 0, 0}},
    {Object, {86, 83, 44, 1, 2, 0, 0, 0}},
    {Object, {85, 92, 44, 1, 2, 0, 0, 0}},
    {Object, {85, 93, 44, 1, 2, 0, 0, 0}},
    {Object, {85, 97, 44, 1, 2, 0, 0, 0}},
    {Object, {85, 96, 44, 1, 2, 0, 0, 0}},
    {Object, {90, 95, 77, 1, 2, 0, 0, 0}},
    {Object, {97, 75, 6, 1, 2, 0, 0, 0}},     // a well at the crossing
};

// GLOVA: the given gate, inn, ARTUN's trunk and temple stairs stand in these walls and rooms.
constexpr Placement kArea13Groundwork[] = {
    kGrass,
    {Room, {66, 124, 52, 100, 0, 9, 13, 14, 100, 100, 0, 0}},
};
constexpr Placement kArea13Terrain[] = {
    {Fill, {99, 101, 67, 99, 0, 11, 0}},     // the main street
    {Fill, {67, 109, 74, 75, 0, 11, 0}},     // the street before the pirates' house
    {Fill, {103, 108, 88, 98, 0, 15, 0}},    // flowers
    {Room, {70, 90, 54, 73, 0, 11, 13, 14, 80, 73, 0, 0}},     // the pirates' house
    {Fill, {79, 79, 74, 74, 0, 14, 1}},      // its porch: the guard is faced from the street
    {Fill, {81, 81, 74, 74, 0, 14, 1}},
    {Room, {92, 108, 54, 66, 0, 11, 13, 14, 100, 66, 0, 0}},   // the temple
    {Fill, {100, 100, 59, 65, 0, 12, 0}},
    {Room, {78, 92, 85, 97, 0, 11, 13, 14, 92, 91, 0, 1}},     // the inn
    {Room, {110, 122, 54, 64, 0, 11, 13, 14, 110, 60, 0, 1}},  // the blacksmith
    {Room, {110, 122, 67, 77, 0, 11, 13, 14, 110, 72, 0, 1}},  // the library
    {Room, {110, 122, 80, 89, 0, 11, 13, 14, 110, 85, 0, 1}},  // the chemist
    {Room, {110, 122, 91, 99, 0, 11, 13, 14, 110, 95, 0, 1}},  // the selling shop
    {Room, {68, 76, 77, 84, 0, 11, 13, 14, 76, 80, 0, 0}},     // a house
    // The lawns: an orchard in the south-west, a pen with its pig and hay, a flower garden
    // round the well, and a row of trees along each side of the main street.
    {Fill, {68, 76, 87, 97, 0, 9, 0}},
    {Fill, {68, 68, 87, 97, 0, 16, 1}}, {Fill, {70, 70, 87, 97, 0, 16, 1}},
    {Fill, {72, 72, 87, 97, 0, 16, 1}}, {Fill, {74, 74, 87, 97, 0, 16, 1}},
    {Fill, {68, 74, 92, 92, 0, 9, 0}},                        // a path across the orchard
    {Fill, {79, 85, 78, 78, 0, 26, 1}}, {Fill, {79, 85, 83, 83, 0, 26, 1}},  // the pen's fence
    {Fill, {79, 79, 79, 82, 0, 26, 1}}, {Fill, {85, 85, 79, 81, 0, 26, 1}},
    {Fill, {82, 82, 80, 80, 0, 27, 1}},                       // its pig
    {Fill, {80, 80, 79, 79, 0, 22, 1}},                       // and its hay
    {Fill, {88, 95, 78, 82, 0, 15, 0}},                       // the garden round the well
    {Fill, {94, 94, 68, 72, 0, 16, 1}}, {Fill, {94, 94, 85, 87, 0, 16, 1}},  // trees by the street
    {Fill, {94, 94, 93, 96, 0, 16, 1}},
    {Fill, {106, 106, 68, 72, 0, 16, 1}}, {Fill, {106, 106, 78, 84, 0, 16, 1}},
    {Fill, {102, 105, 80, 84, 0, 28, 0}},                     // a thicket of bushes
    {Fill, {78, 92, 99, 99, 0, 15, 0}},                       // flowers under the south wall
    {Fill, {102, 105, 67, 70, 0, 15, 0}}, {Fill, {95, 97, 76, 79, 0, 15, 0}},  // beds by the street
    {Fill, {95, 97, 89, 91, 0, 28, 0}},
    // Inside: a carpet in the pirates' hall, a red carpet before the temple's altar.
    {Fill, {77, 83, 67, 71, 0, 12, 0}},
};
constexpr Placement kArea13Objects[] = {
    {Talker, {101, 99, 7, 0, 122, 0}},
    {Object, {100, 58, 1, 1, 1, 110, 14, 0}},  // the keeper of the star
    // The pirates' house: its guard at the door until the PASS is shown, ARTUN, his trunks.
    {WhileClear(42), Object, {80, 74, 1, 1, 1, 181, 18, 0}},
    {OnceSet(42), Object, {81, 75, 1, 1, 1, 181, 18, 0}},
    {Talker, {78, 76, 1, 18, 167, 168}},
    {ObjectRect, {74, 79, 57, 57, 1, 1, 2, 15, 0, 0}},
    {Talker, {80, 66, 1, 18, 172, 0}},
    {Object, {84, 64, 77, 1, 2, 0, 0, 0}},
    {Talker, {86, 61, 1, 18, 249, 0}},
    {Talker, {76, 66, 1, 18, 171, 0}},
    {Object, {76, 64, 77, 1, 2, 0, 0, 0}},
    {ObjectRect, {83, 88, 56, 56, 44, 1, 2, 0, 0, 0}},  // the pirates' counter
    {Talker, {98, 97, 1, 8, 260, 0}},         // the gate's guard: "WELCOME!"
    {ObjectRect, {93, 97, 64, 64, 44, 1, 2, 0, 0, 0}},  // the temple's benches
    {ObjectRect, {103, 107, 64, 64, 44, 1, 2, 0, 0, 0}},
    {Object, {72, 79, 77, 1, 2, 0, 0, 0}},
    {Talker, {72, 70, 3, 0, 36, 0}}, {Talker, {74, 70, 3, 0, 36, 0}},
    {Talker, {86, 70, 3, 0, 36, 0}}, {Talker, {88, 70, 3, 0, 36, 0}},
    {Talker, {93, 90, 7, 0, 64, 0}},
    {Talker, {79, 92, 3, 0, 36, 0}}, {Talker, {79, 94, 3, 0, 36, 0}},
    {Talker, {81, 92, 3, 0, 36, 0}}, {Talker, {81, 94, 3, 0, 36, 0}},
    {Talker, {109, 59, 7, 0, 65, 0}},
    {Object, {116, 55, 1, 1, 1, 113, 2, 0}},
    {Object, {116, 56, 0, 1, 0, 113, 0, 0}},
    {Talker, {109, 71, 7, 0, 66, 0}},
    {Object, {116, 68, 1, 1, 1, 18, 7, 0}},
    {Object, {116, 69, 0, 1, 0, 18, 0, 0}},
    {Talker, {119, 75, 3, 7, 248, 0}},
    {Object, {118, 75, 77, 1, 2, 0, 0, 0}},
    {Talker, {109, 84, 7, 0, 67, 0}},
    {Object, {116, 81, 1, 1, 1, 28, 1, 0}},
    {Object, {116, 82, 0, 1, 0, 28, 0, 0}},
    {Talker, {109, 94, 7, 0, 68, 0}},
    {Object, {116, 92, 1, 1, 1, 27, 9, 0}},
    {Object, {116, 93, 0, 1, 0, 27, 0, 0}},
    {Talker, {69, 78, 3, 0, 36, 0}}, {Talker, {71, 78, 3, 0, 36, 0}},
    {Talker, {72, 82, 1, 9, 158, 0}},          // a fisher
    {Talker, {104, 80, 1, 12, 261, 0}},        // a traveller
    {Talker, {96, 88, 1, 17, 258, 0}},
    {Object, {91, 80, 6, 1, 2, 0, 0, 0}},     // the well in the garden
    // The pirates' hall: cupboards along its walls, a long table.
    {ObjectRect, {71, 71, 58, 62, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {89, 89, 58, 62, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {78, 82, 62, 62, 77, 1, 2, 0, 0, 0}},
    // The temple: the altar behind the keeper, more benches.
    {Object, {100, 56, 76, 1, 2, 0, 0, 0}},
    {ObjectRect, {93, 97, 58, 58, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {103, 107, 58, 58, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {103, 107, 61, 61, 44, 1, 2, 0, 0, 0}},
    // The inn: a sleeper, tables in the common room.
    {Object, {83, 94, 22, 1, 2, 0, 0, 0}},
    {Talker, {83, 92, 3, 0, 36, 0}},
    {Object, {87, 93, 77, 1, 2, 0, 0, 0}}, {Object, {89, 95, 77, 1, 2, 0, 0, 0}},
    // The shops: a workbench and a tub at the blacksmith, shelves and tables at the library,
    // cupboards at the chemist and the selling shop.
    {ObjectRect, {112, 113, 62, 62, 44, 1, 2, 0, 0, 0}},
    {Object, {120, 61, 6, 1, 2, 0, 0, 0}},
    {ObjectRect, {111, 115, 76, 76, 44, 1, 2, 0, 0, 0}},
    {Object, {113, 73, 77, 1, 2, 0, 0, 0}}, {Object, {121, 72, 77, 1, 2, 0, 0, 0}},
    {ObjectRect, {112, 114, 88, 88, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {118, 120, 88, 88, 44, 1, 2, 0, 0, 0}},
    {Object, {116, 86, 77, 1, 2, 0, 0, 0}},
    {ObjectRect, {119, 121, 98, 98, 44, 1, 2, 0, 0, 0}},
    {Object, {113, 97, 77, 1, 2, 0, 0, 0}},
    {Object, {75, 83, 44, 1, 2, 0, 0, 0}},    // a cupboard in the fisher's house
};

// The house over SUBARTA (given: its beds, the bed over the stairs, the old man, the door).
constexpr Placement kArea21Groundwork[] = {
    kGrass,
    {Room, {96, 104, 91, 100, 0, 11, 13, 14, 100, 100, 0, 0}},
};
constexpr Placement kArea21Terrain[] = {
    {Fill, {92, 95, 92, 99, 0, 15, 0}},      // the garden round the house
    {Fill, {105, 108, 92, 99, 0, 15, 0}},
};
constexpr Placement kArea21Objects[] = {
    {Object, {102, 97, 77, 1, 2, 0, 0, 0}},
};

// SUBARTA: an underground town in a cavern of rock.
constexpr Placement kArea23Terrain[] = {
    {Fill, {0, MaxX, 0, MaxY, 0, 24, 1}},
    {Fill, {71, 129, 59, 99, 0, 11, 0}},     // the cavern
    {Fill, {82, 118, 42, 58, 0, 11, 0}},
    {Fill, {100, 100, 100, 100, 0, 11, 0}},  // the stairs up to the house
    {Fill, {71, 74, 59, 62, 0, 24, 1}},      // its ragged edges
    {Fill, {125, 129, 59, 63, 0, 24, 1}},
    {Fill, {71, 73, 95, 99, 0, 24, 1}},
    {Fill, {126, 129, 94, 99, 0, 24, 1}},
    {Fill, {71, 72, 72, 87, 0, 24, 1}},
    {Fill, {127, 129, 70, 75, 0, 24, 1}},
    {Fill, {92, 95, 91, 95, 0, 25, 1}},      // pools of lava
    {Fill, {104, 106, 89, 92, 0, 25, 1}},
    {Fill, {99, 101, 74, 99, 0, 12, 0}},     // the road from the stairs
    {Fill, {86, 109, 72, 73, 0, 12, 0}},     // round the library
    {Fill, {86, 88, 59, 71, 0, 12, 0}},      // up to the temple
    {Fill, {107, 109, 59, 71, 0, 12, 0}},
    {Fill, {89, 106, 59, 60, 0, 12, 0}},
    {Fill, {95, 95, 79, 80, 0, 24, 1}},      // pillars of rock
    {Fill, {105, 105, 79, 80, 0, 24, 1}},
    {Fill, {95, 95, 97, 98, 0, 24, 1}},
    {Fill, {105, 105, 96, 97, 0, 24, 1}},
    {Fill, {125, 126, 77, 78, 0, 24, 1}},
    {Fill, {73, 74, 89, 90, 0, 24, 1}},
    {Room, {84, 116, 44, 58, 0, 11, 13, 14, 100, 58, 0, 0}},   // the temple
    {Fill, {100, 100, 53, 57, 0, 12, 0}},
    {Room, {73, 84, 60, 70, 0, 11, 13, 14, 84, 65, 0, 1}},     // the blacksmith
    {Room, {90, 106, 61, 71, 0, 11, 13, 14, 98, 71, 0, 1}},    // the library
    {Room, {110, 128, 60, 72, 0, 11, 13, 14, 110, 66, 0, 1}},  // the inn
    {Room, {76, 90, 74, 86, 0, 11, 13, 14, 90, 80, 0, 0}},     // GLUMB's house
    {Room, {76, 90, 88, 98, 0, 11, 13, 14, 90, 93, 0, 0}},     // his neighbour's
    {Room, {110, 124, 76, 86, 0, 11, 13, 14, 110, 81, 0, 1}},  // the pirates' office
    {Room, {110, 124, 88, 98, 0, 11, 13, 14, 110, 93, 0, 1}},  // the chemist
    // Pillars in the temple's nave, more pillars of rock in the cavern.
    {Fill, {92, 92, 46, 46, 0, 14, 1}}, {Fill, {92, 92, 50, 50, 0, 14, 1}}, {Fill, {92, 92, 54, 54, 0, 14, 1}},
    {Fill, {108, 108, 46, 46, 0, 14, 1}}, {Fill, {108, 108, 50, 50, 0, 14, 1}},
    {Fill, {108, 108, 54, 54, 0, 14, 1}},
    {Fill, {106, 106, 84, 85, 0, 24, 1}},
};
constexpr Placement kArea23Objects[] = {
    {Trigger, {100, 100, 14, 21, 100, 96, 0}},
    {Trigger, {88, 49, 13, 22, 100, 53, 3}},
    {Talker, {102, 98, 7, 0, 129, 0}},
    {Talker, {97, 97, 1, 14, 260, 0}},        // "WELCOME!"
    {Object, {100, 86, 6, 1, 2, 0, 0, 0}},    // the well on the road
    {ObjectRect, {94, 98, 53, 53, 44, 1, 2, 0, 0, 0}},   // the temple's benches
    {ObjectRect, {102, 106, 53, 53, 44, 1, 2, 0, 0, 0}},
    {Object, {83, 95, 77, 1, 2, 0, 0, 0}},
    {Object, {100, 52, 1, 1, 1, 212, 14, 0}},  // the keeper of the star
    {Talker, {104, 76, 1, 2, 270, 271}},       // a miner
    {Talker, {96, 86, 1, 14, 276, 0}},         // a scholar
    {Talker, {85, 64, 7, 0, 65, 0}},
    {Object, {78, 61, 1, 1, 1, 116, 2, 0}},
    {Object, {78, 62, 0, 1, 0, 116, 0, 0}},
    {Talker, {97, 72, 7, 0, 66, 0}},
    {Object, {98, 62, 1, 1, 1, 18, 7, 0}},
    {Object, {98, 63, 0, 1, 0, 18, 0, 0}},
    {Talker, {93, 68, 3, 7, 246, 0}},
    {Object, {94, 68, 77, 1, 2, 0, 0, 0}},
    {Talker, {95, 68, 5, 7, 247, 0}},
    {Talker, {109, 65, 7, 0, 64, 0}},
    {Object, {119, 61, 1, 1, 1, 6, 11, 0}},
    {Object, {119, 62, 0, 1, 0, 6, 0, 0}},
    {Talker, {112, 68, 3, 0, 36, 0}}, {Talker, {112, 70, 3, 0, 36, 0}},
    {Talker, {114, 68, 3, 0, 36, 0}}, {Talker, {114, 70, 3, 0, 36, 0}},
    {Talker, {126, 68, 3, 0, 36, 0}}, {Talker, {126, 70, 3, 0, 36, 0}},
    {Object, {82, 78, 1, 1, 1, 141, 9, 0}},    // GLUMB
    {Object, {85, 78, 77, 1, 2, 0, 0, 0}},
    {Talker, {77, 75, 3, 0, 36, 0}}, {Talker, {79, 75, 3, 0, 36, 0}},
    {Object, {84, 92, 1, 1, 1, 142, 17, 0}},   // his neighbour
    {Talker, {77, 89, 3, 0, 36, 0}}, {Talker, {79, 89, 3, 0, 36, 0}},
    {Talker, {109, 80, 7, 0, 170, 0}},         // the sign PASS
    {Object, {117, 77, 1, 1, 1, 184, 18, 0}},
    {Object, {117, 78, 0, 1, 0, 184, 0, 0}},
    {Talker, {121, 84, 1, 18, 168, 0}},
    {Talker, {109, 92, 7, 0, 67, 0}},
    {Object, {117, 89, 1, 1, 1, 28, 1, 0}},
    {Object, {117, 90, 0, 1, 0, 28, 0, 0}},
    // Furniture. The temple: the altar between two lecterns, more benches, shelves and a table
    // in the east wing, a bench by the stairs.
    {Object, {100, 47, 76, 1, 2, 0, 0, 0}},
    {Object, {96, 48, 77, 1, 2, 0, 0, 0}}, {Object, {104, 48, 77, 1, 2, 0, 0, 0}},
    {ObjectRect, {94, 98, 55, 55, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {102, 106, 55, 55, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {115, 115, 45, 46, 44, 1, 2, 0, 0, 0}}, {Object, {112, 48, 77, 1, 2, 0, 0, 0}},
    {ObjectRect, {111, 113, 54, 54, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {86, 89, 55, 55, 44, 1, 2, 0, 0, 0}},
    // The blacksmith: the anvil, a tub, ore, a workbench.
    {Object, {78, 66, 44, 1, 2, 0, 0, 0}}, {Object, {74, 64, 6, 1, 2, 0, 0, 0}},
    {ObjectRect, {74, 75, 69, 69, 58, 1, 2, 0, 0, 0}}, {ObjectRect, {81, 83, 69, 69, 44, 1, 2, 0, 0, 0}},
    // The library: three rows of shelves, shelves on the west wall, a reading table.
    {ObjectRect, {101, 104, 65, 65, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {101, 104, 67, 67, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {101, 104, 69, 69, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {91, 91, 64, 65, 44, 1, 2, 0, 0, 0}},
    {Object, {94, 65, 77, 1, 2, 0, 0, 0}},
    // The inn: barrels behind the counter, two tables with benches, more beds and a sleeper.
    {ObjectRect, {112, 113, 61, 61, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {125, 126, 61, 61, 44, 1, 2, 0, 0, 0}},
    {Object, {119, 66, 77, 1, 2, 0, 0, 0}}, {Object, {118, 66, 44, 1, 2, 0, 0, 0}}, {Object, {120, 66, 44, 1, 2, 0, 0, 0}},
    {Object, {119, 69, 77, 1, 2, 0, 0, 0}}, {Object, {118, 69, 44, 1, 2, 0, 0, 0}}, {Object, {120, 69, 44, 1, 2, 0, 0, 0}},
    {Talker, {124, 68, 3, 0, 36, 0}}, {Talker, {124, 70, 3, 0, 36, 0}}, {Object, {116, 68, 22, 1, 2, 0, 0, 0}},
    {ObjectRect, {127, 127, 63, 64, 44, 1, 2, 0, 0, 0}},
    // GLUMB's house and his neighbour's: benches at the tables, a second table, cupboards.
    {Object, {84, 78, 44, 1, 2, 0, 0, 0}}, {Object, {86, 78, 44, 1, 2, 0, 0, 0}},
    {Object, {82, 82, 77, 1, 2, 0, 0, 0}}, {Object, {81, 82, 44, 1, 2, 0, 0, 0}}, {Object, {83, 82, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {77, 78, 85, 85, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {88, 89, 85, 85, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {88, 89, 75, 75, 44, 1, 2, 0, 0, 0}},
    {Object, {82, 95, 44, 1, 2, 0, 0, 0}}, {Object, {84, 95, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {77, 78, 97, 97, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {88, 89, 89, 89, 44, 1, 2, 0, 0, 0}},
    // The pirates' office: a table of charts, shelves, crates.
    {Object, {115, 82, 77, 1, 2, 0, 0, 0}}, {Object, {114, 82, 44, 1, 2, 0, 0, 0}}, {Object, {116, 82, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {123, 123, 79, 80, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {111, 112, 85, 85, 44, 1, 2, 0, 0, 0}},
    // The chemist: shelves behind the counter and on the east wall, a table, a tub.
    {ObjectRect, {112, 113, 89, 89, 44, 1, 2, 0, 0, 0}}, {ObjectRect, {121, 122, 89, 89, 44, 1, 2, 0, 0, 0}},
    {ObjectRect, {123, 123, 91, 92, 44, 1, 2, 0, 0, 0}},
    {Object, {116, 95, 77, 1, 2, 0, 0, 0}}, {Object, {121, 96, 6, 1, 2, 0, 0, 0}},
};

// The sage's hut on its island.
constexpr Placement kArea33Groundwork[] = {
    kGrass,
    {Room, {94, 106, 45, 55, 0, 11, 13, 14, 100, 55, 0, 0}},
};
constexpr Placement kArea33Terrain[] = {
    {Fill, {100, 100, 49, 54, 0, 12, 0}},    // a rug from the door
    {Fill, {95, 105, 56, 58, 0, 15, 0}},     // flowers before it
    {Fill, {88, 92, 42, 62, 0, 16, 0}},      // trees round it
    {Fill, {108, 112, 42, 62, 0, 16, 0}},
    {Fill, {93, 107, 40, 43, 0, 16, 0}},
};
constexpr Placement kArea33Objects[] = {
    {Object, {100, 48, 1, 1, 1, 204, 1, 0}},  // the sage
    {Object, {96, 48, 3, 1, 2, 44, 0, 0}},    // his bed: rest and saving
    {Object, {103, 48, 77, 1, 2, 0, 0, 0}},
};
// clang-format on

constexpr AreaPlan kPlans[] = {
    {2, kArea2Terrain, kArea2Objects},
    {3, kArea3Terrain, kArea3Objects},
    {7, kArea7Terrain, kArea7Objects},
    {9, kArea9Terrain, kArea9Objects},
    {12, kArea12Terrain, kArea12Objects},
    {13, kArea13Terrain, kArea13Objects, kArea13Groundwork},
    {21, kArea21Terrain, kArea21Objects, kArea21Groundwork},
    {23, kArea23Terrain, kArea23Objects},
    {33, kArea33Terrain, kArea33Objects, kArea33Groundwork},
};

}  // namespace

std::span<const AreaPlan> TownPlans() { return kPlans; }

}  // namespace velmora
