#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "screen/compose.h"
#include "screen/palette.h"

namespace velmora::platform {

Renderer::Texture::~Texture() {
  if (texture) SDL_DestroyTexture(texture);
}

bool Renderer::PictureKey::operator<(const PictureKey& o) const {
  auto tie = [](const PictureKey& k) {
    std::array<std::tuple<int, int, int>, PictureRef::kMaxLayers> l{};
    for (int i = 0; i < k.ref.count; ++i)
      l[static_cast<size_t>(i)] = {static_cast<int>(k.ref.layers[static_cast<size_t>(i)].list),
                                   k.ref.layers[static_cast<size_t>(i)].set,
                                   k.ref.layers[static_cast<size_t>(i)].number};
    return std::make_tuple(k.ref.count, l, k.masked, k.scale);
  };
  return tie(*this) < tie(o);
}

namespace {
using TextTuple = std::tuple<const std::string&, int, float, bool, int, int, int, int, bool, bool, int, int,
                             int, bool, int, int, int>;
TextTuple TextTie(const std::string& text, const Font& f, const Rgb8& c, Align a, bool wrap, bool autosize,
                  int w, int h, int scale, bool opaque, const Rgb8& b) {
  return TextTuple(text, static_cast<int>(f.face), f.points, f.bold, c.r, c.g, c.b, static_cast<int>(a), wrap,
                   autosize, w, h, scale, opaque, b.r, b.g, b.b);
}
}  // namespace

bool Renderer::TextKey::operator<(const TextKey& o) const {
  return TextTie(text, font, color, align, wrap, autosize, width, height, scale, opaque, background) <
         TextTie(o.text, o.font, o.color, o.align, o.wrap, o.autosize, o.width, o.height, o.scale, o.opaque,
                 o.background);
}

bool Renderer::TextKey::operator==(const TextKey& o) const {
  return TextTie(text, font, color, align, wrap, autosize, width, height, scale, opaque, background) ==
         TextTie(o.text, o.font, o.color, o.align, o.wrap, o.autosize, o.width, o.height, o.scale, o.opaque,
                 o.background);
}

namespace {
constexpr int kBakedBoxPixels = 64 * 32;        // at 1x
constexpr size_t kTextBytes = size_t{8} << 20;  // text textures kept beyond this frame's
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Fonts& fonts, uint32_t output_format)
    : renderer_(renderer), fonts_(fonts), memo_(static_cast<size_t>(Ids::kCount)) {
  SDL_AddEventWatch(&Renderer::WatchEvents, this);
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  const uint32_t own = window ? SDL_GetWindowPixelFormat(window) : output_format;
  const bool plain =
      own != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(own) == 4 && !SDL_ISPIXELFORMAT_INDEXED(own);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return;
  auto takes = [&info](uint32_t format) {
    for (uint32_t k = 0; k < info.num_texture_formats; ++k)
      if (info.texture_formats[k] == format) return true;
    return false;
  };
  if (window && plain && takes(own)) opaque_format_ = own;
  if (!takes(SDL_PIXELFORMAT_ARGB8888) && info.num_texture_formats > 0) {
    blended_format_ = info.texture_formats[0];
    if (!takes(opaque_format_)) opaque_format_ = blended_format_;
  }
  // The target in the output's own format, so that blending into it makes the output's pixels.
  output_format_ = plain && takes(own) ? own : opaque_format_;
}

Renderer::TexturePtr Renderer::Upload(SDL_Surface* surface, bool blended, bool nearest) {
  auto t = std::make_shared<Texture>();
  t->texture = SDL_CreateTextureFromSurface(renderer_, surface);
  t->width = surface->w;
  t->height = surface->h;
  t->bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
  SDL_FreeSurface(surface);
  if (t->texture) {
    SDL_SetTextureBlendMode(t->texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (nearest) SDL_SetTextureScaleMode(t->texture, SDL_ScaleModeNearest);
    ++counters_.uploads;
  }
  return t;
}

Renderer::~Renderer() {
  SDL_DelEventWatch(&Renderer::WatchEvents, this);
  if (target_) SDL_DestroyTexture(target_);
  memo_.clear();
  pictures_.clear();
  texts_.clear();
}

Renderer::TexturePtr Renderer::PictureTexture(const PictureLists& lists, const PictureKey& key) {
  auto it = pictures_.find(key);
  if (it != pictures_.end()) return it->second;
  const Picture* p = Resolve(lists, key.ref);
  TexturePtr t;
  if (p && p->width > 0 && p->height > 0) {
    const int f = std::max(key.scale, 1);  // each pixel becomes f x f pixels
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p->width * f, p->height * f, 32,
                                                    key.masked ? blended_format_ : opaque_format_);
    if (s) {
      uint32_t colours[16];
      for (int c = 0; c < 16; ++c)
        colours[c] = SDL_MapRGBA(s->format, kPalette[c].r, kPalette[c].g, kPalette[c].b,
                                 key.masked && c == kMaskColour ? 0 : 255);
      SDL_LockSurface(s);
      for (int y = 0; y < p->height * f; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                                static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
        const uint8_t* from = p->pixels.data() + static_cast<size_t>(y / f) * static_cast<size_t>(p->width);
        for (int x = 0; x < p->width; ++x)
          for (int k = 0; k < f; ++k) *row++ = colours[from[x] & 15];
      }
      SDL_UnlockSurface(s);
      t = Upload(s, key.masked, true);
    }
  }
  pictures_.emplace(key, t);
  return t;
}

namespace {

// A font of `fonts` to measure with, as WrapText's measure takes it.
struct Measured {
  Fonts& fonts;
  TTF_Font* font;
};
int Measure(void* measured, const std::string& s) {
  auto* m = static_cast<Measured*>(measured);
  return m->fonts.Width(m->font, s);
}

// The code points of a UTF-8 string, each with the byte offset where it ends (a malformed
// byte stands for itself).
std::vector<std::pair<uint32_t, size_t>> CodePoints(const std::string& s) {
  std::vector<std::pair<uint32_t, size_t>> out;
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    const size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    uint32_t c = extra == 3 ? (b & 0x07u) : extra == 2 ? (b & 0x0Fu) : extra == 1 ? (b & 0x1Fu) : b;
    bool ok = i + extra < s.size();
    for (size_t k = 1; ok && k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      ok = (n & 0xC0) == 0x80;
      c = (c << 6) | (n & 0x3Fu);
    }
    i += ok ? 1 + extra : 1;
    out.emplace_back(ok ? c : b, i);
  }
  return out;
}

// Merges a rendered surface's coverage into `alpha` (w x h) at (x0, y0), by the larger alpha.
void MergeCoverage(SDL_Surface* rendered, int x0, int y0, int w, int h, std::vector<uint8_t>* alpha) {
  // SDL2_ttf's blended surfaces are ARGB8888 already: read in place.
  const bool own = rendered->format->format == SDL_PIXELFORMAT_ARGB8888;
  SDL_Surface* argb = own ? rendered : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return;
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const int ty = y0 + y;
    if (ty < 0 || ty >= h) continue;
    const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<size_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const int tx = x0 + x;
      if (tx < 0 || tx >= w) continue;
      const uint8_t a = static_cast<uint8_t>(src[x] >> 24);
      uint8_t& d = (*alpha)[static_cast<size_t>(ty) * static_cast<size_t>(w) + static_cast<size_t>(tx)];
      d = std::max(d, a);
    }
  }
  SDL_UnlockSurface(argb);
  if (!own) SDL_FreeSurface(argb);
}

}  // namespace

