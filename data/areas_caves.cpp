// The caves and the boss rooms at their ends: the stoneman's cave, passage and den (areas 24,
// 35, 36), the ogre's cave and den (26, 34), the fiends' cave and hall (29, 30) and the crystal
// monster's room (32). Same row form as data/areas.cpp.
//
// A cave is lava rock (ground 24, blocked) cut by passages of lava floor (ground 25) that carry
// the cave's encounter script. The way from the mouth to the far stairs winds, with side
// passages to dead ends, one of them with a chest. Where a trigger leads back in, the cell it
// leads to joins the rest of the cave by another side, so that walking back out never passes
// over the stairs again. Mouths and stairs are drawn (pictures 13 and 14).
#include "world/area_lists.h"

namespace velmora {
namespace {

using enum Paint;

// clang-format off
constexpr Placement kLavaRock = {Fill, {0, MaxX, 0, MaxY, 0, 24, 1}};

// The stoneman's cave, reached from the huts north of TARDAN; passages with script 49. An
// underground lake fills its middle: from the mouth's chamber the shore ways go round it west
// and east (a loop) to the north shore, from which a rocky tongue runs out into the water to
// the stairs down to the passage (100, 90); who comes back up lands on the tongue below them.
// Off the ways: a beach and a flooded grotto in the west, the chest's grotto up in the
// north-east, a dead end with a skull in the south-east.
constexpr Placement kArea24Terrain[] = {
    kLavaRock,
    // the passages and grottoes
    {Fill, {110, 115, 67, 70, 49, 25, 0}},
    {Fill, {112, 113, 71, 78, 49, 25, 0}},
    {Fill, {91, 111, 77, 78, 49, 25, 0}},
    {Fill, {90, 90, 78, 84, 49, 25, 0}},
    {Fill, {91, 91, 79, 84, 49, 25, 0}},
    {Fill, {98, 102, 79, 79, 49, 25, 0}},
    {Fill, {108, 109, 79, 84, 49, 25, 0}},
    {Fill, {99, 101, 80, 91, 49, 25, 0}},
    {Fill, {89, 89, 83, 95, 49, 25, 0}},
    {Fill, {110, 111, 83, 101, 49, 25, 0}},
    {Fill, {88, 88, 84, 95, 49, 25, 0}},
    {Fill, {86, 87, 87, 89, 49, 25, 0}},
    {Fill, {90, 90, 89, 92, 49, 25, 0}},
    {Fill, {91, 91, 90, 91, 49, 25, 0}},
    {Fill, {90, 97, 94, 95, 49, 25, 0}},
    {Fill, {103, 109, 94, 95, 49, 25, 0}},
    {Fill, {98, 102, 95, 99, 49, 25, 0}},
    {Fill, {96, 97, 96, 98, 49, 25, 0}},
    {Fill, {103, 104, 96, 98, 49, 25, 0}},
    {Fill, {100, 100, 100, 100, 49, 25, 0}},
    {Fill, {108, 109, 100, 101, 49, 25, 0}},
    {Fill, {107, 107, 101, 106, 49, 25, 0}},
    {Fill, {108, 108, 102, 107, 49, 25, 0}},
    {Fill, {109, 110, 104, 107, 49, 25, 0}},
    {Fill, {111, 111, 105, 106, 49, 25, 0}},
    // the underground lake and a flooded grotto
    {Fill, {96, 98, 81, 92, 0, 10, 1}},
    {Fill, {102, 104, 81, 92, 0, 10, 1}},
    {Fill, {93, 95, 82, 91, 0, 10, 1}},
    {Fill, {105, 107, 82, 91, 0, 10, 1}},
    {Fill, {92, 92, 83, 90, 0, 10, 1}},
    {Fill, {90, 91, 85, 88, 0, 10, 1}},
    {Fill, {108, 109, 85, 89, 0, 10, 1}},
    {Fill, {83, 86, 86, 86, 0, 10, 1}},
    {Fill, {83, 85, 87, 90, 0, 10, 1}},
    {Fill, {91, 91, 89, 89, 0, 10, 1}},
    {Fill, {86, 86, 90, 90, 0, 10, 1}},
    {Fill, {108, 108, 90, 90, 0, 10, 1}},
    {Fill, {99, 101, 92, 92, 0, 10, 1}},
};
constexpr Placement kArea24Objects[] = {
    {Trigger, {100, 100, 14, 1, 115, 16, 0}},
    {Trigger, {100, 90, 13, 35, 112, 100, 2}},
    {Chest, {112, 68, 56, 65}},
    {Object, {110, 106, 52, 1, 2, 0, 0, 0}},  // a skull in the dead end
    {Object, {97, 96, 58, 1, 2, 0, 0, 0}},    // boulders fallen on the ways
    {Object, {103, 77, 58, 1, 2, 0, 0, 0}},
    {Object, {87, 88, 58, 1, 2, 0, 0, 0}},
};

// The passage between the stoneman's cave and his den.
constexpr Placement kArea35Terrain[] = {
    kLavaRock,
    {Fill, {108, 113, 100, 100, 49, 25, 0}},  // from the stairs to the cave, west
    {Fill, {108, 109, 92, 99, 49, 25, 0}},    // north
    {Fill, {102, 107, 92, 93, 49, 25, 0}},    // west
    {Fill, {105, 105, 86, 91, 49, 25, 0}},    // a side passage north to a grotto
    {Fill, {102, 108, 82, 85, 49, 25, 0}},
    {Fill, {102, 102, 94, 99, 49, 25, 0}},    // south
    {Fill, {101, 102, 100, 100, 49, 25, 0}},  // where the way back from the den comes in
    {Fill, {101, 101, 101, 101, 0, 25, 0}},   // the stairs down to the den
};
constexpr Placement kArea35Objects[] = {
    {Trigger, {113, 100, 14, 24, 100, 91, 0}},
    {Trigger, {101, 101, 13, 36, 101, 100, 1}},
    {Object, {104, 82, 58, 1, 2, 0, 0, 0}},  // boulders in the grotto
    {Object, {107, 84, 58, 1, 2, 0, 0, 0}},
};

// The stoneman's den: a grotto by dark water, strewn with the boulders he is made of.
constexpr Placement kArea36Terrain[] = {
    kLavaRock,
    {Fill, {105, 105, 94, 105, 49, 25, 0}},
    {Fill, {101, 104, 95, 104, 49, 25, 0}},
    {Fill, {106, 108, 95, 95, 49, 25, 0}},
    {Fill, {106, 107, 96, 103, 49, 25, 0}},
    {Fill, {99, 100, 97, 102, 49, 25, 0}},
    {Fill, {108, 108, 97, 103, 49, 25, 0}},
    {Fill, {109, 109, 98, 103, 49, 25, 0}},
    {Fill, {110, 111, 99, 102, 49, 25, 0}},
    {Fill, {100, 100, 103, 103, 49, 25, 0}},
    {Fill, {110, 110, 103, 103, 49, 25, 0}},
    // dark water in the grotto
    {Fill, {110, 112, 94, 98, 0, 10, 1}},
    {Fill, {109, 109, 95, 97, 0, 10, 1}},
    {Fill, {113, 113, 95, 97, 0, 10, 1}},
    {Fill, {108, 108, 96, 96, 0, 10, 1}},
    {Fill, {114, 114, 96, 96, 0, 10, 1}},
    {Fill, {106, 110, 104, 106, 0, 10, 1}},
};
constexpr Placement kArea36Objects[] = {
    {WhileClear(28), Boss, {103, 99, 11, 59}},  // the stoneman, the TARDAN STAR
    {Trigger, {100, 100, 14, 35, 101, 100, 3}},
    {Object, {101, 97, 58, 1, 2, 0, 0, 0}},  // boulders
    {Object, {110, 100, 58, 1, 2, 0, 0, 0}},
    {Object, {104, 104, 58, 1, 2, 0, 0, 0}},
    {Object, {106, 95, 58, 1, 2, 0, 0, 0}},
};

// The ogre's cave, reached from the hut at the south end of GLOVA's island; script 41. A
// twisting way leads up from the mouth into one great cavern where the ogre's brood roams,
// with pillars of rock left standing in it; from the cavern a low passage runs west to the
// chest's pocket, a crack north to a dead end with bones, and a way east and down to the
// stairs to the den (113, 88), past a pocket of bones.
constexpr Placement kArea26Terrain[] = {
    kLavaRock,
    {Fill, {102, 107, 61, 61, 41, 25, 0}},
    {Fill, {102, 102, 62, 78, 41, 25, 0}},
    {Fill, {108, 109, 62, 64, 41, 25, 0}},
    {Fill, {107, 107, 63, 63, 41, 25, 0}},
    {Fill, {110, 110, 63, 63, 41, 25, 0}},
    {Fill, {92, 100, 66, 67, 41, 25, 0}},
    {Fill, {89, 91, 67, 70, 41, 25, 0}},
    {Fill, {101, 101, 67, 83, 41, 25, 0}},
    {Fill, {103, 103, 67, 78, 41, 25, 0}},
    {Fill, {87, 88, 68, 70, 41, 25, 0}},
    {Fill, {92, 92, 68, 84, 41, 25, 0}},
    {Fill, {95, 100, 68, 69, 41, 25, 0}},
    {Fill, {104, 105, 68, 72, 41, 25, 0}},
    {Fill, {86, 86, 69, 81, 41, 25, 0}},
    {Fill, {106, 106, 69, 81, 41, 25, 0}},
    {Fill, {85, 85, 70, 80, 41, 25, 0}},
    {Fill, {93, 98, 70, 75, 41, 25, 0}},
    {Fill, {107, 107, 70, 80, 41, 25, 0}},
    {Fill, {84, 84, 71, 79, 41, 25, 0}},
    {Fill, {87, 87, 71, 80, 41, 25, 0}},
    {Fill, {90, 91, 71, 76, 41, 25, 0}},
    {Fill, {108, 108, 71, 79, 41, 25, 0}},
    {Fill, {99, 100, 72, 84, 41, 25, 0}},
    {Fill, {76, 76, 73, 77, 41, 25, 0}},
    {Fill, {83, 83, 73, 77, 41, 25, 0}},
    {Fill, {88, 89, 73, 80, 41, 25, 0}},
    {Fill, {109, 109, 73, 78, 41, 25, 0}},
    {Fill, {75, 75, 74, 76, 41, 25, 0}},
    {Fill, {77, 77, 74, 76, 41, 25, 0}},
    {Fill, {74, 74, 75, 75, 41, 25, 0}},
    {Fill, {78, 82, 75, 75, 41, 25, 0}},
    {Fill, {104, 105, 75, 82, 41, 25, 0}},
    {Fill, {93, 95, 76, 81, 41, 25, 0}},
    {Fill, {98, 98, 76, 84, 41, 25, 0}},
    {Fill, {110, 118, 77, 78, 41, 25, 0}},
    {Fill, {96, 97, 78, 88, 41, 25, 0}},
    {Fill, {90, 91, 79, 83, 41, 25, 0}},
    {Fill, {117, 118, 79, 90, 41, 25, 0}},
    {Fill, {89, 89, 81, 83, 41, 25, 0}},
    {Fill, {102, 103, 81, 83, 41, 25, 0}},
    {Fill, {93, 93, 82, 84, 41, 25, 0}},
    {Fill, {94, 95, 84, 84, 41, 25, 0}},
    {Fill, {119, 125, 84, 84, 41, 25, 0}},
    {Fill, {125, 125, 85, 87, 41, 25, 0}},
    {Fill, {126, 128, 86, 88, 41, 25, 0}},
    {Fill, {94, 95, 87, 88, 41, 25, 0}},
    {Fill, {112, 116, 87, 90, 41, 25, 0}},
    {Fill, {129, 129, 87, 87, 41, 25, 0}},
    {Fill, {93, 93, 88, 92, 41, 25, 0}},
    {Fill, {94, 94, 89, 92, 41, 25, 0}},
    {Fill, {95, 98, 91, 92, 41, 25, 0}},
    {Fill, {97, 98, 93, 98, 41, 25, 0}},
    {Fill, {99, 102, 95, 99, 41, 25, 0}},
    {Fill, {103, 103, 96, 98, 41, 25, 0}},
    {Fill, {98, 98, 99, 99, 41, 25, 0}},
    {Fill, {100, 100, 100, 100, 41, 25, 0}},
};
constexpr Placement kArea26Objects[] = {
    {Trigger, {100, 100, 14, 1, 40, 91, 0}},
    {Trigger, {113, 88, 13, 34, 101, 100, 1}},
    {Chest, {76, 75, 57, 66}},
    {Object, {110, 63, 52, 1, 2, 0, 0, 0}},  // bones in the dead ends
    {Object, {127, 87, 52, 1, 2, 0, 0, 0}},
    {Object, {91, 73, 52, 1, 2, 0, 0, 0}},   // the brood's leavings in the cavern
    {Object, {100, 82, 52, 1, 2, 0, 0, 0}},
    {Object, {88, 69, 58, 1, 2, 0, 0, 0}},
};

// The ogre's den: a round lair opening into hollows, bones and boulders about.
constexpr Placement kArea34Terrain[] = {
    kLavaRock,
    {Fill, {99, 99, 94, 103, 41, 25, 0}},
    {Fill, {97, 98, 95, 97, 41, 25, 0}},
    {Fill, {100, 106, 95, 102, 41, 25, 0}},
    {Fill, {107, 108, 96, 102, 41, 25, 0}},
    {Fill, {109, 109, 97, 105, 41, 25, 0}},
    {Fill, {98, 98, 98, 102, 41, 25, 0}},
    {Fill, {110, 110, 98, 106, 41, 25, 0}},
    {Fill, {100, 105, 103, 104, 41, 25, 0}},
    {Fill, {108, 108, 103, 105, 41, 25, 0}},
    {Fill, {111, 112, 103, 105, 41, 25, 0}},
    {Fill, {102, 106, 105, 105, 41, 25, 0}},
};
constexpr Placement kArea34Objects[] = {
    {WhileClear(40), Boss, {103, 99, 3, 174}},  // the ogre, the GLOVA STAR
    {Trigger, {100, 100, 14, 26, 113, 89, 0}},
    {Object, {98, 96, 52, 1, 2, 0, 0, 0}},   // bones of the ogre's meals
    {Object, {111, 104, 52, 1, 2, 0, 0, 0}},
    {Object, {101, 103, 52, 1, 2, 0, 0, 0}},
    {Object, {107, 97, 58, 1, 2, 0, 0, 0}},  // boulders
    {Object, {104, 95, 58, 1, 2, 0, 0, 0}},
};

// The fiends' cave, reached from the hut east of the house over SUBARTA; script 53. Raw rock
// at the mouth, then the fiends' own work: a natural way climbs to a long gallery cut square in
// the rock and faced with dressed blue stone, with two rows of pillars; north of it the carved
// shrine of the chest, east a raw dead end with bones. Two ways go down from the gallery, one
// from each end, into the carved antechamber of the stairs to the hall (114, 100).
constexpr Placement kArea29Terrain[] = {
    kLavaRock,
    {Fill, {112, 119, 76, 76, 53, 25, 0}},
    {Fill, {112, 112, 77, 80, 53, 25, 0}},
    {Fill, {114, 117, 77, 80, 53, 25, 0}},
    {Fill, {119, 119, 77, 80, 53, 25, 0}},
    {Fill, {113, 113, 78, 80, 53, 25, 0}},
    {Fill, {118, 118, 78, 80, 53, 25, 0}},
    {Fill, {115, 116, 81, 90, 53, 25, 0}},
    {Fill, {106, 114, 85, 85, 53, 25, 0}},
    {Fill, {117, 126, 85, 85, 53, 25, 0}},
    {Fill, {106, 108, 86, 90, 53, 25, 0}},
    {Fill, {110, 112, 86, 90, 53, 25, 0}},
    {Fill, {114, 114, 86, 90, 53, 25, 0}},
    {Fill, {118, 120, 86, 90, 53, 25, 0}},
    {Fill, {122, 126, 86, 90, 53, 25, 0}},
    {Fill, {100, 105, 87, 88, 53, 25, 0}},
    {Fill, {109, 109, 87, 88, 53, 25, 0}},
    {Fill, {113, 113, 87, 88, 53, 25, 0}},
    {Fill, {117, 117, 87, 88, 53, 25, 0}},
    {Fill, {121, 121, 87, 88, 53, 25, 0}},
    {Fill, {127, 130, 87, 88, 53, 25, 0}},
    {Fill, {99, 99, 88, 93, 53, 25, 0}},
    {Fill, {100, 100, 89, 93, 53, 25, 0}},
    {Fill, {129, 130, 89, 97, 53, 25, 0}},
    {Fill, {109, 109, 90, 90, 53, 25, 0}},
    {Fill, {113, 113, 90, 90, 53, 25, 0}},
    {Fill, {117, 117, 90, 90, 53, 25, 0}},
    {Fill, {121, 121, 90, 90, 53, 25, 0}},
    {Fill, {107, 108, 91, 94, 53, 25, 0}},
    {Fill, {123, 124, 91, 94, 53, 25, 0}},
    {Fill, {101, 103, 92, 93, 53, 25, 0}},
    {Fill, {109, 111, 93, 94, 53, 25, 0}},
    {Fill, {121, 122, 93, 94, 53, 25, 0}},
    {Fill, {102, 103, 94, 103, 53, 25, 0}},
    {Fill, {120, 120, 94, 100, 53, 25, 0}},
    {Fill, {131, 131, 94, 98, 53, 25, 0}},
    {Fill, {110, 111, 95, 98, 53, 25, 0}},
    {Fill, {121, 121, 95, 100, 53, 25, 0}},
    {Fill, {132, 133, 95, 97, 53, 25, 0}},
    {Fill, {109, 109, 97, 103, 53, 25, 0}},
    {Fill, {112, 118, 97, 98, 53, 25, 0}},
    {Fill, {101, 101, 98, 102, 53, 25, 0}},
    {Fill, {104, 104, 98, 102, 53, 25, 0}},
    {Fill, {100, 100, 99, 101, 53, 25, 0}},
    {Fill, {105, 105, 99, 101, 53, 25, 0}},
    {Fill, {110, 110, 99, 103, 53, 25, 0}},
    {Fill, {112, 115, 99, 103, 53, 25, 0}},
    {Fill, {117, 119, 99, 100, 53, 25, 0}},
    {Fill, {111, 111, 100, 100, 53, 25, 0}},
    {Fill, {116, 116, 100, 100, 53, 25, 0}},
    {Fill, {117, 118, 101, 103, 53, 25, 0}},
    {Fill, {111, 111, 102, 103, 53, 25, 0}},
    {Fill, {116, 116, 102, 103, 53, 25, 0}},
    // dressed stone facing the carved halls
    {Fill, {111, 120, 75, 75, 0, 13, 1}},
    {Fill, {111, 114, 81, 81, 0, 13, 1}},
    {Fill, {117, 120, 81, 81, 0, 13, 1}},
    {Fill, {105, 114, 84, 84, 0, 13, 1}},
    {Fill, {117, 127, 84, 84, 0, 13, 1}},
    {Fill, {105, 106, 91, 91, 0, 13, 1}},
    {Fill, {109, 122, 91, 91, 0, 13, 1}},
    {Fill, {125, 127, 91, 91, 0, 13, 1}},
    {Fill, {108, 109, 96, 96, 0, 13, 1}},
    {Fill, {112, 119, 96, 96, 0, 13, 1}},
    {Fill, {108, 119, 104, 104, 0, 13, 1}},
    // their side walls and pillars
    {Fill, {111, 111, 76, 80, 0, 14, 1}},
    {Fill, {120, 120, 76, 80, 0, 14, 1}},
    {Fill, {113, 113, 77, 77, 0, 14, 1}},
    {Fill, {118, 118, 77, 77, 0, 14, 1}},
    {Fill, {105, 105, 85, 86, 0, 14, 1}},
    {Fill, {127, 127, 85, 86, 0, 14, 1}},
    {Fill, {109, 109, 86, 86, 0, 14, 1}},
    {Fill, {113, 113, 86, 86, 0, 14, 1}},
    {Fill, {117, 117, 86, 86, 0, 14, 1}},
    {Fill, {121, 121, 86, 86, 0, 14, 1}},
    {Fill, {105, 105, 89, 90, 0, 14, 1}},
    {Fill, {109, 109, 89, 89, 0, 14, 1}},
    {Fill, {113, 113, 89, 89, 0, 14, 1}},
    {Fill, {117, 117, 89, 89, 0, 14, 1}},
    {Fill, {121, 121, 89, 89, 0, 14, 1}},
    {Fill, {127, 127, 89, 90, 0, 14, 1}},
    {Fill, {108, 108, 97, 103, 0, 14, 1}},
    {Fill, {119, 119, 97, 98, 0, 14, 1}},
    {Fill, {111, 111, 99, 99, 0, 14, 1}},
    {Fill, {116, 116, 99, 99, 0, 14, 1}},
    {Fill, {111, 111, 101, 101, 0, 14, 1}},
    {Fill, {116, 116, 101, 101, 0, 14, 1}},
    {Fill, {119, 119, 101, 103, 0, 14, 1}},
};
constexpr Placement kArea29Objects[] = {
    {Trigger, {100, 100, 14, 1, 120, 67, 0}},
    {Trigger, {114, 100, 13, 30, 101, 100, 1}},
    {Chest, {115, 78, 188, 0}},   // flag 0: every saved flag above it is taken
    {Object, {131, 95, 52, 1, 2, 0, 0, 0}},  // bones in the dead end
};

// The fiends' hall: a hall cut square like the gallery of their cave and faced with the same
// dressed stone, pillars along its walls, round the six fiends of the given list; the stairs
// back up stand in an alcove of its west wall.
constexpr Placement kArea30Terrain[] = {
    kLavaRock,
    {Fill, {101, 111, 92, 92, 53, 25, 0}},
    {Fill, {101, 101, 93, 105, 53, 25, 0}},
    {Fill, {103, 109, 93, 105, 53, 25, 0}},
    {Fill, {111, 111, 93, 105, 53, 25, 0}},
    {Fill, {102, 102, 94, 103, 53, 25, 0}},
    {Fill, {110, 110, 94, 95, 53, 25, 0}},
    {Fill, {110, 110, 97, 100, 53, 25, 0}},
    {Fill, {100, 100, 100, 100, 53, 25, 0}},
    {Fill, {110, 110, 102, 103, 53, 25, 0}},
    {Fill, {102, 102, 105, 105, 53, 25, 0}},
    {Fill, {110, 110, 105, 105, 53, 25, 0}},
    // the hall faced with dressed stone
    {Fill, {100, 112, 91, 91, 0, 13, 1}},
    {Fill, {99, 99, 99, 99, 0, 13, 1}},
    {Fill, {99, 99, 101, 101, 0, 13, 1}},
    {Fill, {100, 112, 106, 106, 0, 13, 1}},
    // its side walls and pillars
    {Fill, {100, 100, 92, 99, 0, 14, 1}},
    {Fill, {112, 112, 92, 105, 0, 14, 1}},
    {Fill, {102, 102, 93, 93, 0, 14, 1}},
    {Fill, {110, 110, 93, 93, 0, 14, 1}},
    {Fill, {110, 110, 96, 96, 0, 14, 1}},
    {Fill, {99, 99, 100, 100, 0, 14, 1}},
    {Fill, {100, 100, 101, 105, 0, 14, 1}},
    {Fill, {110, 110, 101, 101, 0, 14, 1}},
    {Fill, {102, 102, 104, 104, 0, 14, 1}},
    {Fill, {110, 110, 104, 104, 0, 14, 1}},
};

// The crystal monster's room below the crystal castle: a closed room of cyan floor with script
// 55; its door cell lies inside, where the stairs back up stand.
constexpr Placement kArea32Terrain[] = {
    {Room, {98, 112, 94, 106, 55, 17, 18, 19, 100, 100, 55, 0}},
    {Fill, {100, 100, 99, 99, 55, 17, 0}},   // the floor above the door cell
    {Fill, {99, 99, 97, 97, 0, 19, 1}},      // crystal pillars along the walls
    {Fill, {99, 99, 103, 103, 0, 19, 1}},
    {Fill, {111, 111, 97, 97, 0, 19, 1}},
    {Fill, {111, 111, 103, 103, 0, 19, 1}},
    {Fill, {104, 105, 95, 95, 0, 19, 1}},
    {Fill, {104, 105, 105, 105, 0, 19, 1}},
};
constexpr Placement kArea32Objects[] = {
    {WhileClear(46), Boss, {104, 99, 5, 202}},  // the crystal monster, the CURINIA STAR
    {Trigger, {100, 100, 14, 28, 88, 31, 0}},
    {Object, {99, 95, 60, 1, 2, 0, 0, 0}},      // ice in the corners
    {Object, {111, 95, 60, 1, 2, 0, 0, 0}},
    {Object, {99, 105, 60, 1, 2, 0, 0, 0}},
    {Object, {111, 105, 60, 1, 2, 0, 0, 0}},
    {Object, {102, 96, 60, 1, 2, 0, 0, 0}},     // and in a ring round the monster
    {Object, {107, 96, 60, 1, 2, 0, 0, 0}},
    {Object, {102, 103, 60, 1, 2, 0, 0, 0}},
    {Object, {107, 103, 60, 1, 2, 0, 0, 0}},
    {Object, {109, 99, 60, 1, 2, 0, 0, 0}},
    {Object, {109, 100, 60, 1, 2, 0, 0, 0}},
};
// clang-format on

constexpr AreaPlan kPlans[] = {
    {24, kArea24Terrain, kArea24Objects}, {26, kArea26Terrain, kArea26Objects},
    {29, kArea29Terrain, kArea29Objects}, {30, kArea30Terrain, {}},
    {32, kArea32Terrain, kArea32Objects}, {34, kArea34Terrain, kArea34Objects},
    {35, kArea35Terrain, kArea35Objects}, {36, kArea36Terrain, kArea36Objects},
};

}  // namespace

std::span<const AreaPlan> CavePlans() { return kPlans; }

}  // namespace velmora
