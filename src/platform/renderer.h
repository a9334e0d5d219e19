// Draws the Screen's elements, in stacking order, onto an SDL_Renderer: pictures at their
// natural size, labels rasterised with SDL2_ttf, the entry box. Textures are cached by
// picture ref and by text and style, and each element remembers what it drew last, so an
// unchanged frame uploads and rasterises nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "screen/screen.h"
#include "world/picture_lists.h"

namespace velmora::platform {

struct RenderCounters {
  uint64_t frames = 0;
  uint64_t uploads = 0;         // textures made from pixels (pictures and text)
  uint64_t rasterisations = 0;  // lines of text rendered by SDL2_ttf
};

// A window position of the model (which may hold a half pixel from the centring), rounded
// half away from zero.
int RoundPixel(double v);

// The lines a text is broken into inside a box `width` pixels wide: at blanks, greedily; a
// word wider than the box stands on a line of its own. `measure` gives a string's width.
std::vector<std::string> WrapText(const std::string& text, int width, int (*measure)(void*, const std::string&),
                                  void* context);

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, Fonts& fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to the screen's background and draws every visible element in stacking order.
  void Draw(const Screen& screen, const PictureLists& lists);
  const RenderCounters& counters() const { return counters_; }
  // Textures currently held by the caches.
  size_t cached_textures() const { return pictures_.size() + texts_.size(); }

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t used = 0;  // frame of the last use
    ~Texture();
  };
  using TexturePtr = std::shared_ptr<Texture>;

  struct PictureKey {
    PictureRef ref;
    bool masked = false;
    bool operator<(const PictureKey& o) const;
    bool operator==(const PictureKey& o) const { return ref == o.ref && masked == o.masked; }
  };
  struct TextKey {
    std::string text;
    Font font;
    Rgb8 color;
    Align align = Align::Left;
    bool wrap = false, autosize = false;
    int width = 0, height = 0;  // the box (0 for autosize)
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
};

}  // namespace velmora::platform