LineLayout PlaceGlyphs(TTF_Font* font, const std::string& line) {
  // Shaping (kerning included) places a glyph where it stands in every prefix that ends with
  // it, and such a prefix is as wide as the line up to the glyph's right: its advance or its
  // ink, whichever reaches further.
  LineLayout out;
  for (const auto& [code, end] : CodePoints(line)) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, line.substr(0, end).c_str(), &w, &h);
    out.glyphs.push_back(GlyphPlace{code, w - std::max(maxx, advance)});
    out.top = std::max(out.top, GlyphRise(font, code));
  }
  return out;
}

int GlyphRise(TTF_Font* font, uint32_t code) {
  int minx = 0, maxx = 0, miny = 0, maxy = 0;
  if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, nullptr) != 0) return 0;
  return std::max(0, maxy - TTF_FontAscent(font));
}

int FontRise(TTF_Font* font) {
  // The accented capitals of the text table.
  static constexpr uint32_t kAccented[] = {0xC0, 0xC1, 0xC2, 0xC3, 0xC7, 0xC9,
                                           0xCA, 0xCD, 0xD3, 0xD4, 0xD5, 0xDA};
  int rise = 0;
  for (uint32_t code : kAccented) rise = std::max(rise, GlyphRise(font, code));
  return rise;
}

