// Operations whose subsystem is not built yet. Each engineer who builds one deletes its line
// here; when this file is empty it goes. Nothing here is part of the finished game.
#include "shell/generico.h"
#include "shell/operations.h"

namespace velmora {


}  // namespace velmora
