// What the content check expects of the areas (check/content_check.h): the scripts the quest
// needs placed as some cell's action script, the services of every town, and the encounter
// scripts each cave, castle and boss room carries on its floors and passages.
#include "check/content_check.h"

namespace velmora {
namespace {

// The scripts the quest needs placed as some cell's action script.
constexpr int kRequired[] = {
    // The story's people, fights, quest items and rewards.
    3,
    25,
    52,
    59,
    61,
    71,
    74,
    78,
    80,
    84,
    86,
    90,
    91,
    96,
    103,
    110,
    118,
    138,
    141,
    142,
    150,
    154,
    157,
    158,
    161,
    174,
    181,
    191,
    196,
    202,
    204,
    212,
    // The short talks.
    62,
    102,
    160,
    164,
    197,
    // Shops, the inn, the library's saving, the selling shop, the beds.
    26,
    28,
    94,
    95,
    113,
    114,
    115,
    116,
    184,
    6,
    18,
    27,
    17,
    44,
    // The chests.
    16,
    56,
    57,
    58,
    60,
    65,
    66,
    67,
    68,
    183,
    188,
    213,
};

// What each town offers.
constexpr int kVillage[] = {6, 18, 26, 27, 28};
constexpr int kAgrilia[] = {6, 18, 27, 28, 94, 52};
constexpr int kCurinia[] = {6, 18, 27, 28, 95, 71};
constexpr int kHarbour[] = {6, 28, 102, 103};
constexpr int kGlova[] = {6, 18, 27, 28, 113, 110, 181};
constexpr int kArbun[] = {6, 18, 28, 114, 118};
constexpr int kBrudan[] = {157, 158, 160};
constexpr int kTardan[] = {6, 18, 27, 28, 115, 150};
constexpr int kSubarta[] = {6, 18, 28, 116, 184, 141, 142, 212};
constexpr TownServices kTowns[] = {
    {0, "ELDEN'S VILLAGE", kVillage}, {3, "AGRILIA", kAgrilia}, {7, "CURINIA", kCurinia},
    {12, "the harbour", kHarbour},    {13, "GLOVA", kGlova},    {15, "ARBUN", kArbun},
    {17, "BRUDAN", kBrudan},          {19, "TARDAN", kTardan},  {23, "SUBARTA", kSubarta},
};

// The encounter scripts of the closed areas' floors and passages.
constexpr int kCave6[] = {36, 38};
constexpr int kLava[] = {38};
constexpr int kStoneman[] = {49};
constexpr int kOgre[] = {41};
constexpr int kDark[] = {54};
constexpr int kCrystal[] = {55};
constexpr int kFiends[] = {53};
constexpr AreaEncounters kEncounters[] = {
    {6, kCave6}, {10, kLava}, {11, kLava}, {24, kStoneman}, {35, kStoneman}, {36, kStoneman}, {26, kOgre},
    {34, kOgre}, {27, kDark}, {31, kDark}, {28, kCrystal},  {32, kCrystal},  {29, kFiends},   {30, kFiends},
};

}  // namespace

std::span<const int> RequiredScripts() { return kRequired; }
std::span<const TownServices> TownServiceTable() { return kTowns; }
std::span<const AreaEncounters> EncounterTable() { return kEncounters; }

}  // namespace velmora
