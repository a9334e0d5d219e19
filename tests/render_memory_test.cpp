// What the renderer keeps over a long game: its text textures stay within their byte budget
// however many dialog pages go by, and a small opaque label is one opaque picture of its box
// while a large box is filled and only its text is a picture.
#include <gtest/gtest.h>

#ifdef VELMORA_TESTS_HAVE_PLATFORM

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/fonts.h"
#include "platform/renderer.h"
#include "shell/generico.h"

namespace velmora {
namespace {

class RenderMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (platform::Fonts::FindFile(FontFace::Arial, true, &error).empty()) GTEST_SKIP() << error;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    fonts_ = std::make_unique<platform::Fonts>();
    renderer_ = std::make_unique<platform::Renderer>(sdl_, *fonts_);
    game_ = std::make_unique<Generico>(Host{640, 480, "/nonexistent/velmora-render-test", 1, {}});
    game_->Inicializar();
    game_->Tick();
  }
  void TearDown() override {
    renderer_.reset();
    fonts_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  void Frame() { renderer_->Draw(game_->screen(), game_->pictures()); }
  uint32_t PixelAt(int x, int y) const {
    return static_cast<const uint32_t*>(surface_->pixels)[static_cast<size_t>(y) * (surface_->pitch / 4) + x];
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<platform::Fonts> fonts_;
  std::unique_ptr<platform::Renderer> renderer_;
  std::unique_ptr<Generico> game_;
};

TEST_F(RenderMemory, TextTexturesStayWithinTheirBudgetOverThousandsOfPages) {
  Screen& sc = game_->screen();
  sc.SetVisible(Ids::kTexto + 0, true);
  size_t most = 0;
  for (int page = 0; page < 3000; ++page) {
    sc.SetText(Ids::kTexto + 0,
               "PAGE " + std::to_string(page) + " OF A LONG CONVERSATION THAT WRAPS INTO LINES " +
                   "INSIDE THE DIALOG BOX, AS THE LONGEST PAGES DO, " + std::to_string(page * 7));
    Frame();
    most = std::max(most, renderer_->cached_text_bytes());
  }
  EXPECT_LE(most, size_t{9} << 20);
  EXPECT_LT(renderer_->cached_textures(), 1024u);
  // The page in view stays: drawing it again makes nothing.
  const uint64_t uploads = renderer_->counters().uploads;
  Frame();
  EXPECT_EQ(renderer_->counters().uploads, uploads);
}

TEST_F(RenderMemory, SmallOpaqueLabelsAreOnePictureLargeBoxesAreFilled) {
  Screen& sc = game_->screen();
  // A panel-sized label, white on black, and the dialog box, white on blue.
  Element& small = sc.Palavra(0);
  small.text = "GALIAN";
  small.visible = true;
  small.background = Rgb8{0, 0, 0};
  const Element& box = sc.Texto(0);
  ASSERT_TRUE(box.opaque);
  ASSERT_GT(box.width * box.height, 64 * 32);
  sc.SetText(Ids::kTexto + 0, "A");
  sc.SetVisible(Ids::kTexto + 0, true);
  Frame();
  const uint64_t uploads = renderer_->counters().uploads;
  Frame();
  EXPECT_EQ(renderer_->counters().uploads, uploads);
  // The box's far corner, away from its text, shows its background.
  const int x = static_cast<int>(box.left) + box.width - 2, y = static_cast<int>(box.top) + box.height - 2;
  const uint32_t corner = PixelAt(x, y);
  EXPECT_EQ(corner, SDL_MapRGB(surface_->format, box.background.r, box.background.g, box.background.b));
  // The small label's box: its background where there is no ink, and some ink.
  const int sx = static_cast<int>(small.left), sy = static_cast<int>(small.top);
  EXPECT_EQ(PixelAt(sx + small.width - 1, sy + small.height - 1), SDL_MapRGB(surface_->format, 0, 0, 0));
  int ink = 0;
  for (int yy = sy; yy < sy + small.height; ++yy)
    for (int xx = sx; xx < sx + small.width; ++xx)
      ink += PixelAt(xx, yy) != SDL_MapRGB(surface_->format, 0, 0, 0);
  EXPECT_GT(ink, 20);
}

}  // namespace
}  // namespace velmora

#endif  // VELMORA_TESTS_HAVE_PLATFORM
