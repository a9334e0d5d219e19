// The playthrough reads the protocol's answers with the project's JSON reader.
#pragma once

#include "util/json_reader.h"

namespace velmora::playthrough {

using Json = JsonValue;

}  // namespace velmora::playthrough
