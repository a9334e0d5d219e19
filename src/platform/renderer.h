// Draws the Screen's elements, in stacking order, onto an SDL_Renderer: pictures at their
// natural size, labels rasterised with SDL2_ttf, the entry box. Textures are cached by
// picture ref and by text and style, and each element remembers what it drew last, so an
// unchanged frame uploads and rasterises nothing.
//
// At a scale factor above 1 (the placement) pictures are drawn that many times larger,
// nearest-neighbour, from the same textures, and text is rasterised at the scaled pixel size
// so it stays sharp.
#pragma once

#include <SDL.h>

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
  uint64_t uploads = 0;         // textures made from pixels (pictures and text)
  uint64_t rasterisations = 0;  // lines of text rendered by SDL2_ttf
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
  Renderer(SDL_Renderer* renderer, Fonts& fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to the screen's background and draws every visible element in stacking order.
  void Draw(const Screen& screen, const PictureLists& lists);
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
  struct ElementMemo {
    bool has_picture = false;
    PictureKey picture;
    bool has_text = false;
    TextKey text;
    TexturePtr texture;
  };

  TexturePtr PictureTexture(const PictureLists& lists, const PictureKey& key);
  // A texture of `surface`'s pixels, then freed; `blended` draws it with its alpha.
  TexturePtr Upload(SDL_Surface* surface, bool blended, bool nearest);
  TexturePtr TextTexture(const TextKey& key);
  void DrawPicture(int id, const Element& e, const PictureLists& lists);
  void DrawLabel(int id, const Element& e);
  void Evict();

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
};

}  // namespace velmora::platform
