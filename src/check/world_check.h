// Checks of the area lists as a whole: where every step trigger leads.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// One step trigger as an area's lists place it (a trigger row, a house's door, a castle's gate).
struct TriggerPlace {
  int area = 0, column = 0, row = 0;
  int to_area = 0, to_column = 0, to_row = 0, facing = 0;
};

// Every step trigger the lists of the areas 0..36 can place, whatever the flags.
std::vector<TriggerPlace> ListedTriggers();

// Faults, one line each: a trigger that leads into an area without a painting list, or onto a
// cell that is not free ground once that area is built, or that breaks the one-step rule with
// the trigger leading back (its destination lies one step from that trigger in the facing it
// gives).
// `only`, when given, picks the triggers to check.
std::vector<std::string> CheckTriggers(const std::function<bool(const TriggerPlace&)>& only = {});

}  // namespace velmora