namespace {

// The rows the glyphs of `line` reach above the ascent: SDL2_ttf renders the line whole with
// that many rows above it.
int LineRise(TTF_Font* font, const std::string& line) {
  int rise = 0;
  for (const auto& [code, end] : CodePoints(line)) rise = std::max(rise, GlyphRise(font, code));
  return rise;
}

int Skip(TTF_Font* font) { return std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)); }

// Where the parts of one line stand in a box `width` wide: one part, or the two of a column
// header.
std::vector<std::pair<std::string, int>> PlaceLine(Measured& measured, const std::string& line, Align align,
                                                   int width) {
  std::string left, right;
  if (align == Align::Columns && SplitColumns(line, &left, &right))
    return {{left, 0}, {right, width - Measure(&measured, right)}};
  const int line_width = Measure(&measured, line);
  int x0 = 0;
  if (align == Align::Center || align == Align::Columns) x0 = (width - line_width) / 2;
  if (align == Align::Right) x0 = width - line_width;
  return {{line, x0}};
}

}  // namespace

int FontMetrics::Width(const Font& font, const std::string& text) {
  TTF_Font* f = fonts_.Get(font);
  return f ? fonts_.Width(f, text) : 0;
}

int FontMetrics::LineHeight(const Font& font) {
  TTF_Font* f = fonts_.Get(font);
  return f ? TTF_FontHeight(f) + fonts_.Once(f, FontRise) : 0;
}

int FontMetrics::LineSkip(const Font& font) {
  TTF_Font* f = fonts_.Get(font);
  return f ? Skip(f) : 0;
}

