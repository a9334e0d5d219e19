// Draws the Screen's elements, in stacking order, onto an SDL_Renderer: pictures at their
// natural size, labels rasterised with SDL2_ttf, the entry box. Textures are cached by
// picture ref and by text and style, and each element remembers what it drew last, so an
// unchanged frame uploads and rasterises nothing.
//
// At a scale factor above 1 (the placement) pictures are drawn that many times larger,
// nearest-neighbour, from the same textures, and text is rasterised at the scaled pixel size
// so it stays sharp.
//
// Composed drawing: where the renderer can draw into a texture, the screen is composed into a
// target texture of the output's size, and a frame is one copy of it. The target is drawn again only
// where the screen changed since it was composed: the places an element covered before and
// covers now, for every element whose look, visibility or place in the stacking order
// changed; there the background is filled and every element that reaches into the place is
// drawn again, clipped to it, in stacking order. Every pixel of the target is therefore what a
// whole redraw would make (the test compares them). The whole target is drawn again when it is
// new (first frame, another output size), when the placement, the background or the picture
// lists change, and after SDL reports that targets lost their content
// (SDL_RENDER_TARGETS_RESET) or that the device lost every texture (SDL_RENDER_DEVICE_RESET:
// the caches are emptied too). Without target textures (SDL_RenderTargetSupported false, or a
// texture of that size refused), and at factors above kMaxMadeScale (whose pictures are
// stretched as they are drawn), every frame is drawn straight onto the output as before.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "driver/presentation.h"
#include "platform/fonts.h"
#include "screen/picture_lists.h"
#include "screen/screen.h"
#include "screen/text_layout.h"

namespace velmora::platform {

struct RenderCounters {
  uint64_t frames = 0;
  uint64_t uploads = 0;            // textures made from pixels (pictures and text)
  uint64_t rasterisations = 0;     // lines of text rendered by SDL2_ttf
  uint64_t full_compositions = 0;  // the whole target drawn again
  uint64_t part_compositions = 0;  // the target drawn again where the screen changed
  uint64_t composed_pixels = 0;    // of the target, drawn again by those compositions
};

// Where the glyphs of a line stand when SDL2_ttf renders the line whole, in pixels of `font`:
// each glyph's pen in the line's surface, and how many rows the surface has above the font's
// ascent (a glyph reaching above it, like an accented capital, moves the whole line down).
// Every glyph rendered alone at its place (its own rows above the ascent taken off, see
// GlyphRise) gives the line's picture.
struct GlyphPlace {
  uint32_t code = 0;
  int x = 0;
};
struct LineLayout {
  int top = 0;
  std::vector<GlyphPlace> glyphs;
};
LineLayout PlaceGlyphs(TTF_Font* font, const std::string& line);
// The rows a glyph rendered alone has above the font's ascent.
int GlyphRise(TTF_Font* font, uint32_t code);
// The rows the accented capitals of the texts reach above the font's ascent. Every line of a
// label stands that much below the label's top, so that lines with and without accents share
// one baseline and no accent is cut.
int FontRise(TTF_Font* font);

// The layout figures of the fonts, as the renderer uses them: what the game measures its
// dialog pages with.
class FontMetrics : public TextMetrics {
 public:
  explicit FontMetrics(Fonts& fonts) : fonts_(fonts) {}
  int Width(const Font& font, const std::string& text) override;
  int LineHeight(const Font& font) override;
  int LineSkip(const Font& font) override;

 private:
  Fonts& fonts_;
};

class Renderer {
 public:
  // `output_format`: the pixel format of what `renderer` draws onto when it has no window (a
  // software renderer of a surface); the target is made in it, so blending there gives the
  // same pixels as on the output. With a window, the window's format.
  Renderer(SDL_Renderer* renderer, Fonts& fonts, uint32_t output_format = SDL_PIXELFORMAT_UNKNOWN);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to the screen's background and draws every visible element in stacking order
  // (composed, see above, where the renderer can).
  void Draw(const Screen& screen, const PictureLists& lists);
  // Off: every frame drawn straight onto the output, as a renderer without target textures
  // draws (what a composed frame is compared with).
  void set_composed(bool on);
  // The last frame was a copy of the composed target.
  bool composing() const { return composing_; }
  // How the game's window pixels map to the output's (default: 1x, unmoved). Text is made
  // again for a new factor; pictures keep their textures.
  void set_placement(const driver::Placement& placement) { placement_ = placement; }
  const driver::Placement& placement() const { return placement_; }
  const RenderCounters& counters() const { return counters_; }
  // Textures currently held by the caches, and the bytes of the text textures among them.
  size_t cached_textures() const { return pictures_.size() + texts_.size(); }
  size_t cached_text_bytes() const { return text_bytes_; }

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    size_t bytes = 0;   // of its pixels
    uint64_t used = 0;  // frame of the last use
    ~Texture();
  };
  using TexturePtr = std::shared_ptr<Texture>;

