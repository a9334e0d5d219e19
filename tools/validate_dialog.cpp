// velmora-tool validate: every dialog page fits its box, measured with the game's fonts.
#include <ostream>

#include "check/dialog_check.h"
#include "dialog/dialog.h"
#include "registry.h"

#ifdef VELMORA_TOOL_HAS_PLATFORM
#include "platform/fonts.h"
#include "platform/renderer.h"
#endif

namespace velmora::tool {
namespace {

// Lays out each dialog page with the game's fonts and counts the faults found. Without the
// platform layer it prints that it was skipped and returns 0, so validate can still succeed in
// such a build.
int CheckDialogPages(std::ostream& out) {
#ifndef VELMORA_TOOL_HAS_PLATFORM
  out << "   skipped: this velmora-tool is built without the platform layer (VELMORA_BUILD_GAME=OFF), whose "
         "fonts"
         " the pages are measured with\n";
  return 0;
#else
  platform::Fonts fonts;
  platform::FontMetrics metrics(fonts);
  const Screen designed;  // the game layout of the dialog lines
  // Tries the dialog line's font before measuring; if it can't be had, that is the single fault
  // reported and no page is checked.
  if (!fonts.Get(designed.At(Ids::kTexto + 0).font)) {
    out << "   fault: " << fonts.error() << "\n";
    return 1;
  }
  const std::vector<DialogPage> pages = DialogPages();
  int faults = 0;
  for (const DialogPage& page : pages) {
    // Listed for information only: a second text that has to wait for its own page adds nothing to
    // faults.
    if (LayOutDialogPage(designed, metrics, page.first, page.second, page.option_row).second_waits)
      out << "   two pages: " << page.where << ": \"" << page.first << "\", then \"" << page.second << "\"\n";
    for (const std::string& f : DialogPageFaults(designed, metrics, page)) {
      out << "   fault: " << f << "\n";
      ++faults;
    }
  }
  out << "   " << pages.size()
      << " pages of the scripts and talkers in both languages: every line inside the dialog box, none over "
         "another,"
         " the option row left free while a menu is open\n";
  return faults;
#endif
}

VELMORA_VALIDATE_CHECK("dialog", CheckDialogPages);

}  // namespace
}  // namespace velmora::tool
