// The play area on screens of every size: the whole scale factor, the logical screen the game
// centres on, the placement of the drawing, and what the software renderer draws at 2x and 3x
// (pictures nearest-neighbour, text rasterised at the scaled size, not enlarged).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/presentation.h"
#include "headless/protocol.h"
#include "screen/png.h"
#include "shell/generico.h"

#ifdef VELMORA_TESTS_HAVE_PLATFORM
#include "dialog/dialog.h"
#include "party/language.h"
#include "party/status_panel.h"
#include "party/text_table.h"
#include "platform/icon.h"
#include "platform/platform.h"
#include "world/area_lists.h"
#include "world/areas.h"
#endif

namespace velmora {
namespace {

using driver::LayoutFor;
using driver::PlaceOn;
using driver::ScreenLayout;

TEST(PresentationScale, TheLargestWholeFactorThatFitsAndTheLogicalScreen) {
  struct Case {
    int w, h, forced;
    ScreenLayout want;
  };
  const Case cases[] = {
      {640, 480, 0, {640, 480, 1, 640, 480}},
      {1024, 768, 0, {1024, 768, 1, 1024, 768}},
      {1365, 768, 0, {1365, 768, 1, 1365, 768}},
      {1280, 960, 0, {1280, 960, 2, 640, 480}},
      {1920, 1080, 0, {1920, 1080, 2, 960, 540}},
      {2560, 1440, 0, {2560, 1440, 3, 853, 480}},
      {3840, 2160, 0, {3840, 2160, 4, 960, 540}},
      {1279, 1080, 0, {1279, 1080, 1, 1279, 1080}},  // one pixel short of 2x across
      {400, 300, 0, {400, 300, 1, 400, 300}},        // smaller than the play area: 1x, cut
      {1920, 1080, 1, {1920, 1080, 1, 1920, 1080}},  // --scale 1
      {1920, 1080, 3, {1920, 1080, 3, 640, 360}},    // --scale 3 on a screen too small for it
      {640, 480, 99, {640, 480, 16, 40, 30}},        // a factor past the limit is the limit
  };
  for (const Case& c : cases)
    EXPECT_EQ(LayoutFor(c.w, c.h, c.forced), c.want) << c.w << "x" << c.h << " " << c.forced;
}

TEST(PresentationScale, ThePlayAreaIsCentredOnThePhysicalScreen) {
  // The play area's corner, (W - 640) / 2 in logical pixels, lands at (W_phys - 640 s) / 2.
  struct Case {
    int w, h, forced, x, y;
  };
  const Case cases[] = {
      {640, 480, 0, 0, 0},      {1024, 768, 0, 192, 144}, {1365, 768, 0, 363, 144}, {1920, 1080, 0, 320, 60},
      {1921, 1081, 0, 321, 61}, {2560, 1440, 0, 320, 0},  {1920, 1080, 3, 0, -180},
  };
  for (const Case& c : cases) {
    const ScreenLayout l = LayoutFor(c.w, c.h, c.forced);
    const driver::Placement p = PlaceOn(l);
    const double play_x = (l.logical_width - 640) / 2.0, play_y = (l.logical_height - 480) / 2.0;
    EXPECT_EQ(p.X(play_x), c.x) << c.w << "x" << c.h;
    EXPECT_EQ(p.Y(play_y), c.y) << c.w << "x" << c.h;
    EXPECT_EQ(p.X(play_x + 640) - p.X(play_x), 640 * l.scale);  // whole factor: no gaps
  }
  // The window mode switched after the start: a game centred on 960 x 540 drawn in a window of
  // 1280 x 960 at 2x fills it, and back on 1920 x 1080 at 2x it is centred again.
  const driver::Placement windowed = PlaceOn(960, 540, 1280, 960, 2);
  EXPECT_EQ(windowed.X(160), 0);
  EXPECT_EQ(windowed.Y(30), 0);
  EXPECT_EQ(windowed.X(800), 1280);
  const driver::Placement full = PlaceOn(640, 480, 1920, 1080, 2);
  EXPECT_EQ(full.X(0), 320);
  EXPECT_EQ(full.Y(0), 60);
}

TEST(PresentationScale, HeadlessScreensAreCentredOnTheirLogicalSize) {
  struct Case {
    int w, h, forced;
    double cell_x, cell_y, portrait_x;
  };
  // Map cell (0, 0) and the first portrait (600, 0) in the game's window pixels.
  const Case cases[] = {
      {1024, 768, 0, 192, 144, 792},
      {1920, 1080, 0, 160, 30, 760},
      {640, 480, 0, 0, 0, 600},
      {1920, 1080, 1, 640, 300, 1240},
  };
  for (const Case& c : cases) {
    headless::Options o;
    o.screen_width = c.w;
    o.screen_height = c.h;
    o.scale = c.forced;
    headless::Session session(o);
    const Screen& sc = session.game().screen();
    EXPECT_DOUBLE_EQ(sc.At(Ids::kImgPC).left, c.cell_x) << c.w;
    EXPECT_DOUBLE_EQ(sc.At(Ids::kImgPC).top, c.cell_y) << c.w;
    EXPECT_DOUBLE_EQ(sc.At(Ids::kPCVisivel).left, c.portrait_x) << c.w;
    EXPECT_EQ(session.layout().physical_width, c.w);
  }
}

#ifdef VELMORA_TESTS_HAVE_PLATFORM

TEST(PresentationIcon, TheStarScalesNearestNeighbourWithTheMaskTransparent) {
  // 4 x 4: dark blue (the mask) around a 2 x 2 centre of white, yellow, red, green. Each
  // pixel takes the source pixel under its centre.
  Picture star;
  star.width = star.height = 4;
  star.pixels = {1, 1, 1, 1, 1, 15, 14, 1, 1, 12, 2, 1, 1, 1, 1, 1};
  struct Case {
    int size, x, y;
    uint8_t r, g, b, a;
  };
  const Case cases[] = {
      {8, 0, 0, 0, 0, 128, 0},       {8, 2, 2, 255, 255, 255, 255}, {8, 3, 3, 255, 255, 255, 255},
      {8, 4, 2, 255, 255, 0, 255},   {8, 2, 5, 255, 0, 0, 255},     {8, 5, 5, 0, 128, 0, 255},
      {8, 6, 6, 0, 0, 128, 0},       {2, 0, 0, 255, 255, 255, 255}, {2, 1, 1, 0, 0, 128, 0},
      {4, 1, 1, 255, 255, 255, 255}, {6, 3, 3, 0, 128, 0, 255},     {6, 1, 1, 255, 255, 255, 255},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> rgba = platform::IconRgba(star, c.size);
    ASSERT_EQ(rgba.size(), static_cast<size_t>(c.size * c.size * 4));
    const size_t i = (static_cast<size_t>(c.y) * c.size + c.x) * 4;
    EXPECT_EQ((std::vector<uint8_t>(rgba.begin() + i, rgba.begin() + i + 4)),
              (std::vector<uint8_t>{c.r, c.g, c.b, c.a}))
        << c.size << " at " << c.x << "," << c.y;
  }
}

struct Rgb3 {
  int r, g, b;
  bool operator==(const Rgb3&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb3& c) { return o << c.r << "," << c.g << "," << c.b; }
constexpr Rgb3 kBlueBox{0, 0, 255}, kNothing{0, 0, 0};

Picture Filled(int w, int h, uint8_t colour) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, colour);
  return p;
}

// A screen drawn by the software renderer at a physical size and its factor.
class ScaledRender : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    if (platform::Fonts::FindFile(FontFace::Arial, true, &error).empty()) GTEST_SKIP() << error;
  }
  void Start(int w, int h, int forced = 0) {
    layout_ = LayoutFor(w, h, forced);
    Host host;
    host.screen_width = layout_.logical_width;
    host.screen_height = layout_.logical_height;
    host.text_metrics = &metrics_;
    game_ = std::make_unique<Generico>(host);
    game_->Inicializar();
    std::string error;
    out_ = platform::Offscreen::Create(w, h, &error);
    ASSERT_NE(out_, nullptr) << error;
    out_->set_placement(PlaceOn(layout_));
  }
  void Frame() {
    std::string error;
    ASSERT_TRUE(out_->Render(game_->screen(), game_->pictures(), &rgba_, &error)) << error;
  }
  Rgb3 At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * out_->width() + x) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
  }
  bool IsBlue(int x, int y) const { return At(x, y) == Rgb3{0, 0, 255}; }
  // The rows and columns of a rectangle that hold anything but its background (the blue of
  // the dialog box, unless told otherwise).
  struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, pixels = 0;
  };
  Ink InkIn(int x0, int y0, int x1, int y1, Rgb3 background = Rgb3{0, 0, 255}) const {
    Ink k;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (!(At(x, y) == background)) {
          k.left = std::min(k.left, x);
          k.right = std::max(k.right, x);
          k.top = std::min(k.top, y);
          k.bottom = std::max(k.bottom, y);
          ++k.pixels;
        }
    return k;
  }
  // The ink of element `id`'s box, as drawn (play-area pixels to the output's).
  Ink InkOf(int id, Rgb3 background) const {
    const Element& e = game_->screen().At(id);
    const driver::Placement p = PlaceOn(layout_);
    return InkIn(p.X(e.left), p.Y(e.top), p.X(e.left + e.width), p.Y(e.top + e.height), background);
  }
  platform::Fonts fonts_;
  platform::FontMetrics metrics_{fonts_};
  ScreenLayout layout_;
  std::unique_ptr<Generico> game_;
  std::unique_ptr<platform::Offscreen> out_;
  std::vector<uint8_t> rgba_;
};

