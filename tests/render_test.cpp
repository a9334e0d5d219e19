// Composition of layered pictures and, where the platform library is built, the renderer:
// pixels of a drawn screen and the caches that keep an unchanged frame free.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "screen/compose.h"
#include "shell/generico.h"

#ifdef VELMORA_TESTS_HAVE_PLATFORM
#include "check/dialog_check.h"
#include "party/text_table.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#endif

namespace velmora {
namespace {

Picture Filled(int w, int h, uint8_t colour) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, colour);
  return p;
}

// Dark blue with a 2 x 2 block of `colour` at (x, y).
Picture Sprite(uint8_t colour, int x, int y) {
  Picture p = Filled(32, 32, kMaskColour);
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) p.pixels[static_cast<size_t>(y + dy) * 32 + x + dx] = colour;
  return p;
}

TEST(Compose, OverlayLetsTheMaskColourThrough) {
  const Picture ground = Filled(32, 32, 9);
  const Picture over = Sprite(12, 4, 5);
  const Picture out = Overlay(ground, over);
  ASSERT_EQ(out.width, 32);
  EXPECT_EQ(out.At(0, 0), 9);
  EXPECT_EQ(out.At(4, 5), 12);
  EXPECT_EQ(out.At(5, 6), 12);
  EXPECT_EQ(out.At(6, 6), 9);
  // Another mask colour: the recolouring's use, where colour 2 lets a square of 3 through.
  Picture source = Filled(2, 1, 2);
  source.pixels[1] = 7;
  const Picture recoloured = Overlay(Filled(2, 1, 3), source, 2);
  EXPECT_EQ(recoloured.pixels, (std::vector<uint8_t>{3, 7}));
}

TEST(Compose, OverlayOfPicturesOfTwoSizesCoversBoth) {
  const Picture big = Overlay(Filled(32, 32, 9), Filled(64, 48, 4));
  EXPECT_EQ(big.width, 64);
  EXPECT_EQ(big.height, 48);
  EXPECT_EQ(big.At(63, 47), 4);
  const Picture spill = Overlay(Filled(64, 64, 4), Sprite(15, 0, 0));
  EXPECT_EQ(spill.width, 64);
  EXPECT_EQ(spill.At(0, 0), 15);
  EXPECT_EQ(spill.At(40, 40), 4);
  // Where neither covers, the mask colour.
  const Picture corner = Overlay(Filled(10, 2, 9), Filled(2, 10, 4));
  EXPECT_EQ(corner.At(9, 9), kMaskColour);
}

TEST(Compose, ResolveComposesLayersOnceAndSkipsMissingOnes) {
  ForgetComposedPictures();
  PictureLists lists;
  lists.list2 = {Filled(32, 32, 2), Filled(32, 32, 9)};
  lists.list1[15] = {Sprite(15, 10, 10)};
  lists.list3 = {Sprite(12, 0, 0)};

  const PictureRef ground = PictureRef::Of(PicList::L2, 2);
  EXPECT_EQ(Resolve(lists, ground), &lists.list2[1]);  // one layer: the list's own picture
  EXPECT_EQ(Resolve(lists, PictureRef{}), nullptr);
  EXPECT_EQ(Resolve(lists, PictureRef::Of(PicList::L2, 3)), nullptr);
  EXPECT_EQ(Resolve(lists, PictureRef::Of(PicList::L1, 1, 18)), nullptr);

  const PictureRef cell =
      ground.Over(PictureRef::Of(PicList::L1, 1, 15)).Over(PictureRef::Of(PicList::L3, 1));
  const Picture* p = Resolve(lists, cell);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->At(0, 0), 12);
  EXPECT_EQ(p->At(10, 10), 15);
  EXPECT_EQ(p->At(20, 20), 9);
  EXPECT_EQ(CompositionsMade(), 1u);
  EXPECT_EQ(Resolve(lists, cell), p);
  EXPECT_EQ(CompositionsMade(), 1u);  // memoised

  // A missing sprite leaves the ground; a Solid layer is a square of its colour.
  const Picture* g = Resolve(lists, ground.Over(PictureRef::Of(PicList::L3, 40)));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->pixels, lists.list2[1].pixels);
  const Picture* portrait =
      Resolve(lists, PictureRef::Of(PicList::Solid, 0).Over(PictureRef::Of(PicList::L1, 1, 15)));
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(portrait->width, 32);
  EXPECT_EQ(portrait->At(0, 0), 0);
  EXPECT_EQ(portrait->At(11, 11), 15);

  // A list that grows moves its pictures: the memo notices and composes again.
  lists.list3.resize(200, Filled(32, 32, 4));
  lists.list3[0] = Sprite(13, 0, 0);
  const Picture* again = Resolve(lists, cell);
  EXPECT_EQ(again, p);  // the same address
  EXPECT_EQ(again->At(0, 0), 13);
}

