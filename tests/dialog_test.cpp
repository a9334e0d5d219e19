// The dialog lines: where the second text stands, when a page becomes two, and the check that
// every page of the game fits. The measures here are a fixed-width stand-in for the fonts
// (10 px a character, lines 27 px high every 28 px, as the dialog font's are), so each case
// reads in characters; the render tests measure with the real fonts.
#include "dialog/dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/dialog_check.h"
#include "party/language.h"
#include "script/interpreter.h"
#include "script/opcodes.h"
#include "shell/generico.h"
#include "world/areas.h"

namespace velmora {
namespace {

class FixedWidth : public TextMetrics {
 public:
  int Width(const Font&, const std::string& text) override { return 10 * static_cast<int>(text.size()); }
  int LineHeight(const Font&) override { return 27; }
  int LineSkip(const Font&) override { return 28; }
};

// A text of `lines` full lines of the 467 px box (46 characters each) when wrapped.
std::string Lines(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += std::string(i ? " " : "") + std::string(45, 'A');
  return text;
}

TEST(Dialog, TheSecondTextStandsBelowTheFirstsLastLineOrWaitsForTheNextPage) {
  FixedWidth metrics;
  const Screen sc;  // the game layout: the box at (8, 360), 467 x 113; the option row at 424
  struct Case {
    const char* name;
    std::string first, second;
    bool option_row;
    double second_top;  // Texto(1)'s top
    size_t second_lines;
    bool waits;
  };
  const Case cases[] = {
      {"two short lines keep their places", "HELLO", "THERE", false, 392, 1, false},
      {"a first text of two lines pushes the second down", Lines(2), "THERE", false, 416, 1, false},
      {"a long second text wraps and rises to the first's line pitch", "HELLO", Lines(3), false, 388, 3,
       false},
      {"two and two lines fill the box", Lines(2), Lines(2), false, 416, 2, false},
      {"three and two lines are two pages", Lines(3), Lines(2), false, 392, 0, true},
      {"with a menu open, one and one line fit above the option row", "HELLO", "THERE", true, 392, 1, false},
      {"with a menu open, two lines and one are two pages", Lines(2), "THERE", true, 392, 0, true},
      {"an empty first text leaves the second at its place", "", "THERE", false, 392, 1, false},
      {"an empty second text", Lines(3), "", false, 392, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DialogLayout l = LayOutDialogPage(sc, metrics, c.first, c.second, c.option_row);
    EXPECT_EQ(l.second_top, c.second_top);
    EXPECT_EQ(l.second_lines.size(), c.second_lines);
    EXPECT_EQ(l.second_waits, c.waits);
    if (!c.waits) {
      EXPECT_LE(l.SecondBottom(), c.option_row ? 424 : 473);
      if (!l.second_lines.empty()) {
        EXPECT_GE(l.second_top, l.FirstBottom());
      }
    }
  }
}

TEST(Dialog, AColumnHeaderStandsOverTheOptionsAndTheNotes) {
  FixedWidth metrics;
  const Screen sc;
  const DialogLayout l = LayOutDialogPage(sc, metrics, "WHAT DO YOU WANT TO BUY?", "ITEM      VALUE", true);
  EXPECT_EQ(l.second_align, Align::Columns);
  EXPECT_EQ(l.second_left, sc.At(Ids::kOpcao).left);
  EXPECT_EQ(l.second_left + l.second_width, sc.At(Ids::kSubOpcao).left + sc.At(Ids::kSubOpcao).width);
  EXPECT_EQ(l.second_top, 392);
  EXPECT_FALSE(l.second_waits);
  std::string left, right;
  ASSERT_TRUE(SplitColumns("ITEM      VALUE", &left, &right));
  EXPECT_EQ(left, "ITEM");
  EXPECT_EQ(right, "VALUE");
  EXPECT_FALSE(SplitColumns("ONE TWO", &left, &right));
}

// A started game measured by the stand-in, running a fixture script in a free slot.
struct Talk {
  Talk() : g(MeasuredHost()) {
    g.Inicializar();
    Nomear_Frases(g);
  }
  Host MeasuredHost() {
    Host h;
    h.text_metrics = &metrics;
    return h;
  }
  void Run(std::vector<int16_t> elements) {
    script = std::move(elements);
    s().ScriptData[kSlot] = script.data();
    s().ScriptLength[kSlot] = static_cast<int16_t>(script.size());
    s().AtualDNA = kSlot;
    s().AtualBase = 0;
    for (int i = 0; i < 10 && s().Script(kSlot, s().AtualBase) != Wait; ++i) Ativar_DNAs(g);
  }
  GameState& s() { return g.state(); }
  const Element& Line(int i) { return g.screen().At(Ids::kTexto + i); }
  static constexpr int kSlot = 250;
  static constexpr int kFirst = 100, kSecond = 101;  // rows the fixture writes its texts into
  FixedWidth metrics;
  Generico g;
  std::vector<int16_t> script;
};

TEST(Dialog, APairThatDoesNotFitIsTwoPagesAndTheActionKeyGoesOnToTheSecond) {
  Talk t;
  t.s().Texts[Talk::kFirst] = Lines(3);
  t.s().Texts[Talk::kSecond] = Lines(2);
  t.Run({Say, Talk::kFirst, Talk::kSecond, Wait, End});
  ASSERT_EQ(t.s().AtualBase, 3);
  EXPECT_EQ(t.Line(0).text, Lines(3));
  EXPECT_EQ(t.Line(1).text, "");
  EXPECT_EQ(t.s().DialogHeld, Lines(2));
  AcknowledgeWait(t.g);  // the second page: the script still waits
  EXPECT_EQ(t.s().AtualBase, 3);
  EXPECT_EQ(t.Line(0).text, Lines(2));
  EXPECT_EQ(t.Line(1).text, "");
  EXPECT_EQ(t.s().DialogHeld, "");
  AcknowledgeWait(t.g);
  EXPECT_EQ(t.s().AtualBase, 4);
  EXPECT_EQ(t.Line(0).text, "");

  // A pair that fits is one page: the second text wraps below the first's two lines.
  t.s().Texts[Talk::kFirst] = Lines(2);
  t.Run({Say, Talk::kFirst, Talk::kSecond, Wait, End});
  EXPECT_EQ(t.Line(1).text, Lines(2));
  EXPECT_EQ(t.Line(1).top, 416);
  EXPECT_EQ(t.Line(1).height, 55);
  EXPECT_TRUE(t.Line(1).wrap);
  AcknowledgeWait(t.g);
  EXPECT_EQ(t.s().AtualBase, 4);
  EXPECT_EQ(t.Line(1).top, 392);  // back at its place for the next page
  EXPECT_EQ(t.Line(1).height, 33);
}

TEST(Dialog, AMenuOpenedAfterThePageTakesTheOptionRowFromIt) {
  Talk t;
  t.s().Texts[Talk::kFirst] = Lines(2);
  t.s().Texts[Talk::kSecond] = "THERE";
  t.Run({Say, Talk::kFirst, Talk::kSecond, Menu, 1, 47, 48, Wait, End});
  EXPECT_TRUE(t.g.screen().Seta().visible);
  EXPECT_EQ(t.Line(1).text, "");  // it would stand on the option row
  EXPECT_EQ(t.s().DialogHeld, "THERE");
  t.g.KeyDown(keys::kDown);  // the menu stays open over both pages
  AcknowledgeWait(t.g);
  EXPECT_EQ(t.Line(0).text, "THERE");
  EXPECT_TRUE(t.g.screen().Seta().visible);
  AcknowledgeWait(t.g);
  EXPECT_EQ(t.s().AtualOpcao, 1);
  EXPECT_FALSE(t.g.screen().Seta().visible);
  EXPECT_EQ(t.s().AtualBase, 8);
}

TEST(Dialog, ShowingTheFirstLineKeepsTheSecondText) {
  Talk t;
  ShowDialogTexts(t.g, Lines(3), Lines(2));  // two pages
  ShowFirstDialogText(t.g, "GAINED 5 PIECES OF GOLD.");
  EXPECT_EQ(t.Line(0).text, "GAINED 5 PIECES OF GOLD.");
  EXPECT_EQ(t.Line(1).text, Lines(2));  // now it fits below
  EXPECT_EQ(t.s().DialogHeld, "");
}

TEST(Dialog, WithoutMeasuresEveryTextIsOneLineAtItsPlace) {
  Generico g{Host{}};
  g.Inicializar();
  ShowDialogTexts(g, Lines(3), Lines(3));
  const Element& second = g.screen().Texto(1);
  EXPECT_EQ(second.text, Lines(3));
  EXPECT_EQ(second.top, g.screen().Texto(0).top + 32);
  EXPECT_EQ(second.height, 33);
  EXPECT_FALSE(second.wrap);
  EXPECT_EQ(g.state().DialogHeld, "");
}

TEST(DialogCheck, PagesThatDoNotFitAreFaults) {
  FixedWidth metrics;
  const Screen sc;
  auto faults = [&](std::string first, std::string second, bool option_row) {
    return DialogPageFaults(sc, metrics,
                            DialogPage{std::move(first), std::move(second), option_row, "a page"});
  };
  EXPECT_TRUE(faults(Lines(2), Lines(2), false).empty());
  EXPECT_TRUE(faults(Lines(3), Lines(2), false).empty());         // two pages
  EXPECT_EQ(faults(Lines(5), "", false).size(), 1u);              // below the box
  EXPECT_EQ(faults(Lines(3), "", true).size(), 1u);               // on the option row
  EXPECT_EQ(faults(std::string(50, 'W'), "", false).size(), 1u);  // one word wider than the box
  EXPECT_EQ(faults("HELLO", Lines(5), false).size(), 1u);         // its own page is too short for it
}

TEST(DialogCheck, ThePagesIncludeTheTalkersTheShopsAndTheJoinedMessagesInBothLanguages) {
  const std::vector<DialogPage> pages = DialogPages();
  auto find = [&](const std::string& where) -> const DialogPage* {
    for (const DialogPage& p : pages)
      if (p.where == where) return &p;
    return nullptr;
  };
  const DialogPage* patient = find("talker area 7 (96, 71) (pt)");
  ASSERT_NE(patient, nullptr);
  EXPECT_EQ(patient->first, "SÓ UMA SEMENTE DE FLOR DE FOGO PODE CURAR MINHA DOENÇA.");
  EXPECT_EQ(patient->second, "EU TINHA UMA SEMENTE DE FLOR DE FOGO, MAS A PERDI EM AGRILIA.");
  EXPECT_FALSE(patient->option_row);
  ASSERT_NE(find("talker area 7 (96, 71) (en)"), nullptr);
  const DialogPage* shop = find("script 26 (en)");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->second, "ITEM                       VALUE");
  EXPECT_TRUE(shop->option_row);
  bool inn = false, award = false;
  for (const DialogPage& p : pages) {
    inn |= p.first.find("IT COSTS ONLY ") != std::string::npos;
    award |= p.first == "GAINED 99999999 PIECES OF GOLD.";
  }
  EXPECT_TRUE(inn);
  EXPECT_TRUE(award);
}

}  // namespace
}  // namespace velmora