TEST_F(ScaledRender, PicturesAreDrawnWholeAtTheFactorNearestNeighbour) {
  Start(1920, 1080);
  ASSERT_EQ(layout_.scale, 2);
  PictureLists& lists = game_->pictures();
  Picture ground = Filled(32, 32, 2);
  ground.pixels[0] = 15;             // one white pixel in the corner
  ground.pixels[31 * 32 + 31] = 12;  // one red pixel in the other
  lists.list2 = {ground};
  Screen& sc = game_->screen();
  sc.SetPicture(Ids::kImgPC + 0, PictureRef::Of(PicList::L2, 1));
  sc.SetPicture(Ids::kImgPC + 16, PictureRef::Of(PicList::L2, 1));  // column 1, row 1
  Frame();
  // Cell (0, 0): logical (160, 30), physical (320, 60), 64 x 64.
  const Rgb3 white{255, 255, 255}, red{255, 0, 0}, green{0, 128, 0}, black{0, 0, 0};
  EXPECT_EQ(At(319, 60), black);
  EXPECT_EQ(At(320, 59), black);
  for (int y = 60; y < 62; ++y)
    for (int x = 320; x < 322; ++x) EXPECT_EQ(At(x, y), white) << x << "," << y;  // 1 pixel = 2 x 2
  EXPECT_EQ(At(322, 60), green);
  EXPECT_EQ(At(320, 62), green);
  for (int y = 122; y < 124; ++y)
    for (int x = 382; x < 384; ++x) EXPECT_EQ(At(x, y), red) << x << "," << y;
  EXPECT_EQ(At(381, 123), green);
  // The next cell along the diagonal starts exactly 64 pixels on.
  EXPECT_EQ(At(384, 124), white);
  EXPECT_EQ(At(385, 125), white);
  EXPECT_EQ(At(386, 124), green);
  // The dialog box: Texto(0), 467 x 113 at (8 + 78, 360) of the play area, twice as large.
  const int bx = 320 + 2 * 86, by = 60 + 2 * 360;
  EXPECT_TRUE(IsBlue(bx, by));
  EXPECT_TRUE(IsBlue(bx + 2 * 467 - 1, by + 2 * 113 - 1));
  EXPECT_EQ(At(bx - 1, by), black);
  EXPECT_EQ(At(bx + 2 * 467, by), black);
  EXPECT_EQ(At(bx, by + 2 * 113), black);
}

