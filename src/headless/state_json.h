// The game's state as JSON for the automation protocol: every GameState member under its own
// name (World apart), the timer, the tick count, the quit flag and the screen elements.
#pragma once

#include "shell/generico.h"
#include "util/json.h"

namespace velmora::headless {

// The answer body of `state`: the members of one object, written into an open object.
void WriteStateMembers(JsonWriter& json, const Generico& g);
// The answer body of `world`: MaximoX, MaximoY and the 11 layers, rows 0..MaximoY of columns
// 0..MaximoX, written into an open object.
void WriteWorldMembers(JsonWriter& json, const Generico& g);

}  // namespace velmora::headless