TEST(Compose, ArrowBlankAndIconAreDrawnMasked) {
  EXPECT_TRUE(DrawnMasked(PictureRef::Of(PicList::Arrow, 1)));
  EXPECT_TRUE(DrawnMasked(PictureRef::Of(PicList::Image1, 1)));
  EXPECT_FALSE(DrawnMasked(PictureRef::Of(PicList::L2, 9).Over(PictureRef::Of(PicList::L3, 1))));
  EXPECT_FALSE(DrawnMasked(PictureRef::Of(PicList::L3, 1)));
  EXPECT_FALSE(DrawnMasked(PictureRef::Of(PicList::Logo, 1)));
}

#ifdef VELMORA_TESTS_HAVE_PLATFORM

using platform::Offscreen;

struct Rgb3 {
  int r, g, b;
  bool operator==(const Rgb3&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb3& c) { return o << c.r << "," << c.g << "," << c.b; }

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    if (platform::Fonts::FindFile(FontFace::Arial, true, &error).empty()) GTEST_SKIP() << error;
  }
  void Start(int w, int h) {
    Host host;
    host.screen_width = w;
    host.screen_height = h;
    game_ = std::make_unique<Generico>(host);
    game_->Inicializar();
    std::string error;
    out_ = Offscreen::Create(w, h, &error);
    ASSERT_NE(out_, nullptr) << error;
  }
  void Frame() {
    std::string error;
    ASSERT_TRUE(out_->Render(game_->screen(), game_->pictures(), &rgba_, &error)) << error;
  }
  Rgb3 At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * out_->width() + x) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
  }
  // Pixels in a rectangle that are text on the blue box (anything but pure blue).
  int TextPixels(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += !(At(x, y) == Rgb3{0, 0, 255});
    return n;
  }
  std::unique_ptr<Generico> game_;
  std::unique_ptr<Offscreen> out_;
  std::vector<uint8_t> rgba_;
};

constexpr Rgb3 kBlueBox{0, 0, 255}, kNothing{0, 0, 0};

TEST_F(RenderTest, TheDialogBoxStandsAtItsPlaceAndAnUnchangedFrameCostsNothing) {
  Start(640, 480);
  Frame();
  // Texto(0): 467 x 113 at (8 + 78, 360).
  EXPECT_EQ(At(86, 360), kBlueBox);
  EXPECT_EQ(At(552, 472), kBlueBox);
  EXPECT_EQ(At(85, 400), kNothing);
  EXPECT_EQ(At(553, 400), kNothing);
  EXPECT_EQ(At(300, 359), kNothing);
  EXPECT_EQ(At(300, 473), kNothing);

  game_->screen().SetText(Ids::kTexto + 1, "VELMORA");
  Frame();
  const platform::RenderCounters before = out_->counters();
  Frame();
  EXPECT_EQ(out_->counters().uploads, before.uploads);
  EXPECT_EQ(out_->counters().rasterisations, before.rasterisations);
  EXPECT_EQ(out_->counters().frames, before.frames + 1);

  // A change of text rasterises that label only.
  game_->screen().SetText(Ids::kTexto + 1, "PORTUGUES");
  Frame();
  EXPECT_EQ(out_->counters().rasterisations, before.rasterisations + 1);
  EXPECT_EQ(out_->counters().uploads, before.uploads + 1);
}