TEST_F(ScaledRender, TextIsRasterisedAtTheScaledSizeNotEnlarged) {
  // The same line at 1x and at 2x: at the same place, twice as tall and wide within the
  // hinting's pixel or two, and with edges finer than a doubled pixel (a bitmap made twice as
  // large would be all 2 x 2 blocks of one colour).
  const std::string line = "VELMORA ARVIUS";
  Start(640, 480);
  game_->screen().SetText(Ids::kTexto + 1, line);
  Frame();
  const Ink one = InkIn(86, 360, 553, 473);
  Start(1280, 960);
  ASSERT_EQ(layout_.scale, 2);
  game_->screen().SetText(Ids::kTexto + 1, line);
  Frame();
  const Ink two = InkIn(2 * 86, 2 * 360, 2 * 553, 2 * 473);
  ASSERT_GT(one.pixels, 100);
  EXPECT_NEAR(two.left, 2 * one.left, 2);
  EXPECT_NEAR(two.right + 1, 2 * (one.right + 1), 2);
  EXPECT_NEAR(two.bottom + 1, 2 * (one.bottom + 1), 3);
  int mixed = 0;
  for (int y = two.top - two.top % 2; y <= two.bottom; y += 2)
    for (int x = two.left - two.left % 2; x <= two.right; x += 2) {
      const Rgb3 c = At(x, y);
      mixed += !(At(x + 1, y) == c && At(x, y + 1) == c && At(x + 1, y + 1) == c);
    }
  EXPECT_GT(mixed, 50);
}

