// The painting and placement lists of ELDEN'S VILLAGE (area 0) and the open world (area 1).
//
// One row per call, in list order: {operation, {arguments}} or {guard, operation, {arguments}}.
// Argument lists, element 0 first:
//   Fill       (first column, last column, first row, last row, step script, ground, blocking)
//   Room       (left, right, top, bottom, floor script, floor ground, top/bottom wall ground,
//               side wall ground, door column, door row, door script, counter)
//   House      (the room's 0..9, destination area, column, row, facing, counter)
//   Island     (first column, last column, first row, last row, step script)
//   Talker     (column, row, frame, sprite set, text 1, text 2)
//   Object     (column, row, frame, blocking, kind, action script, sprite set, step script)
//   Chest      (column, row, script, flag)
//   Trigger    (column, row, frame, area, column, row, facing)
//   BoatObject (frame, blocking, kind, action script, sprite set, step script) at (BoatX, BoatY)
// MaxX and MaxY stand for the area's bounds.
#include <array>

#include "world/area_lists.h"

namespace velmora {
namespace {

using enum Paint;

// clang-format off
constexpr Placement kVillageTerrain[] = {
    {Fill, {0, MaxX, 0, MaxY, 0, 9, 0}},
    // The town wall, its gate leading to the open world at (40, 40).
    {House, {77, 123, 40, 100, 0, 9, 13, 14, 100, 100, 1, 40, 40, 0, 0}},
    // The hall.
    {Room, {93, 107, 45, 55, 0, 11, 13, 14, 100, 55, 0, 0}},
    // The two pens.
    {Room, {80, 90, 45, 55, 0, 27, 26, 26, 85, 46, 0, 0}},
    {Room, {110, 120, 45, 55, 0, 27, 26, 26, 115, 46, 0, 0}},
    // The houses, the shops with a counter row near the top.
    {Room, {80, 93, 60, 70, 0, 11, 13, 14, 93, 65, 0, 1}},
    {Room, {80, 86, 64, 70, 0, 11, 13, 14, 86, 67, 0, 0}},
    {Room, {107, 117, 60, 70, 0, 11, 13, 14, 107, 65, 0, 1}},
    {Room, {80, 93, 73, 83, 0, 11, 13, 14, 93, 78, 0, 1}},
    {Room, {83, 93, 86, 96, 0, 11, 13, 14, 93, 91, 0, 0}},
    {Room, {107, 117, 73, 83, 0, 11, 13, 14, 107, 78, 0, 1}},
    {Room, {107, 117, 86, 96, 0, 11, 13, 14, 107, 91, 0, 1}},
};

constexpr Placement kVillageObjects[] = {
    // The signs.
    {Talker, {101, 99, 7, 0, 69, 0}},   // ELDEN'S VILLAGE, beside the gate
    {Talker, {94, 64, 7, 0, 64, 0}},    // INN
    {Talker, {106, 64, 7, 0, 65, 0}},   // BLACKSMITH
    {Talker, {94, 77, 7, 0, 66, 0}},    // LIBRARY
    {Talker, {106, 77, 7, 0, 67, 0}},   // CHEMIST
    {Talker, {106, 90, 7, 0, 68, 0}},   // SELLING SHOP
    // The hall.
    {WhileClear(20), Object, {100, 49, 1, 1, 1, 3, 16, 0}},  // ELDEN
    {OnceSet(19), Object, {99, 49, 1, 1, 1, 96, 16, 0}},     // his twin beside him
    {Chest, {106, 46, 16, 1}},                               // the village's gold
    {Talker, {96, 49, 3, 0, 36, 0}},                         // a bed
    {Trigger, {94, 46, 13, 4, 100, 53, 3}},                  // the stairs down to the altar room
    // The inn: the innkeeper, the counter cell, four beds.
    {Object, {88, 61, 1, 1, 1, 6, 11, 0}},
    {Object, {88, 62, 0, 1, 0, 6, 0, 0}},
    {Talker, {82, 66, 3, 0, 36, 0}},
    {Talker, {82, 68, 3, 0, 36, 0}},
    {Talker, {84, 66, 3, 0, 36, 0}},
    {Talker, {84, 68, 3, 0, 36, 0}},
    // The blacksmith.
    {Object, {112, 61, 1, 1, 1, 26, 2, 0}},
    {Object, {112, 62, 0, 1, 0, 26, 0, 0}},
    // The library: the saving, two readers at a table.
    {Object, {88, 74, 1, 1, 1, 18, 7, 0}},
    {Object, {88, 75, 0, 1, 0, 18, 0, 0}},
    {Talker, {84, 80, 3, 7, 242, 0}},
    {Object, {85, 80, 77, 1, 2, 0, 0, 0}},
    {Talker, {86, 80, 5, 7, 243, 0}},
    // The chemist.
    {Object, {112, 74, 1, 1, 1, 28, 1, 0}},
    {Object, {112, 75, 0, 1, 0, 28, 0, 0}},
    // The selling shop.
    {Object, {112, 87, 1, 1, 1, 27, 9, 0}},
    {Object, {112, 88, 0, 1, 0, 27, 0, 0}},
    // A house: a bed, a villager.
    {Talker, {85, 88, 3, 0, 36, 0}},
    {Talker, {88, 91, 1, 3, 241, 0}},
    // The keepers of the two pens.
    {Object, {85, 56, 1, 1, 1, 84, 4, 0}},
    {Object, {115, 56, 1, 1, 1, 84, 4, 0}},
};

constexpr Placement kWorldTerrain[] = {
    {Bounds, {125, 110}},
    // The sea in four regions.
    {Fill, {0, MaxX, 0, MaxY, 39, 10, 2}},
    {Fill, {10, 65, 0, 100, 40, 10, 2}},
    {Fill, {95, 125, 0, 50, 48, 10, 2}},
    {Fill, {95, 125, 51, 110, 51, 10, 2}},
    // The first islands: the village's, the northern one, the land bridge between them.
    {Island, {35, 45, 35, 45, 4}},
    {Island, {20, 55, 5, 25, 4}},
    {Island, {38, 42, 25, 35, 4}},
    {Fill, {21, 44, 6, 23, 7, 16, 0}},   // a forest
    {Fill, {46, 54, 6, 23, 0, 22, 1}},   // a block of huts
    {Fill, {50, 50, 23, 23, 0, 23, 0}},  // its door
    {Fill, {39, 41, 13, 15, 4, 9, 0}},   // the clearing around the hut of area 2
    {Fill, {24, 26, 13, 15, 4, 9, 0}},   // the clearing around the town of area 3
    // The north.
    {Island, {65, 80, 5, 15, 37}},
    {Fill, {66, 71, 6, 10, 0, 22, 1}},
    {Fill, {69, 69, 10, 10, 0, 23, 0}},
    {Island, {90, 95, 4, 13, 37}},
    {Island, {80, 90, 7, 11, 37}},
    {Fill, {81, 94, 8, 10, 0, 22, 1}},   // the farm's huts
    {Fill, {81, 93, 9, 9, 37, 9, 0}},    // the path through them
    {Island, {70, 75, 15, 25, 37}},
    // The south-west.
    {Island, {31, 49, 75, 85, 42}},
    {Island, {35, 45, 55, 75, 42}},
    {Island, {35, 45, 85, 95, 42}},
    {Fill, {39, 41, 88, 90, 0, 22, 1}},
    {Fill, {40, 40, 90, 90, 0, 23, 0}},
    // The middle.
    {Island, {60, 80, 40, 80, 43}},
    {Fill, {65, 75, 49, 59, 45, 28, 0}},  // bushes
    {Fill, {66, 74, 70, 78, 45, 28, 0}},  // bushes
    {Fill, {69, 71, 73, 75, 43, 9, 0}},   // the clearing before the castle gate at (70, 74)
    // The south.
    {Island, {59, 80, 90, 100, 46}},
    {Fill, {60, 70, 91, 99, 45, 28, 0}},  // bushes
    // The east.
    {Island, {110, 120, 40, 50, 47}},
    {Island, {108, 122, 10, 30, 47}},
    {Island, {112, 118, 30, 40, 47}},
    {Fill, {110, 120, 11, 25, 0, 22, 1}},  // huts
    {Fill, {115, 115, 16, 25, 47, 9, 0}},  // the path
    {Fill, {115, 115, 15, 15, 0, 23, 0}},  // the door
    // The south-east.
    {Island, {105, 115, 60, 70, 50}},
    {Island, {115, 125, 62, 68, 50}},
    {Fill, {117, 123, 63, 66, 0, 22, 1}},
    {Fill, {120, 120, 66, 66, 0, 23, 0}},
    // The far south-east.
    {Island, {105, 120, 80, 100, 63}},
    {Fill, {110, 116, 85, 95, 69, 16, 0}},  // a forest
    {Fill, {112, 114, 89, 91, 63, 9, 0}},   // the clearing before the castle gate at (113, 90)
    {Island, {106, 115, 100, 110, 63}},
    // Two more.
    {Island, {80, 95, 22, 32, 63}},
    {Island, {5, 20, 45, 55, 43}},
};

constexpr Placement kWorldObjects[] = {
    // The boat where the party left it, once it has been taken and the party is on foot.
    {BoatLeftAshore(), BoatObject, {35, 0, 2, 0, 0, 106}},
    // The entrances.
    {Trigger, {40, 39, 6, 0, 100, 99, 3}},
    {Trigger, {40, 44, 8, 12, 100, 61, 0}},
    {Trigger, {40, 14, 8, 2, 100, 54, 3}},
    {Trigger, {25, 14, 6, 3, 100, 99, 3}},
    {Trigger, {50, 23, 0, 6, 100, 180, 3}},
    {Trigger, {78, 12, 6, 7, 90, 99, 3}},
    {Trigger, {93, 9, 8, 9, 101, 100, 1}},
    // The fight for the CARNIVOROUS PLANT LEAF.
    {WhileClear(14), Object, {73, 24, 23, 1, 2, 86, 0, 0}},
    {Trigger, {69, 10, 0, 6, 159, 138, 2}},
    {Trigger, {40, 65, 6, 13, 100, 99, 3}},
    {Trigger, {40, 90, 0, 26, 100, 99, 3}},
    {Trigger, {70, 74, 40, 15, 100, 99, 3}},
    {Trigger, {75, 95, 40, 17, 100, 74, 3}},
    {Trigger, {115, 45, 40, 19, 100, 99, 3}},
    {Trigger, {115, 15, 0, 24, 100, 99, 3}},
    {Trigger, {110, 65, 8, 21, 100, 99, 3}},
    {Trigger, {120, 66, 0, 29, 101, 100, 1}},
    {Trigger, {113, 90, 40, 27, 100, 54, 3}},
    {Trigger, {87, 27, 40, 28, 100, 54, 3}},
    {Trigger, {12, 50, 8, 33, 100, 54, 3}},
};
// clang-format on

constexpr AreaPlan kPlans[] = {
    {0, kVillageTerrain, kVillageObjects},
    {1, kWorldTerrain, kWorldObjects},
};

}  // namespace

std::span<const AreaPlan> VillageAndWorldPlans() { return kPlans; }

}  // namespace velmora
