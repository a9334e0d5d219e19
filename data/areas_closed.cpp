// The painting and placement lists of the closed areas: altar rooms, caves, castles, houses,
// boss and treasure rooms (areas 2..36). Same row form as data/areas.cpp.
//
// The altar rooms (4, 5, 8, 14, 16, 18, 20, 22) share one room and have no background: outside
// it the grid keeps what the area before left there. Their door cell lies on the floor below
// the top wall, so the room has no opening; the stairs are the only way in and out. A star won
// back shows on the altar (ground 21) once its flag is set.
#include <array>

#include "world/area_lists.h"

namespace velmora {
namespace {

using enum Paint;

// clang-format off
constexpr Placement kAltarRoom[] = {
    {Room, {93, 107, 45, 55, 0, 17, 18, 19, 100, 46, 0, 0}},
};

// ELDEN'S VILLAGE's altar room, with its keeper.
constexpr Placement kArea4Objects[] = {
    {Trigger, {100, 54, 14, 0, 94, 47, 0}},
    {Fill, {100, 100, 49, 49, 0, 20, 1}},
    {OnceSet(35), Fill, {100, 100, 49, 49, 0, 21, 1}},
    {Talker, {98, 49, 1, 11, 240, 0}},
};
// AGRILIA's altar room: the VELMORA POWDER lies on the altar (script 80).
constexpr Placement kArea5Objects[] = {
    {Trigger, {100, 54, 14, 3, 94, 47, 0}},
    {Fill, {100, 100, 49, 49, 0, 20, 1}},
    {Object, {100, 49, 0, 1, 0, 80, 0, 0}},
    {OnceSet(37), Fill, {100, 100, 49, 49, 0, 21, 1}},
};
// An altar room that only has its stairs back to its town and its altar.
constexpr std::array<Placement, 3> AltarRoom(int16_t town, int16_t column, int16_t row, int16_t star_flag) {
  return {{
      {Trigger, {100, 54, 14, town, column, row, 0}},
      {Fill, {100, 100, 49, 49, 0, 20, 1}},
      {OnceSet(star_flag), Fill, {100, 100, 49, 49, 0, 21, 1}},
  }};
}
constexpr auto kArea8Objects = AltarRoom(7, 94, 67, 36);    // CURINIA's
constexpr auto kArea14Objects = AltarRoom(13, 96, 62, 39);  // GLOVA's
constexpr auto kArea16Objects = AltarRoom(15, 88, 31, 26);  // ARBUN's
constexpr auto kArea18Objects = AltarRoom(17, 88, 44, 33);  // BRUDAN's
constexpr auto kArea20Objects = AltarRoom(19, 88, 31, 29);  // TARDAN's
constexpr auto kArea22Objects = AltarRoom(23, 88, 50, 38);  // SUBARTA's

// The cave reached from the open world at (50, 23) and (69, 10) and from the lava cave: lava
// rock, six passages and a room. The upper passages and the room carry script 36, the lower
// passages towards the lava cave script 38.
// The Gremlins cave: winding passages two and three cells wide in the rock, in chambers and
// side chambers. From the mouth (100, 181) an entry hall narrows to the throat where the old
// man stands (100, 170), opens into a chamber with a chest in its alcove (99, 158), then
// splits: the west way passes the chest at (101, 147), the east way a small cavern, and both
// meet below the chamber of the third chest (117, 136), so the two make a loop. A passage leads
// on to the room with the bed; east of it a den, the demons' narrows (155..156, 136..138) and
// the stairs up to the north (160, 138); south of it, through the guard's gap (140, 146), the
// lower passages wind round a pillar down to the stairs to the lava cave (168, 158).
// The rectangles below are the floor, row by row; the room is painted over them.
constexpr Placement kArea6Terrain[] = {
    {Fill, {0, MaxX, 0, MaxY, 0, 24, 1}},
    {Fill, {115, 119, 134, 138, 36, 25, 0}},
    {Fill, {147, 152, 135, 140, 36, 25, 0}},
    {Fill, {159, 161, 135, 140, 36, 25, 0}},
    {Fill, {114, 114, 136, 136, 36, 25, 0}},
    {Fill, {120, 120, 136, 136, 36, 25, 0}},
    {Fill, {146, 146, 136, 139, 36, 25, 0}},
    {Fill, {153, 158, 136, 138, 36, 25, 0}},
    {Fill, {162, 162, 136, 139, 36, 25, 0}},
    {Fill, {145, 145, 137, 139, 36, 25, 0}},
    {Fill, {124, 131, 138, 139, 36, 25, 0}},
    {Fill, {144, 144, 138, 139, 36, 25, 0}},
    {Fill, {117, 118, 139, 141, 36, 25, 0}},
    {Fill, {123, 123, 139, 141, 36, 25, 0}},
    {Fill, {153, 153, 139, 139, 36, 25, 0}},
    {Fill, {158, 158, 139, 139, 36, 25, 0}},
    {Fill, {110, 116, 140, 141, 36, 25, 0}},
    {Fill, {119, 122, 140, 141, 36, 25, 0}},
    {Fill, {124, 124, 140, 141, 36, 25, 0}},
    {Fill, {131, 132, 140, 140, 36, 25, 0}},
    {Fill, {109, 109, 141, 144, 36, 25, 0}},
    {Fill, {110, 110, 142, 144, 36, 25, 0}},
    {Fill, {115, 116, 142, 148, 36, 25, 0}},
    {Fill, {104, 108, 143, 144, 36, 25, 0}},
    {Fill, {103, 103, 144, 152, 36, 25, 0}},
    {Fill, {104, 104, 145, 152, 36, 25, 0}},
    {Fill, {100, 102, 146, 148, 36, 25, 0}},
    {Fill, {117, 118, 147, 156, 36, 25, 0}},
    {Fill, {101, 102, 151, 152, 36, 25, 0}},
    {Fill, {113, 113, 151, 156, 36, 25, 0}},
    {Fill, {100, 100, 152, 181, 36, 25, 0}},
    {Fill, {111, 112, 152, 154, 36, 25, 0}},
    {Fill, {114, 115, 152, 156, 36, 25, 0}},
    {Fill, {101, 101, 153, 168, 36, 25, 0}},
    {Fill, {112, 112, 155, 164, 36, 25, 0}},
    {Fill, {116, 116, 155, 156, 36, 25, 0}},
    {Fill, {111, 111, 156, 164, 36, 25, 0}},
    {Fill, {99, 99, 157, 167, 36, 25, 0}},
    {Fill, {98, 98, 158, 159, 36, 25, 0}},
    {Fill, {102, 102, 158, 168, 36, 25, 0}},
    {Fill, {103, 103, 159, 167, 36, 25, 0}},
    {Fill, {98, 98, 161, 165, 36, 25, 0}},
    {Fill, {104, 104, 161, 165, 36, 25, 0}},
    {Fill, {105, 110, 163, 164, 36, 25, 0}},
    {Fill, {99, 99, 174, 180, 36, 25, 0}},
    {Fill, {101, 101, 174, 180, 36, 25, 0}},
    {Fill, {98, 98, 175, 179, 36, 25, 0}},
    {Fill, {102, 102, 175, 179, 36, 25, 0}},
    {Fill, {97, 97, 176, 178, 36, 25, 0}},
    {Fill, {103, 103, 176, 178, 36, 25, 0}},
    {Fill, {140, 140, 145, 151, 38, 25, 0}},
    {Fill, {139, 139, 148, 151, 38, 25, 0}},
    {Fill, {141, 146, 150, 151, 38, 25, 0}},
    {Fill, {148, 148, 150, 151, 38, 25, 0}},
    {Fill, {147, 147, 151, 151, 38, 25, 0}},
    {Fill, {149, 150, 151, 151, 38, 25, 0}},
    {Fill, {145, 146, 152, 154, 38, 25, 0}},
    {Fill, {150, 151, 152, 158, 38, 25, 0}},
    {Fill, {160, 164, 154, 155, 38, 25, 0}},
    {Fill, {146, 149, 155, 155, 38, 25, 0}},
    {Fill, {159, 159, 155, 158, 38, 25, 0}},
    {Fill, {145, 146, 156, 158, 38, 25, 0}},
    {Fill, {148, 148, 156, 158, 38, 25, 0}},
    {Fill, {160, 160, 156, 158, 38, 25, 0}},
    {Fill, {163, 164, 156, 158, 38, 25, 0}},
    {Fill, {147, 147, 157, 158, 38, 25, 0}},
    {Fill, {149, 149, 157, 158, 38, 25, 0}},
    {Fill, {152, 158, 157, 158, 38, 25, 0}},
    {Fill, {165, 168, 157, 158, 38, 25, 0}},
    {Fill, {161, 162, 158, 158, 38, 25, 0}},
    {Room, {132, 144, 137, 145, 36, 25, 24, 24, 132, 140, 0, 0}},  // the room with a bed
    {Fill, {144, 144, 138, 139, 36, 25, 0}},  // the room's opening to the den
    {Fill, {140, 140, 145, 145, 38, 25, 0}},  // its gap down to the guard
};
constexpr Placement kArea6Objects[] = {
    {WhileNoClass(1), Talker, {100, 170, 1, 14, 78, 0}},  // the old man, until the first companion joins
    {Chest, {99, 158, 56, 4}},
    {Chest, {101, 147, 57, 5}},
    {Chest, {117, 136, 56, 6}},
    {Object, {138, 141, 3, 1, 2, 44, 0, 0}},              // a bed to rest in
    {WhileNoClass(2), Talker, {140, 146, 7, 14, 80, 0}},  // the guard, until the second companion joins
    {WhileClear(7), ObjectRect, {155, 156, 136, 138, 20, 1, 2, 61, 0, 0}},  // a block of red demons
    {Object, {97, 178, 58, 1, 2, 0, 0, 0}},  // a fallen boulder
    {Object, {103, 161, 52, 1, 2, 0, 0, 0}},  // a skull
    {Object, {115, 135, 58, 1, 2, 0, 0, 0}},  // a fallen boulder
    {Object, {147, 135, 52, 1, 2, 0, 0, 0}},  // a skull
    {Object, {152, 140, 58, 1, 2, 0, 0, 0}},  // a fallen boulder
    {Object, {165, 157, 52, 1, 2, 0, 0, 0}},  // a skull
    {Object, {143, 151, 58, 1, 2, 0, 0, 0}},  // a fallen boulder
    {Trigger, {100, 181, 14, 1, 50, 24, 0}},
    {Trigger, {160, 138, 14, 1, 69, 11, 0}},
    {Trigger, {168, 158, 13, 10, 101, 100, 1}},
};

// The lava cave with a guard: one passage, the guard's figure barring it.
constexpr Placement kArea10Terrain[] = {
    {Fill, {0, MaxX, 0, MaxY, 0, 24, 1}},
    {Fill, {100, 105, 100, 100, 38, 25, 0}},
};
constexpr Placement kArea10Objects[] = {
    {WhileClear(17), Boss, {102, 99, 1, 90}},
    {Trigger, {100, 100, 0, 6, 167, 158, 2}},
    {Trigger, {105, 100, 0, 11, 100, 100, 1}},
};

// The cell of ELDEN's brother: the passage ends at the brother, who steps aside into the
// alcove below once freed and is gone once he has left for the village.
constexpr Placement kArea11Terrain[] = {
    {Fill, {0, MaxX, 0, MaxY, 0, 24, 1}},
    {Fill, {99, 106, 100, 100, 38, 25, 0}},
    {Fill, {106, 106, 101, 101, 38, 25, 0}},
};
constexpr Placement kArea11Objects[] = {
    {Trigger, {99, 100, 0, 10, 104, 100, 2}},
    {WhileClear(18), Object, {106, 100, 1, 1, 1, 91, 16, 0}},
    {OnceSet(18), WhileClear(19), Object, {106, 101, 1, 1, 1, 91, 16, 0}},
};

// The harbour town: a walled town whose gate leads to the open world, the shore below it and
// the sea with the harbour's boat, until it has been taken. The opening in the town's south
// wall leads down to the shore.
constexpr Placement kArea12Terrain[] = {
    {Fill, {0, MaxX, 0, MaxY, 0, 9, 0}},
    {House, {80, 120, 60, 90, 0, 9, 13, 14, 100, 60, 1, 40, 43, 3, 0}},
    {Fill, {100, 100, 90, 90, 0, 9, 0}},
    {Fill, {0, MaxX, 99, 99, 0, 3, 0}},
    {Fill, {0, MaxX, 100, MaxY, 0, 10, 2}},
};
constexpr Placement kArea12Objects[] = {
    {WhileClear(22), Object, {100, 100, 35, 0, 2, 0, 0, 105}},
};

// The gates and doors of the areas 13 to 36 that lead back to the open world, each one cell
// below the matching entrance; the walls they stand in belong to the towns' plans.
constexpr Placement kArea13Terrain[] = {
    {Trigger, {100, 100, 0, 1, 40, 66, 0}},
};
constexpr Placement kArea21Terrain[] = {
    {Trigger, {100, 100, 0, 1, 110, 66, 0}},
};
constexpr Placement kArea33Terrain[] = {
    {Trigger, {100, 55, 0, 1, 12, 51, 0}},
};

// Town GLOVA: the inn and a chest, the stairs to its altar room.
constexpr Placement kArea13Objects[] = {
    {Object, {85, 86, 1, 1, 1, 6, 11, 0}},  // the innkeeper
    {Object, {85, 87, 0, 1, 0, 6, 0, 0}},   // the counter cell
    {Chest, {80, 57, 183, 41}},             // 60 gold
    {Trigger, {96, 61, 13, 14, 100, 53, 3}},
};

// The towns ARBUN, BRUDAN and TARDAN each hold a castle with a plain gate in the town's north
// wall, and a gate back to the open world.
constexpr Placement kArea15Terrain[] = {
    {Castle, {0, 11, 13, 14, 0}},
    {Trigger, {100, 100, 0, 1, 70, 75, 0}},
};
constexpr Placement kArea17Terrain[] = {
    {Castle, {0, 11, 13, 14, 0}},
    {Trigger, {100, 75, 0, 1, 75, 96, 0}},
};
constexpr Placement kArea19Terrain[] = {
    {Castle, {0, 11, 13, 14, 0}},
    {Trigger, {100, 100, 0, 1, 115, 46, 0}},
};

// A house: three beds, an old man, and a bed with a staircase under it.
constexpr Placement kArea21Objects[] = {
    {Talker, {100, 93, 3, 0, 36, 0}},
    {Talker, {99, 94, 3, 0, 36, 0}},
    {Talker, {101, 94, 3, 0, 36, 0}},
    {WhileClear(23), Object, {100, 95, 3, 1, 2, 138, 0, 0}},
    {OnceSet(23), Talker, {100, 94, 3, 0, 36, 0}},
    {OnceSet(23), Trigger, {100, 95, 13, 23, 100, 99, 3}},
    {Talker, {100, 97, 1, 14, 36, 0}},
};

// Treasure rooms behind the castles of the far south-east and of the north.
constexpr Placement kArea27Terrain[] = {
    {Castle, {54, 11, 13, 14, 1, 1, 113, 91, 0}},
};
constexpr Placement kArea28Terrain[] = {
    {Castle, {55, 17, 18, 19, 1, 1, 87, 28, 0}},
};

// The boss room of six axe demons, each winning a star.
constexpr Placement kArea30Objects[] = {
    {WhileClear(44), Boss, {102, 97, 17, 191}},
    {WhileClear(44), Boss, {102, 99, 17, 191}},
    {WhileClear(44), Boss, {104, 97, 17, 191}},
    {WhileClear(44), Boss, {104, 99, 17, 191}},
    {WhileClear(44), Boss, {106, 97, 17, 191}},
    {WhileClear(44), Boss, {106, 99, 17, 191}},
    {Trigger, {100, 100, 14, 29, 113, 100, 2}},
    {Object, {101, 93, 52, 1, 2, 0, 0, 0}},   // skulls in the corners
    {Object, {111, 94, 52, 1, 2, 0, 0, 0}},
    {Object, {101, 104, 52, 1, 2, 0, 0, 0}},
    {Object, {111, 103, 52, 1, 2, 0, 0, 0}},
};

// The dark mage's hall.
constexpr Placement kArea31Terrain[] = {
    {Room, {99, 115, 99, 103, 54, 11, 13, 14, 100, 100, 195, 0}},
};
// clang-format on

constexpr AreaPlan kPlans[] = {
    {4, kAltarRoom, kArea4Objects},
    {5, kAltarRoom, kArea5Objects},
    {6, kArea6Terrain, kArea6Objects},
    {8, kAltarRoom, kArea8Objects},
    {10, kArea10Terrain, kArea10Objects},
    {11, kArea11Terrain, kArea11Objects},
    {12, kArea12Terrain, kArea12Objects},
    {13, kArea13Terrain, kArea13Objects},
    {14, kAltarRoom, kArea14Objects},
    {15, kArea15Terrain, {}},
    {16, kAltarRoom, kArea16Objects},
    {17, kArea17Terrain, {}},
    {18, kAltarRoom, kArea18Objects},
    {19, kArea19Terrain, {}},
    {20, kAltarRoom, kArea20Objects},
    {21, kArea21Terrain, kArea21Objects},
    {22, kAltarRoom, kArea22Objects},
    {27, kArea27Terrain, {}},
    {28, kArea28Terrain, {}},
    {30, {}, kArea30Objects},
    {31, kArea31Terrain, {}},
    {33, kArea33Terrain, {}},
};

}  // namespace

std::span<const AreaPlan> ClosedAreaPlans() { return kPlans; }

}  // namespace velmora
