// Typing into the entry box (`Escrita`): what a driver does with the text a player types while
// the box is enabled. The key handler still sees every key; these only edit the box's text.
#pragma once

#include <string_view>

#include "screen/screen.h"

namespace velmora::driver {

// Adds `typed` (UTF-8) to the box's text while the box is enabled, whole or not at all: text
// that would make the box hold more than its `max_length` characters is refused.
void TypeIntoEntry(Screen& screen, std::string_view typed);

// Takes the last character (a whole UTF-8 sequence) off the box's text while the box is
// enabled; an empty box stays empty.
void EraseFromEntry(Screen& screen);

}  // namespace velmora::driver
