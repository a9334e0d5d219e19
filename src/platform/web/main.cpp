// velmora in the browser: the quests from the browser's storage, then the game on the page.
#include <iostream>

#include "platform/web/loop.h"
#include "platform/web/page.h"

int main() {
  velmora::platform::WindowOptions options;
  options.save_dir = "/quests";
  if (velmora_mount_quests(options.save_dir.c_str()) != 0)
    std::cerr << "velmora: the browser keeps no storage for this page: quests cannot be saved\n";
  return velmora::platform::web::RunPage(options);
}