// Text is laid out with the font of its point size (line breaks, line height, the place of
// every glyph, the width for centring), the layout the play area was designed with. At 1x
// each line is rendered whole; at a larger factor the layout is multiplied and every glyph
// is rendered at its place with the font of the scaled size, so the text is as sharp as a
// font of that size and still stands exactly where it stands at 1x (a font made larger is
// not exactly proportionally wider, and the panel's labels leave no room for that).
Renderer::TexturePtr Renderer::TextTexture(const TextKey& key) {
  auto it = texts_.find(key);
  if (it != texts_.end()) return it->second;
  TexturePtr t;
  const int s = std::max(key.scale, 1);
  TTF_Font* font = key.text.empty() ? nullptr : fonts_.Get(key.font);
  TTF_Font* ink = font && s > 1 ? fonts_.Get(key.font, s) : font;
  if (font && ink) {
    Measured measured{fonts_, font};
    std::vector<std::string> lines;
    if (key.wrap && !key.autosize) {
      lines = WrapText(key.text, key.width, Measure, &measured);
    } else {
      size_t start = 0;
      while (true) {
        const size_t end = key.text.find('\n', start);
        lines.push_back(key.text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
      }
    }
    const int skip = Skip(font);
    const int rise = fonts_.Once(font, FontRise);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, Measure(&measured, l));
    const int full_height = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(font) + rise;
    // An opaque label's picture is its whole box (the text on the background), drawn without
    // blending: the status panel's labels, most of a busy screen, cost a copy each.
    const int w1 = key.autosize ? widest : key.width;
    const int h1 = key.autosize ? full_height : key.opaque ? key.height : std::min(full_height, key.height);
    const int w = w1 * s, h = h1 * s;
    if (w > 0 && h > 0) {
      // The lines' coverage, merged by the larger alpha (all lines share one colour). Every
      // line's ascent stands `rise` rows below its top, whatever glyphs it holds.
      std::vector<uint8_t> alpha(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
      const SDL_Color colour{key.color.r, key.color.g, key.color.b, 255};
      for (size_t i = 0; i < lines.size(); ++i) {
        const int y0 = static_cast<int>(i) * skip + rise;
        for (const auto& [part, x0] : PlaceLine(measured, lines[i], key.align, w1)) {
          if (part.empty()) continue;
          ++counters_.rasterisations;
          if (s == 1) {
            SDL_Surface* line = TTF_RenderUTF8_Blended(font, part.c_str(), colour);
            if (!line) continue;
            MergeCoverage(line, x0, y0 - LineRise(font, part), w, h, &alpha);
            SDL_FreeSurface(line);
            continue;
          }
          const LineLayout layout = PlaceGlyphs(font, part);
          for (const GlyphPlace& g : layout.glyphs) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0;
            if (TTF_GlyphMetrics32(ink, g.code, &minx, &maxx, &miny, &maxy, nullptr) != 0) continue;
            if (SDL_Surface* glyph = TTF_RenderGlyph32_Blended(ink, g.code, colour)) {
              // A glyph reaching left of its pen is drawn with that overhang inside its
              // surface, one reaching above the ascent with those rows.
              MergeCoverage(glyph, (x0 + g.x) * s + std::min(minx, 0), y0 * s - GlyphRise(ink, g.code), w, h,
                            &alpha);
              SDL_FreeSurface(glyph);
            }
          }
        }
      }
      SDL_Surface* surface =
          SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, key.opaque ? opaque_format_ : blended_format_);
      if (surface) {
        // The ink over the box's background (opaque labels), or the ink with its coverage.
        auto mix = [](uint8_t ink, uint8_t paper, uint8_t a) {
          return static_cast<uint8_t>((ink * a + paper * (255 - a) + 127) / 255);
        };
        // A pixel is one of 256, by its coverage.
        uint32_t by_coverage[256];
        for (int c = 0; c < 256; ++c) {
          const auto a = static_cast<uint8_t>(c);
          by_coverage[c] = key.opaque
                               ? SDL_MapRGBA(surface->format, mix(key.color.r, key.background.r, a),
                                             mix(key.color.g, key.background.g, a),
                                             mix(key.color.b, key.background.b, a), 255)
                               : SDL_MapRGBA(surface->format, key.color.r, key.color.g, key.color.b, a);
        }
        SDL_LockSurface(surface);
        for (int y = 0; y < h; ++y) {
          auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                  static_cast<size_t>(y) * surface->pitch);
          for (int x = 0; x < w; ++x) row[x] = by_coverage[alpha[static_cast<size_t>(y) * w + x]];
        }
        SDL_UnlockSurface(surface);
        t = Upload(surface, !key.opaque, false);
      }
    }
  }
  // A missing font is not remembered, so the text comes once the font can be opened.
  if ((font && ink) || key.text.empty()) {
    texts_.emplace(key, t);
    if (t) text_bytes_ += t->bytes;
  }
  return t;
}

void Renderer::PreparePicture(int id, const Element& e, const PictureLists& lists) {
  ElementMemo& m = memo_[static_cast<size_t>(id)];
  const int s = placement_.scale;
  const int made = s <= kMaxMadeScale ? s : 1;
  const PictureKey key{e.picture, DrawnMasked(e.picture), made};
  if (!m.has_picture || !(m.picture == key)) {
    m.picture = key;
    m.has_picture = true;
    m.has_text = false;
    m.texture = PictureTexture(lists, key);
  }
  m.box = SDL_Rect{};
  m.image = SDL_Rect{};
  if (!m.texture || !m.texture->texture) return;
  const int stretch = s / made;
  m.image = SDL_Rect{placement_.X(e.left), placement_.Y(e.top), m.texture->width * stretch,
                     m.texture->height * stretch};
}