  // A picture's texture is made at the output's factor (up to kMaxMadeScale; above it, at 1x
  // and stretched as it is drawn), so a frame copies its rows instead of stretching them.
  static constexpr int kMaxMadeScale = 4;
  struct PictureKey {
    PictureRef ref;
    bool masked = false;
    int scale = 1;  // the factor the texture is made at
    bool operator<(const PictureKey& o) const;
    bool operator==(const PictureKey& o) const {
      return ref == o.ref && masked == o.masked && scale == o.scale;
    }
  };
  struct TextKey {
    std::string text;
    Font font;
    Rgb8 color;
    Align align = Align::Left;
    bool wrap = false, autosize = false;
    int width = 0, height = 0;  // the box (0 for autosize), in the game's pixels
    int scale = 1;              // drawn at this factor
    bool opaque = false;        // drawn with its box's background, as one opaque picture
    Rgb8 background;
    bool operator<(const TextKey& o) const;
    bool operator==(const TextKey& o) const;
  };
  // What of an element decides the pixels it draws, as it was when it was last prepared.
  struct Look {
    uint32_t revision = 0;
    ElementKind kind = ElementKind::Picture;
    double left = 0, top = 0;
    int width = 0, height = 0;
    PictureRef picture;
    std::string text;
    Font font;
    Rgb8 color, background;
    bool opaque = false, autosize = false, wrap = false;
    Align align = Align::Left;
    bool Matches(const Element& e) const;
    void Take(const Element& e);
  };
  struct ElementMemo {
    bool has_picture = false;
    PictureKey picture;
    bool has_text = false;
    TextKey text;
    TexturePtr texture;
    // Where it draws on the output: a label's filled box and the element's picture (w = 0:
    // none), as last prepared.
    SDL_Rect box{}, image{};
    bool composed = false;  // visible in the target, as `look`
    Look look;
  };

  TexturePtr PictureTexture(const PictureLists& lists, const PictureKey& key);
  // A texture of `surface`'s pixels, then freed; `blended` draws it with its alpha.
  TexturePtr Upload(SDL_Surface* surface, bool blended, bool nearest);
  TexturePtr TextTexture(const TextKey& key);
  // Bring element id's memo up to what it draws now: its texture and where it stands.
  void PreparePicture(int id, const Element& e, const PictureLists& lists);
  void PrepareLabel(int id, const Element& e);
  void Prepare(int id, const Element& e, const PictureLists& lists);
  // Draws element id as its memo says.
  void DrawPrepared(int id, const Element& e);
  // Every visible element straight onto the current target.
  void DrawAll(const Screen& screen, const PictureLists& lists);
  // The composed path: false when the target cannot be had.
  bool DrawComposed(const Screen& screen, const PictureLists& lists, int out_w, int out_h);
  bool EnsureTarget(int w, int h);
  void Compose(const Screen& screen, const PictureLists& lists, bool whole);
  void AddDirty(const SDL_Rect& r);
  void ForgetTextures();
  void Evict();
  static int WatchEvents(void* self, SDL_Event* event);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  RenderCounters counters_;
  std::vector<ElementMemo> memo_;
  std::map<PictureKey, TexturePtr> pictures_;
  std::map<TextKey, TexturePtr> texts_;
  const PictureLists* lists_ = nullptr;  // the lists the picture cache was made from
  driver::Placement placement_;
  // Pixel formats of the textures made: opaque ones in the window's own format where the
  // renderer takes it (a software renderer then copies them as they are), blended ones in
  // ARGB8888 (its fast blending path).
  uint32_t opaque_format_ = SDL_PIXELFORMAT_ARGB8888;
  uint32_t blended_format_ = SDL_PIXELFORMAT_ARGB8888;
  size_t text_bytes_ = 0;

  // The composed target and what it holds.
  bool composed_ = true;    // composing where the renderer can
  bool composing_ = false;  // the last frame was composed
  SDL_Texture* target_ = nullptr;
  int target_w_ = 0, target_h_ = 0;
  uint32_t output_format_ = SDL_PIXELFORMAT_ARGB8888;
  bool target_refused_ = false;  // SDL refused a target of target_w_ x target_h_
  bool target_valid_ = false;    // holds the screen of drawn_stamp_ at drawn_placement_
  uint64_t drawn_stamp_ = 0;
  driver::Placement drawn_placement_;
  Rgb8 drawn_background_;
  std::vector<int> drawn_order_;
  std::vector<SDL_Rect> dirty_;  // of this composition
  std::atomic<bool> targets_lost_{false}, device_lost_{false};
};

}  // namespace velmora::platform
