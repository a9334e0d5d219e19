// The composed frame: a renderer that keeps the screen in a target texture and draws it again
// only where an element changed shows, after every change, exactly what a renderer drawing the
// whole screen straight onto its output shows (both read back from SDL's software renderer);
// a change is drawn again where it happened, not everywhere; and after SDL reports that targets
// or the device lost their content, the next frame draws everything again.
#include <gtest/gtest.h>

#ifdef VELMORA_TESTS_HAVE_PLATFORM

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/presentation.h"
#include "party/status_panel.h"
#include "platform/platform.h"
#include "shell/generico.h"
#include "soak_monkey.h"

namespace velmora {
namespace {

constexpr int kMemberTurn = 9;  // the action menu of a member's turn

// The parameter is the output size in pixels. One game feeds two offscreen renderers, composed_
// and direct_, so a difference between their frames can only come from how they draw, not from
// what they were given.
class ComposedFrame : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already set in the environment; "dummy" is only the
    // default, which lets the test run without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    if (platform::Fonts::FindFile(FontFace::Arial, true, &error).empty()) GTEST_SKIP() << error;
    // The events subsystem has to be up because the reset test pushes events through SDL's queue.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    const auto [w, h] = GetParam();
    // The output size decides the layout. The game below is built on the layout's logical size,
    // not on w and h, and PlaceOn later gives both renderers the matching placement.
    layout_ = driver::LayoutFor(w, h);
    // The battle against the twelve foes of group 37 with the panel, on a member's action menu.
    game_ = std::make_unique<Generico>(
        Host{layout_.logical_width, layout_.logical_height, "/nonexistent/velmora-compose-test", 1, {}});
    game_->Inicializar();
    soak::Monkey m(1);
    ASSERT_TRUE(soak::BeginQuest(*game_, false));
    soak::JoinParty(*game_, m);
    soak::ToOpenWorld(*game_, m);
    soak::StartBattle(*game_, soak::kBusiestGroup);
    GameState& s = game_->state();
    // Ticks until the turn is at the member's menu with its script at 0. The limit of 1000 makes a
    // battle that never gets there end the loop instead of hanging the test.
    for (int i = 0; i < 1000 && !(s.AtualDNA == kMemberTurn && s.Script(s.AtualDNA, s.AtualBase) == 0); ++i)
      game_->Tick();
    ASSERT_EQ(s.Combatendo, 1);
    composed_ = platform::Offscreen::Create(w, h, &error);
    direct_ = platform::Offscreen::Create(w, h, &error);
    ASSERT_TRUE(composed_ && direct_) << error;
    // This makes direct_ the reference: it draws the whole screen straight to its output on every
    // frame, while composed_ keeps its default.
    direct_->renderer().set_composed(false);
    for (auto* o : {composed_.get(), direct_.get()}) o->set_placement(driver::PlaceOn(layout_));
  }
  void TearDown() override {
    // The renderers are released before the subsystem they were created under is shut down.
    composed_.reset();
    direct_.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // Both frames of the screen as it is now; the composed one must equal the direct one.
  void ExpectSameFrame(const std::string& what) {
    std::string error;
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // to its next check.
    ASSERT_TRUE(composed_->Render(game_->screen(), game_->pictures(), &seen_, &error)) << error;
    ASSERT_TRUE(direct_->Render(game_->screen(), game_->pictures(), &whole_, &error)) << error;
    // Without these two checks, a composed renderer that had fallen back to direct drawing would
    // match the reference and prove nothing.
    ASSERT_TRUE(composed_->renderer().composing()) << what;
    ASSERT_FALSE(direct_->renderer().composing());
    ASSERT_EQ(seen_.size(), whole_.size());
    // The count is of bytes, four to a pixel. Starting `first` at the size, past every index, lets
    // std::min take the first difference found.
    size_t differ = 0, first = seen_.size();
    for (size_t i = 0; i < seen_.size(); ++i)
      if (seen_[i] != whole_[i]) {
        ++differ;
        first = std::min(first, i);
      }
    // The byte index becomes a position by dividing by 4 and then by the width: at width 640, byte
    // 5140 is pixel 1285, so (5, 2).
    EXPECT_EQ(differ, 0u) << what << ": first at pixel ("
                          << (first / 4) % static_cast<size_t>(direct_->width()) << ", "
                          << (first / 4) / static_cast<size_t>(direct_->width()) << ")";
  }
  // Returns the first id in [from, from + count) that is visible and has something to draw, or -1.
  // An empty element won't do, since hiding or moving it would leave the frame as it was.
  int FirstVisible(int from, int count) const {
    for (int id = from; id < from + count; ++id) {
      const Element& e = game_->screen().At(id);
      if (e.visible && (e.kind != ElementKind::Picture ? !e.text.empty() : !e.picture.Empty())) return id;
    }
    return -1;
  }
  // Widened before multiplying, to compare with the 64-bit pixel counters.
  uint64_t Pixels() const { return static_cast<uint64_t>(direct_->width()) * direct_->height(); }

  driver::ScreenLayout layout_;
  std::unique_ptr<Generico> game_;
  std::unique_ptr<platform::Offscreen> composed_, direct_;
  std::vector<uint8_t> seen_, whole_;
};

TEST_P(ComposedFrame, EveryChangeShowsWhatAWholeRedrawShowsAndIsDrawnOnlyWhereItHappened) {
  // Drawn before any counter is read, so the full first composition isn't charged to the first
  // change.
  ExpectSameFrame("the first frame");
  Screen& sc = game_->screen();
  const int label = FirstVisible(Ids::kPalavra, kPanelLabels);
  const int cell = FirstVisible(Ids::kImgPC + 20, kMapCells - 20);
  // The search starts just after `cell` and stops at the same end of the map: if cell is kImgPC +
  // 20, the count is kMapCells - 21. So `other` is never `cell`.
  const int other = FirstVisible(cell + 1, Ids::kImgPC + kMapCells - cell - 1);
  ASSERT_GE(label, 0);
  ASSERT_GE(cell, 0);
  ASSERT_GE(other, 0);
  struct Change {
    const char* what;
    std::function<void()> make;
    bool small;  // drawn again in a small part of the target
  };
  // The order matters: each change acts on the screen left by the ones before it, as when the cell
  // is hidden and then shown again. The lambdas run in the loop below, not while the list is
  // built.
  const std::vector<Change> changes = {
      {"a panel number changes", [&] { sc.SetText(label, "9999"); }, true},
      {"the gold changes", [&] { sc.SetText(Ids::kPalavra + kGoldLabel, "123456"); }, true},
      {"a cell shows another picture", [&] { sc.SetPicture(cell, PictureRef::Of(PicList::Solid, 12)); },
       true},
      {"a foe's cell flashes off", [&] { sc.SetVisible(cell, false); }, true},
      {"and on again", [&] { sc.SetVisible(cell, true); }, true},
      {"a picture moves over its neighbours", [&] { sc.MoveBy(cell, 13, 7); }, true},
      {"it goes under them",
       [&] {
         sc.Restack({other, cell});
       },
       true},
      {"and to the front", [&] { sc.BringToFront(cell); }, true},
      {"a floating amount appears over a cell",
       [&] {
         // Place, text, visibility and order all change before the next frame, so together they
         // must cost one composition.
         sc.Move(Ids::kEfeito + 0, sc.At(other).left, sc.At(other).top - 17);
         sc.SetText(Ids::kEfeito + 0, "-37");
         sc.SetVisible(Ids::kEfeito + 0, true);
         sc.BringToFront(Ids::kEfeito + 0);
       },
       true},
      {"its amount grows wider", [&] { sc.SetText(Ids::kEfeito + 0, "-12345"); }, true},
      {"the arrow moves", [&] { sc.MoveBy(Ids::kSeta, 0, -32); }, true},
      {"the panel is hidden",
       [&] {
         for (int i = 0; i < kPanelLabels; ++i) sc.SetVisible(Ids::kPalavra + i, false);
         for (int i = 0; i < kPortraits; ++i) sc.SetVisible(Ids::kPCVisivel + i, false);
       },
       false},
      {"and shown again",
       [&] {
         // Shows every label and portrait, whether or not it was visible before the panel was
         // hidden.
         for (int i = 0; i < kPanelLabels; ++i) sc.SetVisible(Ids::kPalavra + i, true);
         for (int i = 0; i < kPortraits; ++i) sc.SetVisible(Ids::kPCVisivel + i, true);
       },
       false},
      {"a dialog page opens",
       [&] {
         sc.SetText(Ids::kTexto + 0, "A LONG PAGE OF TALK THAT WRAPS INSIDE THE DIALOG BOX OVER THE MAP");
         sc.SetVisible(Ids::kTexto + 0, true);
       },
       false},
      {"the page closes", [&] { sc.SetVisible(Ids::kTexto + 0, false); }, false},
      {"the background changes",
       [&] {
         sc.background = Rgb8{40, 80, 120};
       },
       false},
  };
  for (const Change& c : changes) {
    // A copy, so that it keeps the figures from before the change while the renderer goes on
    // counting.
    const platform::RenderCounters before = composed_->counters();
    c.make();
    ExpectSameFrame(c.what);
    const platform::RenderCounters& after = composed_->counters();
    EXPECT_EQ(after.full_compositions + after.part_compositions,
              before.full_compositions + before.part_compositions + 1)
        << c.what;
    if (c.small) {
      EXPECT_EQ(after.full_compositions, before.full_compositions) << c.what;
      // An eighth of the output is the ceiling: 38400 pixels at 640 x 480, 259200 at 1920 x 1080.
      EXPECT_LT(after.composed_pixels - before.composed_pixels, Pixels() / 8) << c.what;
    }
  }
  // An unchanged screen composes nothing and makes nothing.
  const platform::RenderCounters before = composed_->counters();
  ExpectSameFrame("an unchanged screen");
  EXPECT_EQ(composed_->counters().composed_pixels, before.composed_pixels);
  EXPECT_EQ(composed_->counters().uploads, before.uploads);
}

TEST_P(ComposedFrame, AfterTargetsOrTheDeviceAreResetEverythingIsDrawnAgain) {
  ExpectSameFrame("the first frame");
  struct Reset {
    uint32_t type;
    // Compared for equality below, so it works both ways: uploads must rise when true and must not
    // rise when false.
    bool textures_lost;
  };
  for (const Reset r : {Reset{SDL_RENDER_TARGETS_RESET, false}, Reset{SDL_RENDER_DEVICE_RESET, true}}) {
    const platform::RenderCounters before = composed_->counters();
    SDL_Event ev{};
    ev.type = r.type;
    SDL_PushEvent(&ev);
    ExpectSameFrame(r.type == SDL_RENDER_TARGETS_RESET ? "after the targets were reset"
                                                       : "after a device reset");
    const platform::RenderCounters& after = composed_->counters();
    EXPECT_EQ(after.full_compositions, before.full_compositions + 1);
    // Exactly one output's worth, 307200 pixels at 640 x 480: nothing is left out and nothing is
    // composed twice.
    EXPECT_EQ(after.composed_pixels - before.composed_pixels, Pixels());
    // A device reset loses every texture: they are made again.
    EXPECT_EQ(after.uploads > before.uploads, r.textures_lost);
  }
  // Drops any reset event still queued, so that the full composition counted below can come only
  // from the new placement.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // A new placement (the window switched to another factor) is a whole new composition too.
  const platform::RenderCounters before = composed_->counters();
  driver::Placement moved = driver::PlaceOn(layout_);
  moved.origin_x += 3;
  composed_->set_placement(moved);
  // Both renderers must move together, or the frames would differ by the shift of 3 pixels.
  direct_->set_placement(moved);
  ExpectSameFrame("after the placement moved");
  EXPECT_EQ(composed_->counters().full_compositions, before.full_compositions + 1);
}

INSTANTIATE_TEST_SUITE_P(AtTheWindowsFactors, ComposedFrame,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1920, 1080)),
                         [](const auto& info) {
                           // Gives test names such as 640x480; GoogleTest accepts only letters,
                           // digits and underscores here.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace velmora

#endif  // VELMORA_TESTS_HAVE_PLATFORM