void Renderer::PrepareLabel(int id, const Element& e) {
  ElementMemo& m = memo_[static_cast<size_t>(id)];
  TextKey key;
  key.text = e.text;
  key.font = e.font;
  key.color = e.color;
  key.align = e.align;
  key.wrap = e.wrap;
  key.autosize = e.autosize;
  const int s = placement_.scale;
  key.width = e.autosize ? 0 : e.width;
  key.height = e.autosize ? 0 : e.height;
  key.scale = s;
  // A small opaque label (the status panel's) is drawn as one opaque picture of its box; a
  // large box (the dialog's) is filled, and only its lines of text are a picture.
  key.opaque = e.opaque && (e.autosize || e.width * e.height <= kBakedBoxPixels);
  key.background = key.opaque ? e.background : Rgb8{};
  if (!m.has_text || !(m.text == key) || (!m.texture && !key.text.empty())) {
    m.texture = TextTexture(key);
    m.text = std::move(key);
    m.has_text = true;
    m.has_picture = false;
  }
  const int x = placement_.X(e.left), y = placement_.Y(e.top);
  const bool has_text = m.texture && m.texture->texture;
  m.box = SDL_Rect{};
  if (e.opaque && !(has_text && m.text.opaque)) {  // else the box is part of the text's picture
    SDL_Rect box{x, y, e.width * s, e.height * s};
    if (e.autosize) box = SDL_Rect{x, y, has_text ? m.texture->width : 0, has_text ? m.texture->height : 0};
    if (box.w > 0 && box.h > 0) m.box = box;
  }
  m.image = has_text ? SDL_Rect{x, y, m.texture->width, m.texture->height} : SDL_Rect{};
}

void Renderer::Prepare(int id, const Element& e, const PictureLists& lists) {
  if (e.kind == ElementKind::Picture) {
    PreparePicture(id, e, lists);
  } else {
    PrepareLabel(id, e);
  }
}

void Renderer::DrawPrepared(int id, const Element& e) {
  ElementMemo& m = memo_[static_cast<size_t>(id)];
  if (m.box.w > 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, e.background.r, e.background.g, e.background.b, 255);
    SDL_RenderFillRect(renderer_, &m.box);
  }
  if (m.image.w > 0 && m.texture && m.texture->texture) {
    m.texture->used = counters_.frames;
    SDL_RenderCopy(renderer_, m.texture->texture, nullptr, &m.image);
  }
}

void Renderer::DrawAll(const Screen& screen, const PictureLists& lists) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, screen.background.r, screen.background.g, screen.background.b, 255);
  SDL_RenderClear(renderer_);
  for (int id : screen.StackingOrder()) {
    const Element& e = screen.At(id);
    if (!e.visible) continue;
    Prepare(id, e, lists);
    DrawPrepared(id, e);
  }
}

