/*
 * Builds the text pairs that dialog pages can show, in both languages, and measures each one
 * against its box. DialogPages collects them from three sources: script steps read straight from
 * the table, talker rows in the areas' lists, and two notices made from a game state. No script is
 * run, so whatever depends on play is replaced by its widest value or by one page per possibility.
 * DialogPageFaults then takes one page at a time, lays it out with LayOutDialogPage and turns each
 * overflow into a message; an empty result means the page fits.
 */
#include "check/dialog_check.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "dialog/dialog.h"
#include "party/equipment.h"
#include "party/language.h"
#include "party/text_table.h"
#include "script/opcodes.h"
#include "script/script_table.h"
#include "shell/game_state.h"
#include "world/area_lists.h"

namespace velmora {

namespace {

// Text rows the steps join into their messages.
constexpr int kGained = 21, kPiecesOfGold = 22, kActionOf = 228, kReceived = 235;
constexpr int kExperiencePoints = 237, kPiecesOfGoldAward = 239, kFormerPiece = 58;
// The widest amount an award can carry: the gold the party can hold.
constexpr const char* kWidestAmount = "99999999";

// A menu step missing from this list would have its pages measured as if the option row were free.
bool OpensMenu(int16_t e) {
  switch (e) {
    case op::Menu:
    case op::NumberMenu:
    case op::ItemMenu:
    case op::SkillMenu:
    case op::MemberMenu:
    case op::EquipmentMenu:
    case op::SellMenu:
    case op::ShopMenu: return true;
    default: return false;
  }
}

struct Language {
  const char* tag;
  bool english;
  // A row outside the table or without text gives an empty string, so a bad operand yields an
  // empty text instead of a read past the table.
  std::string Row(int t) const {
    if (t < 0 || t >= kTextRows) return "";
    const char* text = english ? kTextTable[t].en : kTextTable[t].pt;
    return text ? text : "";
  }
};
constexpr Language kLanguages[] = {{"pt", false}, {"en", true}};

std::string Here(const std::string& what, const Language& lang) { return what + " (" + lang.tag + ")"; }

// The pages of one script: each text step, with the option row taken when a menu opens between
// the waits around it.
void PagesOfScript(int n, const Language& lang, std::vector<DialogPage>* out) {
  // Elements are read in stored order without following jumps, so texts on every branch are
  // collected, and a window is whatever lies between two Wait steps in that order.
  const std::span<const int16_t> e = ScriptElements(n);
  struct Shown {
    size_t window;
    std::string first, second;
  };
  // Pages are held back until the whole script is read, because a menu may open after the text it
  // shares a window with. In Say, Wait, Say, Menu, Wait the first Say is in window 0 without a
  // menu, the second in window 1 with one.
  std::vector<Shown> shown;
  std::vector<bool> menu_in_window{false};
  for (size_t p = 0; p < e.size();) {
    const int16_t step = e[p];
    // Operands past the end of the script read as 0.
    auto at = [&](size_t k) -> int16_t { return p + k < e.size() ? e[p + k] : int16_t{0}; };
    const size_t w = menu_in_window.size() - 1;
    if (OpensMenu(step)) menu_in_window[w] = true;
    switch (step) {
      case op::Say: shown.push_back({w, lang.Row(at(1)), lang.Row(at(2))}); break;
      case op::SayPrice:
        shown.push_back({w, lang.Row(at(1)) + std::to_string(at(2)) + lang.Row(kPiecesOfGold), ""});
        break;
      case op::SayGained: shown.push_back({w, lang.Row(kGained) + lang.Row(at(1)) + ".", ""}); break;
      case op::GiveGold:
        shown.push_back({w, lang.Row(kGained) + std::to_string(at(1)) + lang.Row(kPiecesOfGold), ""});
        break;
      case op::GoldAward:
        shown.push_back({w, lang.Row(kGained) + kWidestAmount + lang.Row(kPiecesOfGoldAward), ""});
        break;
      case op::ExperienceAward:
        shown.push_back({w, lang.Row(kReceived) + kWidestAmount + lang.Row(kExperiencePoints), ""});
        break;
      case op::SayActor:
        // The step does not tell which member acts, so text rows 1 to 4 each get a page.
        for (int member = 1; member <= 4; ++member)
          shown.push_back({w, lang.Row(kActionOf) + lang.Row(member) + ".", ""});
        break;
      case op::EquipmentMenu:
        // Which piece is replaced depends on play, so every record gets a page; this step has
        // already marked its own window as having a menu.
        for (const EquipmentRecord& piece : kEquipmentTable)
          shown.push_back({w, lang.Row(kFormerPiece), lang.Row(piece[EquipmentRecord::NameText])});
        break;
      default: break;
    }
    if (step == op::Wait) menu_in_window.push_back(false);
    // An element that is no step is passed over singly, and the minimum of 1 keeps the loop moving
    // whatever length comes back.
    const int length = IsOp(step) ? StepLength(&e[p]) : 1;
    p += static_cast<size_t>(std::max(length, 1));
  }
  for (const Shown& s : shown)
    out->push_back({s.first, s.second, menu_in_window[s.window], Here("script " + std::to_string(n), lang)});
}

}  // namespace

std::vector<DialogPage> DialogPages() {
  std::vector<DialogPage> pages;
  auto state = std::make_unique<GameState>();
  for (const Language& lang : kLanguages) {
    for (int n = kFirstScript; n <= kLastScript; ++n) PagesOfScript(n, lang, &pages);
    // The talkers: script 35 shows the two texts of the faced cell.
    for (int area = 0; area <= kLastArea; ++area)
      for (const AreaPlan* plan : AreaPlans(area))
        for (auto rows : {plan->groundwork, plan->terrain, plan->objects})
          for (const Placement& p : rows) {
            // Arguments 0 and 1 of a talker row are its cell, used for the label; 4 and 5 are its
            // text rows.
            if (p.op != Paint::Talker) continue;
            const auto a = p.Args();
            pages.push_back({lang.Row(a[4]), lang.Row(a[5]), false,
                             Here("talker area " + std::to_string(area) + " (" + std::to_string(a[0]) + ", " +
                                      std::to_string(a[1]) + ")",
                                  lang)});
          }
    // The notices of a save or an opening that failed, on the pages of the library's menus.
    state->Texts[5] = lang.Row(5);
    // Both notices are made from the state, so its text 5 must be set to the current language
    // before these calls.
    pages.push_back({QuestNotSavedNotice(*state), "", true, Here("the notice of a failed save", lang)});
    pages.push_back({QuestNotOpenedNotice(*state), "", true, Here("the notice of a refused quest", lang)});
  }
  return pages;
}

std::vector<std::string> DialogPageFaults(const Screen& sc, TextMetrics& metrics, const DialogPage& page) {
  std::vector<std::string> faults;
  const std::string shown = page.where + ": \"" + page.first + "\" / \"" + page.second + "\"";
  auto fault = [&](const std::string& what) { faults.push_back(shown + ": " + what); };
  const Font& font = sc.At(Ids::kTexto + 0).font;
  auto check = [&](const DialogLayout& l, const char* which_page) {
    const std::string on = std::string(" on the ") + which_page + " page";
    for (const std::string& line : l.first_lines)
      if (metrics.Width(font, line) > l.first_width)
        fault("the first text's line \"" + line + "\" is wider than its box (" +
              std::to_string(l.first_width) + " px)" + on);
    for (const std::string& line : l.second_lines) {
      std::string left, right;
      // A line in columns needs at least a space between its halves: 120 px, a 4 px space and 60
      // px count as 184. A line that does not split is measured whole.
      const int width =
          l.second_align == Align::Columns && SplitColumns(line, &left, &right)
              ? metrics.Width(font, left) + metrics.Width(font, " ") + metrics.Width(font, right)
              : metrics.Width(font, line);
      if (width > l.second_width)
        fault("the second text's line \"" + line + "\" is wider than its box (" +
              std::to_string(l.second_width) + " px)" + on);
    }
    // Only the wording is chosen here; the layout was already given the same flag.
    const char* limit = page.option_row ? "the option row" : "the bottom of the box";
    if (l.FirstBottom() > l.bottom)
      fault("the first text reaches row " + std::to_string(static_cast<int>(l.FirstBottom())) + ", below " +
            limit + " (" + std::to_string(static_cast<int>(l.bottom)) + ")" + on);
    if (!l.second_lines.empty()) {
      if (l.SecondBottom() > l.bottom)
        fault("the second text reaches row " + std::to_string(static_cast<int>(l.SecondBottom())) +
              ", below " + limit + " (" + std::to_string(static_cast<int>(l.bottom)) + ")" + on);
      // Touching is allowed: with the first text ending at row 60, a second text starting at 60
      // passes and one at 58 is a fault.
      if (l.second_top < l.FirstBottom())
        fault("the second text begins at row " + std::to_string(static_cast<int>(l.second_top)) +
              ", over the first text's last line (to row " +
              std::to_string(static_cast<int>(l.FirstBottom())) + ")" + on);
    }
  };
  const DialogLayout one = LayOutDialogPage(sc, metrics, page.first, page.second, page.option_row);
  check(one, "first");
  // When the second text has to wait for a page of its own, it is laid out again as a first text
  // with nothing after it, and must fit by the same rules.
  if (one.second_waits) {
    const DialogLayout two = LayOutDialogPage(sc, metrics, page.second, "", page.option_row);
    check(two, "second");
  }
  return faults;
}

}  // namespace velmora