TEST_F(ScaledRender, PanelLabelsKeepTheirOneTimesLayoutAtEveryFactor) {
  // The panel's labels are tight around their captions: a caption laid out anew with a larger
  // font is a few pixels wider or narrower and loses its colon at the edge of its box. At 2x
  // and 3x every caption's ink starts and ends where it does at 1x, times the factor.
  auto captions = [this](int w, int h) {
    Start(w, h);
    Screen& sc = game_->screen();
    sc.SetVisible(Ids::kLogo, false);
    for (const PanelCaption& c : kPanelCaptions) {
      sc.SetText(Ids::kPalavra + c.label, c.en);
      sc.SetVisible(Ids::kPalavra + c.label, true);
    }
    Frame();
    std::vector<Ink> out;
    const driver::Placement p = PlaceOn(layout_);
    const int f = layout_.scale;
    for (const PanelCaption& c : kPanelCaptions) {
      const Element& e = sc.At(Ids::kPalavra + c.label);
      out.push_back(InkIn(p.X(e.left), p.Y(e.top), p.X(e.left) + e.width * f, p.Y(e.top) + e.height * f,
                          Rgb3{0, 0, 0}));
    }
    return out;
  };
  const std::vector<Ink> one = captions(640, 480);
  for (const auto& [w, h, f] : {std::tuple{1280, 960, 2}, std::tuple{1920, 1440, 3}}) {
    const std::vector<Ink> many = captions(w, h);
    ASSERT_EQ(layout_.scale, f);
    for (size_t i = 0; i < one.size(); ++i) {
      const char* name = kPanelCaptions[i].en;
      ASSERT_GT(one[i].pixels, 0) << name;
      EXPECT_NEAR(many[i].left, f * one[i].left, f - 1) << f << "x " << name;
      EXPECT_NEAR(many[i].right + 1, f * (one[i].right + 1), 1) << f << "x " << name;
      EXPECT_NEAR(many[i].top, f * one[i].top, f) << f << "x " << name;
    }
  }
}

// The people whose two texts take more than the first line, at the cells of their areas.
struct TalkerCell {
  int area, column, row;
};
constexpr TalkerCell kLongTalks[] = {{12, 97, 80}, {7, 96, 71},  {15, 97, 31},
                                     {19, 96, 79}, {13, 78, 76}, {23, 104, 76}};