void Renderer::Evict() {
  // Textures no element drew this frame go once a cache grows large (the floating amounts and
  // the panel's numbers change all through a game), the text cache also once its textures pass
  // kTextBytes (a dialog page's texture weighs as much as a hundred numbers).
  auto sweep = [this](auto& cache, size_t* bytes) {
    for (auto it = cache.begin(); it != cache.end();) {
      if (!it->second || it->second->used != counters_.frames) {
        if (bytes && it->second) *bytes -= it->second->bytes;
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  if (pictures_.size() > 4096) sweep(pictures_, nullptr);
  if (texts_.size() > 1024 || text_bytes_ > kTextBytes) sweep(texts_, &text_bytes_);
}

namespace {

bool Meets(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Cut(const SDL_Rect& r, int w, int h) {
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.w, w), y1 = std::min(r.y + r.h, h);
  if (x1 <= x0 || y1 <= y0) return SDL_Rect{};
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// The ids of `now` (a reordering of `before`) that are not in a common run of the two orders,
// in which the others keep their order: elements brought to the front, or swapped, and
// nothing else when one or two elements moved.
std::vector<int> MovedInOrder(const std::vector<int>& before, const std::vector<int>& now) {
  const size_t n = now.size();
  int most = 0;
  for (int id : now) most = std::max(most, id);
  for (int id : before) most = std::max(most, id);
  std::vector<size_t> at_before(static_cast<size_t>(most) + 1, 0), at_now(static_cast<size_t>(most) + 1, 0);
  for (size_t k = 0; k < n; ++k) {
    at_before[static_cast<size_t>(before[k])] = k;
    at_now[static_cast<size_t>(now[k])] = k;
  }
  std::vector<char> moved(static_cast<size_t>(most) + 1, 0);
  std::vector<int> out;
  auto move = [&](int id) {
    if (moved[static_cast<size_t>(id)]) return;
    moved[static_cast<size_t>(id)] = 1;
    out.push_back(id);
  };
  size_t i = 0, j = 0;  // in now, in before
  while (i < n && j < n) {
    const int a = now[i], b = before[j];
    if (a == b) {
      ++i;
      ++j;
    } else if (moved[static_cast<size_t>(b)]) {
      ++j;
    } else if (moved[static_cast<size_t>(a)]) {
      ++i;
    } else {
      const size_t b_now = at_now[static_cast<size_t>(b)], a_before = at_before[static_cast<size_t>(a)];
      // Of the two, the one whose place lies further ahead (or already behind) has moved.
      if (b_now < i || (a_before >= j && b_now - i >= a_before - j)) {
        move(b);
        ++j;
      } else {
        move(a);
        ++i;
      }
    }
  }
  for (; i < n; ++i) move(now[i]);
  for (; j < n; ++j) move(before[j]);
  return out;
}

// Places drawn again in one composition before they are joined into their bounds.
constexpr size_t kMostDirtyPlaces = 8;

}  // namespace

bool Renderer::Look::Matches(const Element& e) const {
  return revision == e.revision && kind == e.kind && left == e.left && top == e.top && width == e.width &&
         height == e.height && picture == e.picture && text == e.text && font == e.font && color == e.color &&
         background == e.background && opaque == e.opaque && autosize == e.autosize && wrap == e.wrap &&
         align == e.align;
}

void Renderer::Look::Take(const Element& e) {
  revision = e.revision;
  kind = e.kind;
  left = e.left;
  top = e.top;
  width = e.width;
  height = e.height;
  picture = e.picture;
  text = e.text;
  font = e.font;
  color = e.color;
  background = e.background;
  opaque = e.opaque;
  autosize = e.autosize;
  wrap = e.wrap;
  align = e.align;
}

int Renderer::WatchEvents(void* self, SDL_Event* event) {
  auto* r = static_cast<Renderer*>(self);
  if (event->type == SDL_RENDER_TARGETS_RESET) r->targets_lost_ = true;
  if (event->type == SDL_RENDER_DEVICE_RESET) r->device_lost_ = true;
  return 1;
}

void Renderer::set_composed(bool on) {
  composed_ = on;
  target_valid_ = false;
}

void Renderer::ForgetTextures() {
  for (ElementMemo& m : memo_) m = ElementMemo{};
  pictures_.clear();
  texts_.clear();
  text_bytes_ = 0;
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  target_w_ = target_h_ = 0;
  target_refused_ = false;
  target_valid_ = false;
}

bool Renderer::EnsureTarget(int w, int h) {
  if (target_ && target_w_ == w && target_h_ == h) return true;
  if (target_refused_ && target_w_ == w && target_h_ == h) return false;
  if (target_) SDL_DestroyTexture(target_);
  target_valid_ = false;
  target_w_ = w;
  target_h_ = h;
  target_ = SDL_CreateTexture(renderer_, output_format_, SDL_TEXTUREACCESS_TARGET, w, h);
  target_refused_ = target_ == nullptr;
  if (!target_) return false;
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
  return true;
}

void Renderer::AddDirty(const SDL_Rect& r) {
  SDL_Rect place = Cut(r, target_w_, target_h_);
  if (place.w <= 0) return;
  // Joined with every place it meets, until it meets none.
  for (size_t i = 0; i < dirty_.size();) {
    if (Meets(dirty_[i], place)) {
      place = Joined(place, dirty_[i]);
      dirty_.erase(dirty_.begin() + static_cast<long>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  dirty_.push_back(place);
  if (dirty_.size() > kMostDirtyPlaces) {
    SDL_Rect all{};
    for (const SDL_Rect& d : dirty_) all = Joined(all, d);
    dirty_.assign(1, all);
  }
}

void Renderer::Compose(const Screen& screen, const PictureLists& lists, bool whole) {
  const std::vector<int>& order = screen.StackingOrder();
  dirty_.clear();
  if (whole || order.size() != drawn_order_.size()) {
    whole = true;
    for (int id : order) {
      const Element& e = screen.At(id);
      ElementMemo& m = memo_[static_cast<size_t>(id)];
      m.composed = e.visible;
      if (!e.visible) continue;
      Prepare(id, e, lists);
      m.look.Take(e);
    }
    dirty_.push_back(SDL_Rect{0, 0, target_w_, target_h_});
  } else {
    // The places of the elements that changed, before and now.
    for (int id : order) {
      const Element& e = screen.At(id);
      ElementMemo& m = memo_[static_cast<size_t>(id)];
      const bool retry = e.visible && e.kind != ElementKind::Picture && !m.texture && !e.text.empty();
      if (m.composed == e.visible && (!e.visible || (m.look.Matches(e) && !retry))) continue;
      if (m.composed) {
        AddDirty(m.box);
        AddDirty(m.image);
      }
      m.composed = e.visible;
      if (!e.visible) continue;
      Prepare(id, e, lists);
      m.look.Take(e);
      AddDirty(m.box);
      AddDirty(m.image);
    }
    // Elements that changed places in the stacking order: every pair of elements whose order
    // changed has one outside the common run of the two orders found here, and that one is
    // drawn again where it stands.
    if (order != drawn_order_) {
      for (int id : MovedInOrder(drawn_order_, order)) {
        const ElementMemo& m = memo_[static_cast<size_t>(id)];
        if (!m.composed) continue;
        AddDirty(m.box);
        AddDirty(m.image);
      }
    }
  }
  drawn_order_ = order;

  SDL_SetRenderTarget(renderer_, target_);
  const Rgb8 bg = screen.background;
  for (const SDL_Rect& place : dirty_) {
    counters_.composed_pixels += static_cast<uint64_t>(place.w) * static_cast<uint64_t>(place.h);
    SDL_RenderSetClipRect(renderer_, &place);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &place);
    for (int id : order) {
      const ElementMemo& m = memo_[static_cast<size_t>(id)];
      if (!m.composed || !(Meets(m.box, place) || Meets(m.image, place))) continue;
      DrawPrepared(id, screen.At(id));
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  if (whole) {
    ++counters_.full_compositions;
  } else if (!dirty_.empty()) {
    ++counters_.part_compositions;
  }

  // Every texture the composed elements hold counts as used by this frame.
  for (ElementMemo& m : memo_)
    if (m.composed && m.texture) m.texture->used = counters_.frames;
  Evict();
}

bool Renderer::DrawComposed(const Screen& screen, const PictureLists& lists, int out_w, int out_h) {
  if (!composed_ || placement_.scale > kMaxMadeScale || out_w <= 0 || out_h <= 0 ||
      !SDL_RenderTargetSupported(renderer_) || !EnsureTarget(out_w, out_h))
    return false;
  const bool whole =
      !target_valid_ || !(drawn_placement_ == placement_) || !(drawn_background_ == screen.background);
  if (whole || drawn_stamp_ != screen.Stamp()) Compose(screen, lists, whole);
  target_valid_ = true;
  drawn_stamp_ = screen.Stamp();
  drawn_placement_ = placement_;
  drawn_background_ = screen.background;

  // The frame: one copy of the whole target (which holds the background where no element
  // stands). Measured against filling the background around the part the elements cover and
  // copying that part, the one copy was the cheaper in SDL's software renderer.
  SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
  return true;
}

void Renderer::Draw(const Screen& screen, const PictureLists& lists) {
  if (device_lost_.exchange(false)) {  // every texture is gone
    targets_lost_ = false;
    ForgetTextures();
  }
  if (targets_lost_.exchange(false)) target_valid_ = false;
  if (lists_ != &lists) {  // other lists: the same refs may stand for other pictures
    pictures_.clear();
    for (ElementMemo& m : memo_)
      if (m.has_picture) m = ElementMemo{};
    lists_ = &lists;
    target_valid_ = false;
  }
  ++counters_.frames;
  int out_w = 0, out_h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &out_w, &out_h) != 0) out_w = out_h = 0;
  composing_ = DrawComposed(screen, lists, out_w, out_h);
  if (composing_) return;
  target_valid_ = false;
  DrawAll(screen, lists);
  Evict();
}

}  // namespace velmora::platform
