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

// The stoneman's cave, reached from the huts north of TARDAN; passages with script 49.
constexpr Placement kArea24Terrain[] = {
    kLavaRock,
    {Fill, {97, 103, 94, 99, 49, 25, 0}},    // the mouth's chamber
    {Fill, {100, 100, 100, 100, 0, 25, 0}},  // the mouth
    {Fill, {104, 116, 96, 97, 49, 25, 0}},   // east
    {Fill, {110, 110, 98, 103, 49, 25, 0}},  // a side passage south to a dead end
    {Fill, {108, 112, 104, 106, 49, 25, 0}},
    {Fill, {115, 116, 84, 95, 49, 25, 0}},   // north
    {Fill, {108, 120, 78, 84, 49, 25, 0}},   // the great hall
    {Fill, {112, 112, 71, 77, 49, 25, 0}},   // a side passage north to the chest's pocket
    {Fill, {110, 114, 68, 70, 49, 25, 0}},
    {Fill, {86, 107, 80, 81, 49, 25, 0}},    // west
    {Fill, {95, 95, 73, 79, 49, 25, 0}},     // a side passage north to a dead end
    {Fill, {93, 97, 70, 72, 49, 25, 0}},
    {Fill, {86, 87, 82, 91, 49, 25, 0}},     // south
    {Fill, {88, 100, 91, 91, 49, 25, 0}},    // east again, to below the stairs
    {Fill, {100, 100, 90, 90, 0, 25, 0}},    // the stairs to the passage
    // Hollows in the passages' walls.
    {Fill, {113, 114, 98, 99, 49, 25, 0}},
    {Fill, {117, 118, 88, 90, 49, 25, 0}},
    {Fill, {100, 103, 82, 83, 49, 25, 0}},
    {Fill, {88, 90, 85, 86, 49, 25, 0}},
    {Fill, {90, 92, 78, 79, 49, 25, 0}},
};
constexpr Placement kArea24Objects[] = {
    {Trigger, {100, 100, 14, 1, 115, 16, 0}},
    {Trigger, {100, 90, 13, 35, 112, 100, 2}},
    {Chest, {112, 68, 56, 65}},
    {Object, {110, 106, 52, 1, 2, 0, 0, 0}},  // a skull in the dead end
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

// The stoneman's den.
constexpr Placement kArea36Terrain[] = {
    kLavaRock,
    {Fill, {99, 109, 95, 105, 49, 25, 0}},
};
constexpr Placement kArea36Objects[] = {
    {WhileClear(28), Boss, {103, 99, 11, 59}},  // the stoneman, the TARDAN STAR
    {Trigger, {100, 100, 14, 35, 101, 100, 3}},
};

// The ogre's cave, reached from the hut at the south end of GLOVA's island; script 41.
constexpr Placement kArea26Terrain[] = {
    kLavaRock,
    {Fill, {97, 103, 94, 99, 41, 25, 0}},    // the mouth's chamber
    {Fill, {100, 100, 100, 100, 0, 25, 0}},  // the mouth
    {Fill, {88, 96, 95, 96, 41, 25, 0}},     // west
    {Fill, {88, 89, 78, 94, 41, 25, 0}},     // north
    {Fill, {86, 94, 72, 77, 41, 25, 0}},     // a hall
    {Fill, {80, 85, 75, 75, 41, 25, 0}},     // a side passage west to the chest's pocket
    {Fill, {75, 79, 73, 77, 41, 25, 0}},
    {Fill, {95, 119, 74, 75, 41, 25, 0}},    // east
    {Fill, {106, 106, 67, 73, 41, 25, 0}},   // a side passage north to a dead end
    {Fill, {103, 109, 63, 66, 41, 25, 0}},
    {Fill, {118, 119, 76, 93, 41, 25, 0}},   // south
    {Fill, {120, 123, 85, 85, 41, 25, 0}},   // a side passage east to a dead end
    {Fill, {124, 127, 83, 87, 41, 25, 0}},
    {Fill, {113, 117, 92, 93, 41, 25, 0}},   // west
    {Fill, {113, 113, 89, 91, 41, 25, 0}},   // north, to below the stairs
    {Fill, {113, 113, 88, 88, 0, 25, 0}},    // the stairs to the den
    // Hollows in the passages' walls.
    {Fill, {90, 91, 85, 87, 41, 25, 0}},
    {Fill, {98, 100, 76, 77, 41, 25, 0}},
    {Fill, {114, 116, 76, 78, 41, 25, 0}},
    {Fill, {120, 121, 78, 79, 41, 25, 0}},
};
constexpr Placement kArea26Objects[] = {
    {Trigger, {100, 100, 14, 1, 40, 91, 0}},
    {Trigger, {113, 88, 13, 34, 101, 100, 1}},
    {Chest, {76, 75, 57, 66}},
    {Object, {108, 63, 52, 1, 2, 0, 0, 0}},  // bones in the dead ends
    {Object, {127, 87, 52, 1, 2, 0, 0, 0}},
};

// The ogre's den.
constexpr Placement kArea34Terrain[] = {
    kLavaRock,
    {Fill, {99, 110, 95, 105, 41, 25, 0}},
};
constexpr Placement kArea34Objects[] = {
    {WhileClear(40), Boss, {103, 99, 3, 174}},  // the ogre, the GLOVA STAR
    {Trigger, {100, 100, 14, 26, 113, 89, 0}},
};

// The fiends' cave, reached from the hut east of the house over SUBARTA; script 53.
constexpr Placement kArea29Terrain[] = {
    kLavaRock,
    {Fill, {100, 105, 98, 102, 53, 25, 0}},  // the mouth's chamber; the mouth is (100, 100)
    {Fill, {104, 105, 88, 97, 53, 25, 0}},   // north
    {Fill, {106, 124, 88, 89, 53, 25, 0}},   // east
    {Fill, {115, 115, 81, 87, 53, 25, 0}},   // a side passage north to the chest's pocket
    {Fill, {112, 118, 78, 80, 53, 25, 0}},
    {Fill, {123, 124, 90, 108, 53, 25, 0}},  // south
    {Fill, {125, 126, 98, 98, 53, 25, 0}},   // a side passage east to a dead end
    {Fill, {127, 131, 95, 101, 53, 25, 0}},
    {Fill, {110, 122, 107, 108, 53, 25, 0}}, // west
    {Fill, {110, 111, 101, 106, 53, 25, 0}}, // north
    {Fill, {112, 113, 100, 101, 53, 25, 0}}, // east, to the stairs
    {Fill, {114, 114, 100, 100, 0, 25, 0}},  // the stairs to the hall
    // Hollows in the passages' walls.
    {Fill, {101, 103, 92, 94, 53, 25, 0}},
    {Fill, {108, 110, 90, 91, 53, 25, 0}},
    {Fill, {119, 121, 90, 92, 53, 25, 0}},
    {Fill, {115, 117, 105, 106, 53, 25, 0}},
};
constexpr Placement kArea29Objects[] = {
    {Trigger, {100, 100, 14, 1, 120, 67, 0}},
    {Trigger, {114, 100, 13, 30, 101, 100, 1}},
    {Chest, {115, 78, 188, 0}},   // flag 0: every saved flag above it is taken
    {Object, {131, 95, 52, 1, 2, 0, 0, 0}},  // bones in the dead end
};

// The fiends' hall: a cave hall round the six fiends of the given list.
constexpr Placement kArea30Terrain[] = {
    kLavaRock,
    {Fill, {99, 110, 93, 104, 53, 25, 0}},
};

// The crystal monster's room below the crystal castle: a closed room of cyan floor with script
// 55; its door cell lies inside, where the stairs back up stand.
constexpr Placement kArea32Terrain[] = {
    {Room, {98, 112, 94, 106, 55, 17, 18, 19, 100, 100, 55, 0}},
    {Fill, {100, 100, 99, 99, 55, 17, 0}},   // the floor above the door cell
};
constexpr Placement kArea32Objects[] = {
    {WhileClear(46), Boss, {104, 99, 5, 202}},  // the crystal monster, the CURINIA STAR
    {Trigger, {100, 100, 14, 28, 88, 31, 0}},
    {Object, {99, 95, 60, 1, 2, 0, 0, 0}},      // ice in the corners
    {Object, {111, 95, 60, 1, 2, 0, 0, 0}},
    {Object, {99, 105, 60, 1, 2, 0, 0, 0}},
    {Object, {111, 105, 60, 1, 2, 0, 0, 0}},
};
// clang-format on

constexpr AreaPlan kPlans[] = {
    {24, kArea24Terrain, kArea24Objects}, {26, kArea26Terrain, kArea26Objects}, {29, kArea29Terrain, kArea29Objects},
    {30, kArea30Terrain, {}},             {32, kArea32Terrain, kArea32Objects}, {34, kArea34Terrain, kArea34Objects},
    {35, kArea35Terrain, kArea35Objects}, {36, kArea36Terrain, kArea36Objects},
};

}  // namespace

std::span<const AreaPlan> CavePlans() { return kPlans; }

}  // namespace velmora
