// velmora in the browser: the quests from the browser's storage, then the game on the page.
#include <sys/stat.h>

#include <iostream>

#include "platform/web/loop.h"
#include "platform/web/page.h"

int main() {
  // The browser's file system starts with every permission masked (umask 0777), so a quest
  // file would be written that no one may read again; the mask a desktop session has.
  ::umask(022);
  velmora::platform::WindowOptions options;
  options.save_dir = "/quests";
  if (velmora_mount_quests(options.save_dir.c_str()) != 0)
    std::cerr << "velmora: the browser keeps no storage for this page: quests cannot be saved\n";
  return velmora::platform::web::RunPage(options);
}