TEST_F(RenderTest, TextIsCentredWrappedAndKeptInsideTheBox) {
  Start(640, 480);
  Screen& sc = game_->screen();
  sc.SetText(Ids::kTexto + 0, "VELMORA");
  Frame();
  // One centred line near the top of the box: text both sides of its middle, none at its ends.
  EXPECT_GT(TextPixels(250, 360, 319, 392), 0);
  EXPECT_GT(TextPixels(319, 360, 390, 392), 0);
  EXPECT_EQ(TextPixels(86, 360, 200, 473), 0);
  EXPECT_EQ(TextPixels(440, 360, 553, 473), 0);

  // The longest texts (about 87 characters) wrap into lines that stay inside the 113 px box.
  const std::string long_text =
      "THE EIGHT STARS WERE TAKEN FROM THEIR ALTARS AND THE LAND FELL DARK, BRING THEM ALL BACK NOW";
  sc.SetText(Ids::kTexto + 0, long_text);
  Frame();
  EXPECT_GT(TextPixels(86, 360, 553, 388), 0);
  EXPECT_GT(TextPixels(86, 390, 553, 416), 0);
  EXPECT_GT(TextPixels(86, 418, 553, 445), 0);
  for (int x = 60; x < 86; ++x)
    for (int y = 360; y < 473; ++y) ASSERT_EQ(At(x, y), kNothing) << x << "," << y;
}

TEST_F(RenderTest, CellsShowComposedPicturesWholeAndTheArrowMasked) {
  Start(1365, 768);  // the map starts at x 362.5, drawn at 363
  PictureLists& lists = game_->pictures();
  lists.list2 = {Filled(32, 32, 2)};
  lists.list3 = {Sprite(12, 8, 8)};
  Picture arrow = Filled(32, 32, kMaskColour);
  for (int y = 0; y < 32; ++y)
    for (int x = 16; x < 32; ++x) arrow.pixels[static_cast<size_t>(y) * 32 + x] = 15;
  lists.arrow = arrow;
  Screen& sc = game_->screen();
  sc.SetPicture(Ids::kImgPC + 0, PictureRef::Of(PicList::L2, 1).Over(PictureRef::Of(PicList::L3, 1)));
  sc.SetPicture(Ids::kImgPC + 1, PictureRef::Of(PicList::L3, 1));
  sc.SetVisible(Ids::kSeta, true);
  Frame();
  const int x0 = 363, y0 = 144;
  EXPECT_EQ(At(x0 - 1, y0), kNothing);
  EXPECT_EQ(At(x0, y0), (Rgb3{0, 128, 0}));          // the ground
  EXPECT_EQ(At(x0 + 8, y0 + 8), (Rgb3{255, 0, 0}));  // the sprite over it
  EXPECT_EQ(At(x0 + 32, y0), (Rgb3{0, 0, 128}));     // an object alone keeps its dark blue
  // Seta at (0 + 78, 424) of the play area: its left half lets the box through.
  const int sx = 363 + 78, sy = 144 + 424;
  EXPECT_EQ(At(sx + 10, sy + 5), kBlueBox);
  EXPECT_EQ(At(sx + 20, sy + 5), (Rgb3{255, 255, 255}));
}

TEST_F(RenderTest, EveryTextOfTheTableFitsTheDialogBox) {
  platform::Fonts fonts;
  TTF_Font* font = fonts.Get(Font{FontFace::Arial, 18, true});
  ASSERT_NE(font, nullptr) << fonts.error();
  auto measure = [](void* f, const std::string& s) {
    int w = 0, h = 0;
    if (!s.empty()) TTF_SizeUTF8(static_cast<TTF_Font*>(f), s.c_str(), &w, &h);
    return w;
  };
  const int skip = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
  for (int i = 0; i < kTextRows; ++i)
    for (const char* text : {kTextTable[i].pt, kTextTable[i].en}) {
      if (!text) continue;
      const auto lines = WrapText(text, 467, measure, font);
      const int height = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(font);
      EXPECT_LE(height, 113) << "row " << i << ": " << text;
      for (const auto& line : lines) EXPECT_LE(measure(font, line), 467) << "row " << i << ": " << line;
    }
}

