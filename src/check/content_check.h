// Checks of the world's content against the script table: every script a cell of an area names
// exists, every script the quest needs stands somewhere, every town has its services, every
// chest its own flag, and every cell that an IfFacing step names can be faced.
//
// What the areas are expected to hold (the required scripts, the towns' services, the encounter
// scripts of the closed areas) is data: data/check/places.cpp.
//
// The lists are read row by row, whatever the flags and the roster, so a placement that only
// appears later in the quest is checked as well as one that stands from the start.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "world/area_lists.h"

namespace velmora {

// One script that a row of an area's lists names for a cell (the first cell of a rectangle).
struct PlacedScript {
  int area = 0, column = 0, row = 0;
  int script = 0;
  bool step = false;  // a step script (walking onto the cell), else an action script
};

// The scripts the rows of one list name: action and step scripts of objects, rectangles, flag
// objects, bosses and the boat, the chest's script (and 15 once it is open), 35 for a talker,
// 32 for a trigger and a house's door, the floor and door scripts of fills, rooms, houses,
// castles and islands.
std::vector<PlacedScript> ScriptsOfRows(int area, std::span<const Placement> rows);
// The same for every plan of the areas 0..36.
std::vector<PlacedScript> PlacedScripts();

// A script named by a cell that lies outside 1..217 or has no elements.
std::vector<std::string> MissingScriptFaults(std::span<const PlacedScript> placed);

// The scripts the quest needs as the action script of some cell: the story's people and fights,
// the short talks, the shops, the inn, the library's saving, the selling shop, the beds and the
// chests.
std::span<const int> RequiredScripts();
std::vector<std::string> UnplacedFaults(std::span<const PlacedScript> placed, std::span<const int> required);

// The services each town offers: its inn, library, shops (and the harbour's boatman).
struct TownServices {
  int area = 0;
  const char* name = "";
  std::span<const int> scripts;
};
std::span<const TownServices> TownServiceTable();
std::vector<std::string> TownServiceFaults(std::span<const PlacedScript> placed,
                                           std::span<const TownServices> towns);

// One chest as a list places it.
struct ChestPlace {
  int area = 0, column = 0, row = 0, script = 0, flag = 0;
};
std::vector<ChestPlace> ListedChests();
// A chest whose flag another chest shares, lies outside the flags a quest file keeps (0..67: the
// chest would fill again after opening the quest) or is set by a script's SetFlag;
// a chest whose script does not begin by marking its own flag (it would never show open).
std::vector<std::string> ChestFaults(std::span<const ChestPlace> chests);

// The cells that the IfFacing steps of the script table name: each must block in its area as
// built at the start of a quest (an altar, a person) and have a free side to face it from.
std::vector<std::string> FacedCellFaults();

// The encounter scripts (those that begin with EncounterCheck) of the closed areas: the caves,
// castles and boss rooms carry theirs on their floors and passages, and no other closed area
// (towns, houses, altar rooms, the refuge) carries any.
struct AreaEncounters {
  int area = 0;
  std::span<const int> scripts;
};
std::span<const AreaEncounters> EncounterTable();
std::vector<std::string> EncounterFaults(std::span<const PlacedScript> placed,
                                         std::span<const AreaEncounters> table);

// A row that gives fewer arguments than its operation needs or more than it takes, or an
// argument outside the range of its kind (a cell outside the grid, a script, flag, area, facing
// or text that is none), as the table of painting operations describes them.
std::vector<std::string> RowArgumentFaults(int area, std::span<const Placement> rows);

struct ContentReport {
  size_t placed = 0, required = 0, towns = 0, chests = 0, rows = 0;
  std::vector<std::string> faults;
};
ContentReport CheckContent();

}  // namespace velmora