// The two text rows of the talker a plan places at a cell.
std::pair<int, int> TalkerTexts(const TalkerCell& cell) {
  for (const AreaPlan* plan : AreaPlans(cell.area))
    for (const Placement& p : plan->objects)
      if (p.op == Paint::Talker && p.Args()[0] == cell.column && p.Args()[1] == cell.row)
        return {p.Args()[4], p.Args()[5]};
  return {0, 0};
}

TEST_F(ScaledRender, TwoTextTalksStandLineUnderLineInsideTheBoxAtEveryFactor) {
  for (const TalkerCell& cell : kLongTalks)
    for (const bool english : {false, true})
      for (const int f : {1, 2}) {
        const auto [t1, t2] = TalkerTexts(cell);
        ASSERT_NE(t2, 0) << "no talker of two texts at area " << cell.area;
        const std::string first = english ? kTextTable[t1].en : kTextTable[t1].pt;
        const std::string second = english ? kTextTable[t2].en : kTextTable[t2].pt;
        SCOPED_TRACE("area " + std::to_string(cell.area) + (english ? " en " : " pt ") + std::to_string(f) +
                     "x");
        Start(640 * f, 480 * f);
        Screen& sc = game_->screen();
        ShowDialogTexts(*game_, first, second);
        // The ink of each text alone, in its own box and clear of the box's sides (a line cut
        // off at a side touches it), the second wholly below the first.
        auto ink_of = [&](const std::string& a, const std::string& b, int id) {
          sc.SetText(Ids::kTexto + 0, a);
          sc.SetText(Ids::kTexto + 1, b);
          Frame();
          return InkOf(id, kBlueBox);
        };
        const std::string shown = sc.Texto(1).text;
        auto inside = [&](const Ink& k, int id) {
          const Element& e = sc.At(id);
          const driver::Placement p = PlaceOn(layout_);
          EXPECT_GT(k.left, p.X(e.left)) << e.name;
          EXPECT_LT(k.right, p.X(e.left + e.width) - 1) << e.name;
          EXPECT_LT(k.bottom, p.Y(sc.Texto(0).top + sc.Texto(0).height) - 1) << e.name;
        };
        const Ink a = ink_of(first, "", Ids::kTexto + 0), b = ink_of("", shown, Ids::kTexto + 1);
        ASSERT_GT(a.pixels, 0);
        inside(a, Ids::kTexto + 0);
        if (!shown.empty()) {
          ASSERT_GT(b.pixels, 0);
          inside(b, Ids::kTexto + 1);
          EXPECT_GT(b.top, a.bottom);
        } else {  // two pages: the second text comes after the action key, alone
          EXPECT_EQ(game_->state().DialogHeld, second);
          sc.SetText(Ids::kTexto + 0, first);
          AcknowledgeWait(*game_);
          EXPECT_EQ(sc.Texto(0).text, second);
          const Ink next = ink_of(second, "", Ids::kTexto + 0);
          ASSERT_GT(next.pixels, 0);
          inside(next, Ids::kTexto + 0);
        }
      }
}