TEST_F(RenderTest, EveryPageOfTheScriptsAndTalkersFitsTheDialogBox) {
  // Rows shown two at a time (a Say step, a talker's two texts, a joined message and a menu's
  // option row): laid out as the dialog lays them out, measured with the font.
  platform::Fonts fonts;
  platform::FontMetrics metrics(fonts);
  ASSERT_NE(fonts.Get(Font{FontFace::Arial, 18, true}), nullptr) << fonts.error();
  const Screen designed;
  const std::vector<DialogPage> pages = DialogPages();
  int talkers_of_two = 0;
  for (const DialogPage& page : pages) {
    talkers_of_two += page.where.rfind("talker", 0) == 0 && !page.second.empty();
    for (const std::string& fault : DialogPageFaults(designed, metrics, page)) ADD_FAILURE() << fault;
  }
  EXPECT_EQ(talkers_of_two, 12);  // the six people who say two texts, in both languages
}

TEST_F(RenderTest, FontsGiveEveryTextTheWidthSdlTtfMeasuresOncePerFontAndText) {
  // Two fonts side by side, every text asked for twice, more texts than the memo keeps: each
  // answer is what SDL2_ttf measures in that font, whether measured, remembered or measured again.
  platform::Fonts fonts;
  TTF_Font* big = fonts.Get(Font{FontFace::Arial, 18, true});
  TTF_Font* small = fonts.Get(Font{FontFace::Arial, 9, false});
  ASSERT_TRUE(big && small) << fonts.error();
  auto direct = [](TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (!s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
  };
  int checked = 0;
  for (int i = 0; i < 5000; ++i) {
    const char* text = kTextTable[i % kTextRows].en;
    const std::string s = (text ? std::string(text) : std::string()) + (i % 3 == 0 ? "" : std::to_string(i));
    for (TTF_Font* f : {big, small, big}) {
      ASSERT_EQ(fonts.Width(f, s), direct(f, s)) << s;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 15000);
  for (TTF_Font* f : {big, small, big}) EXPECT_EQ(fonts.Once(f, platform::FontRise), platform::FontRise(f));
  // The two fonts' rises differ, so a figure remembered for the wrong font would show.
  EXPECT_NE(platform::FontRise(big), platform::FontRise(small));
}

TEST(RenderText, WrapBreaksAtBlanksAndKeepsLongWords) {
  auto measure = [](void*, const std::string& s) { return static_cast<int>(s.size()) * 10; };
  using L = std::vector<std::string>;
  EXPECT_EQ(WrapText("aaa bbb ccc", 75, measure, nullptr), (L{"aaa bbb", "ccc"}));
  EXPECT_EQ(WrapText("abcdefghij kl", 50, measure, nullptr), (L{"abcdefghij", "kl"}));
  EXPECT_EQ(WrapText("a\nb c", 500, measure, nullptr), (L{"a", "b c"}));
  EXPECT_EQ(WrapText("", 50, measure, nullptr), (L{""}));
}

TEST(RenderText, PointSizesAreConvertedAt96Dpi) {
  EXPECT_EQ(platform::PixelSize(18), 24);
  EXPECT_EQ(platform::PixelSize(20.25f), 27);
  EXPECT_EQ(platform::PixelSize(9.75f), 13);
  EXPECT_EQ(platform::PixelSize(48), 64);
}

TEST(PlatformKeys, SdlKeysBecomeTheGamesVirtualKeyCodes) {
  struct Case {
    int scancode, keycode, code;
  };
  const Case cases[] = {
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},         {SDL_SCANCODE_UP, SDLK_UP, 38},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},       {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
      {SDL_SCANCODE_KP_2, SDLK_KP_2, 98},         {SDL_SCANCODE_KP_4, SDLK_KP_4, 100},
      {SDL_SCANCODE_KP_6, SDLK_KP_6, 102},        {SDL_SCANCODE_KP_8, SDLK_KP_8, 104},
      {SDL_SCANCODE_KP_8, SDLK_UP, 104},  // Num Lock off: still the keypad key
      {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 17},       {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 17},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},       {SDL_SCANCODE_A, SDLK_a, 65},
      {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::VirtualKeyCode(c.scancode, c.keycode), c.code) << c.keycode;
}

#endif  // VELMORA_TESTS_HAVE_PLATFORM

}  // namespace
}  // namespace velmora