TEST_F(ScaledRender, PanelCaptionsAreWholeAndShareTheirNumbersBaseline) {
  // The captions beside their numbers (block 0), and the gold line.
  constexpr std::pair<int, int> kPairs[] = {{1, 2}, {3, 4}, {7, 8}, {11, 12}, {15, 16}, {19, 20}, {84, 85}};
  for (const bool english : {false, true})
    for (const int f : {1, 2}) {
      SCOPED_TRACE(std::string(english ? "en " : "pt ") + std::to_string(f) + "x");
      Start(640 * f, 480 * f);
      if (english) Nomear_Frases_English(*game_);
      game_->state().Gold = 14;
      Planilha(*game_);
      Screen& sc = game_->screen();
      sc.SetVisible(Ids::kLogo, false);
      sc.SetVisible(Ids::kTexto + 0, false);  // the opening's box reaches the gold line's first column
      Frame();
      const driver::Placement p = PlaceOn(layout_);
      for (const auto& [caption, number] : kPairs) {
        const Element& c = sc.At(Ids::kPalavra + caption);
        SCOPED_TRACE(c.text);
        // The caption's colon, at the end of its text, is drawn (the rows of its own line: the
        // labels overlap by one).
        const int width = metrics_.Width(c.font, c.text);
        const int colon = metrics_.Width(c.font, c.text.substr(0, c.text.size() - 1));
        ASSERT_EQ(c.text.back(), ':');
        const Ink end =
            InkIn(p.X(c.left + colon), p.Y(c.top), p.X(c.left + width + 2), p.Y(c.top + 16), kNothing);
        ASSERT_GT(end.pixels, 0);
        EXPECT_GE(end.right, p.X(c.left + width) - 2 * f - 1);
        // The colon and the number stand on one baseline.
        const Ink value = InkOf(Ids::kPalavra + number, kNothing);
        ASSERT_GT(value.pixels, 0);
        EXPECT_EQ(end.bottom, value.bottom);
      }
      // The numbers stay where they were designed: right-aligned in their own boxes.
      const Element& evasion = sc.At(Ids::kPalavra + 16);
      EXPECT_EQ(evasion.left, 544);
      EXPECT_EQ(evasion.width, 41);
      EXPECT_LT(InkOf(Ids::kPalavra + 16, kNothing).right, p.X(544 + 41));
    }
}

TEST_F(ScaledRender, TheShopHeaderStandsOverTheOptionAndPriceColumns) {
  for (const int f : {1, 2}) {
    SCOPED_TRACE(std::to_string(f) + "x");
    Start(640 * f, 480 * f);
    Screen& sc = game_->screen();
    for (int id : {Ids::kTexto + 0, Ids::kTexto + 1, Ids::kOpcao, Ids::kSeta})
      sc.MoveBy(id, -78, 0);  // game layout
    GameState& s = game_->state();
    ShowDialogTexts(*game_, s.Texts[42], s.Texts[43]);
    s.MenuTextIds[0] = 50;
    s.MenuTextIds[1] = 8;
    s.MenuNotes[0] = MenuNote{};
    s.MenuNotes[1] = MenuNote::Of(10);
    OpenOptionList(*game_, 1, NoteLabel::SetTextAndShow);
    Escolher(*game_, 0);  // the dagger and its price
    Frame();
    const Ink header = InkOf(Ids::kTexto + 1, kBlueBox);
    const Ink option = InkOf(Ids::kOpcao, kBlueBox);
    const Ink price = InkOf(Ids::kSubOpcao, kBlueBox);
    ASSERT_GT(header.pixels, 0);
    ASSERT_GT(price.pixels, 0);
    EXPECT_NEAR(header.left, option.left, 2 * f);
    EXPECT_NEAR(header.right, price.right, 2 * f);
    EXPECT_LT(header.bottom, price.top);
  }
}

TEST_F(ScaledRender, GlyphsPlacedOneByOneMakeTheLineSdlTtfRenders) {
  // At 1x, the glyphs rendered alone at their places give the picture of the line rendered
  // whole (kerning included), so at a larger factor the same places keep the 1x layout.
  platform::Fonts fonts;
  for (const Font& font : {Font{FontFace::Arial, 9, true}, Font{FontFace::Arial, 18, true},
                           Font{FontFace::TimesNewRoman, 48, false}}) {
    TTF_Font* f = fonts.Get(font);
    ASSERT_NE(f, nullptr) << fonts.error();
    for (const std::string line : {"ATTACK:", "NEXT LEVEL:", "AVATAR WAVE", "PORTUGUÊS", "T. fij /"}) {
      const SDL_Color white{255, 255, 255, 255};
      SDL_Surface* whole = TTF_RenderUTF8_Blended(f, line.c_str(), white);
      ASSERT_NE(whole, nullptr);
      SDL_Surface* w32 = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(whole);
      std::vector<int> alpha(static_cast<size_t>(w32->w) * w32->h, 0);
      const platform::LineLayout layout = platform::PlaceGlyphs(f, line);
      for (const platform::GlyphPlace& g : layout.glyphs) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0;
        TTF_GlyphMetrics32(f, g.code, &minx, &maxx, &miny, &maxy, nullptr);
        SDL_Surface* glyph = TTF_RenderGlyph32_Blended(f, g.code, white);
        if (!glyph) continue;
        SDL_Surface* g32 = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyph);
        const int y0 = layout.top - platform::GlyphRise(f, g.code);
        for (int y = 0; y < g32->h; ++y)
          for (int x = 0; x < g32->w; ++x) {
            const int tx = g.x + std::min(minx, 0) + x, ty = y0 + y;
            if (tx < 0 || tx >= w32->w || ty < 0 || ty >= w32->h) continue;
            const uint32_t px =
                static_cast<const uint32_t*>(g32->pixels)[static_cast<size_t>(y) * g32->pitch / 4 + x];
            int& a = alpha[static_cast<size_t>(ty) * w32->w + tx];
            a = std::max(a, static_cast<int>(px >> 24));
          }
        SDL_FreeSurface(g32);
      }
      int off = 0;
      for (int y = 0; y < w32->h; ++y)
        for (int x = 0; x < w32->w; ++x) {
          const uint32_t px =
              static_cast<const uint32_t*>(w32->pixels)[static_cast<size_t>(y) * w32->pitch / 4 + x];
          // Overlapping glyphs merge by the larger coverage, the whole line by adding: a
          // little apart where two glyphs touch.
          off += std::abs(static_cast<int>(px >> 24) - alpha[static_cast<size_t>(y) * w32->w + x]) > 64;
        }
      EXPECT_EQ(off, 0) << line << " at " << font.points << " pt";
      SDL_FreeSurface(w32);
    }
  }
}

TEST_F(ScaledRender, TheHeadlessScreenshotIsThePhysicalScreen) {
  // A directory of this run's own: test runs side by side never share the pictures.
  std::string made = (std::filesystem::temp_directory_path() / "velmora-presentation-XXXXXX").string();
  ASSERT_NE(mkdtemp(made.data()), nullptr);
  const std::filesystem::path dir = made;
  for (const auto& [w, h, scale] : {std::tuple{1920, 1080, 2}, std::tuple{640, 480, 1}}) {
    headless::Options o;
    o.screen_width = w;
    o.screen_height = h;
    headless::Session session(o, platform::WriteScreenshot);
    session.Handle("until wait 5000");
    const std::string path = (dir / ("shot-" + std::to_string(w) + ".png")).string();
    ASSERT_EQ(session.Handle("screenshot " + path), "{\"ok\":true}");
    int pw = 0, ph = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    ASSERT_TRUE(ReadPng(path, pw, ph, rgba, &error)) << error;
    EXPECT_EQ(pw, w);
    EXPECT_EQ(ph, h);
    // The opening's blue dialog box spans (8 + 78) .. (8 + 78 + 467) of the play area, whose
    // corner stands at ((w - 640 s) / 2, (h - 480 s) / 2).
    const int ox = (w - 640 * scale) / 2, oy = (h - 480 * scale) / 2;
    auto blue = [&](int x, int y) {
      const size_t i = (static_cast<size_t>(y) * pw + x) * 4;
      return rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 255;
    };
    const int y = oy + scale * 470;
    EXPECT_FALSE(blue(ox + scale * 86 - 1, y));
    EXPECT_TRUE(blue(ox + scale * 86, y));
    EXPECT_TRUE(blue(ox + scale * (86 + 467) - 1, y));
    EXPECT_FALSE(blue(ox + scale * (86 + 467), y));
  }
  std::filesystem::remove_all(dir);
}

#endif  // VELMORA_TESTS_HAVE_PLATFORM

}  // namespace
}  // namespace velmora
