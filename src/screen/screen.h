// The retained element model of the play area: picture cells, text labels, the entry box and
// their stacking order. Game code changes elements; the renderer draws them, in stacking
// order, every frame. No drawing library is known here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/layout.h"

namespace velmora {

// Which picture list a layer of a cell's picture comes from.
enum class PicList : uint8_t { None, L1, L2, L3, L4, L5, L6, Logo, Arrow, Icon, Image1, Solid };

// One layer of a composed picture: list and number (for L1 also the sprite set); for Solid,
// `number` is the colour number and the layer is a 32 x 32 square of it (33 x 33 for portraits).
struct PicLayer {
  PicList list = PicList::None;
  uint8_t set = 0;
  int16_t number = 0;
  bool operator==(const PicLayer&) const = default;
};

// What a picture element shows: up to four layers, each composed over the ones before it with
// dark blue transparent. Empty = nothing.
struct PictureRef {
  static constexpr int kMaxLayers = 4;
  std::array<PicLayer, kMaxLayers> layers{};
  uint8_t count = 0;

  static PictureRef Of(PicList list, int number, int set = 0) {
    PictureRef r;
    r.layers[0] = PicLayer{list, static_cast<uint8_t>(set), static_cast<int16_t>(number)};
    r.count = 1;
    return r;
  }
  // This picture with `top` composed over it.
  PictureRef Over(const PictureRef& top) const {
    PictureRef r = *this;
    for (int i = 0; i < top.count && r.count < kMaxLayers; ++i) r.layers[r.count++] = top.layers[i];
    return r;
  }
  bool Empty() const { return count == 0; }
  bool operator==(const PictureRef& o) const {
    if (count != o.count) return false;
    for (int i = 0; i < count; ++i)
      if (!(layers[i] == o.layers[i])) return false;
    return true;
  }
  // "L2:9", "L1.15:1", "L2:9+L1.15:1"; "" for nothing.
  std::string Describe() const;
};

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb8&) const = default;
};
inline constexpr Rgb8 kWhite{255, 255, 255};
inline constexpr Rgb8 kBlack{0, 0, 0};
inline constexpr Rgb8 kBlue{0, 0, 255};

// Columns: a line of two parts (split at its first run of blanks, see text_layout.h) shows the
// first at the box's left and the second at its right; a line without such a run is centred.
enum class Align : uint8_t { Left, Center, Right, Columns };
enum class FontFace : uint8_t { Arial, TimesNewRoman };

struct Font {
  FontFace face = FontFace::Arial;
  float points = 9;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

enum class ElementKind : uint8_t { Picture, Label, Entry };

// One element of the play area. Positions are window pixels (after the startup shifts) and
// may hold a half pixel from the centring, which the renderer rounds.
struct Element {
  ElementKind kind = ElementKind::Picture;
  std::string name;  // "ImgPC(12)", "Texto(0)", ...
  double left = 0, top = 0;
  int width = 0, height = 0;
  bool visible = false;
  // Picture elements.
  PictureRef picture;
  // Labels and the entry box.
  std::string text;  // UTF-8
  Font font;
  Rgb8 color = kWhite;
  bool opaque = false;  // background filled with `background`
  Rgb8 background = kBlack;
  Align align = Align::Left;
  bool autosize = false;  // sized to its text (the floating amounts)
  bool wrap = false;      // word-wrapped inside its box (the two dialog lines)
  // Entry box.
  bool enabled = false;
  int max_length = 0;

  uint32_t revision = 0;  // bumped by every change, for the renderer's caches
};

// Element ids, fixed for the whole run.
struct Ids {
  static constexpr int kImgPC = 0;                          // kMapCells map cells
  static constexpr int kPCVisivel = kImgPC + kMapCells;     // kPortraits portraits
  static constexpr int kPalavra = kPCVisivel + kPortraits;  // kPanelLabels panel labels
  static constexpr int kTexto = kPalavra + kPanelLabels;    // 2 dialog lines
  static constexpr int kOpcao = kTexto + 2;
  static constexpr int kSubOpcao = kOpcao + 1;
  static constexpr int kSeta = kSubOpcao + 1;
  static constexpr int kEscrita = kSeta + 1;
  static constexpr int kSelecao = kEscrita + 1;
  static constexpr int kEfeito = kSelecao + 1;  // kFloatingAmounts floating amounts
  static constexpr int kTitulo = kEfeito + kFloatingAmounts;
  static constexpr int kAutor = kTitulo + 1;
  static constexpr int kLogo = kAutor + 1;
  static constexpr int kImage1 = kLogo + 1;
  static constexpr int kImgTeste = kImage1 + 1;
  static constexpr int kCount = kImgTeste + 1;
};

class Screen {
 public:
  Screen();

  Element& At(int id) { return elements_[static_cast<size_t>(id)]; }
  const Element& At(int id) const { return elements_[static_cast<size_t>(id)]; }

  Element& ImgPC(int i) { return At(Ids::kImgPC + i); }
  Element& PCVisivel(int i) { return At(Ids::kPCVisivel + i); }
  Element& Palavra(int i) { return At(Ids::kPalavra + i); }
  Element& Texto(int i) { return At(Ids::kTexto + i); }
  Element& Opcao() { return At(Ids::kOpcao); }
  Element& SubOpcao() { return At(Ids::kSubOpcao); }
  Element& Seta() { return At(Ids::kSeta); }
  Element& Escrita() { return At(Ids::kEscrita); }
  Element& Selecao() { return At(Ids::kSelecao); }
  Element& Efeito(int i) { return At(Ids::kEfeito + i); }
  Element& Titulo() { return At(Ids::kTitulo); }
  Element& Autor() { return At(Ids::kAutor); }
  Element& Logo() { return At(Ids::kLogo); }
  Element& Image1() { return At(Ids::kImage1); }
  Element& ImgTeste() { return At(Ids::kImgTeste); }

  // Changes that bump the element's revision only when something changes.
  void SetText(int id, std::string_view text);
  void SetVisible(int id, bool visible);
  void SetPicture(int id, const PictureRef& picture);
  void Move(int id, double left, double top);
  void MoveBy(int id, double dx, double dy) { Move(id, At(id).left + dx, At(id).top + dy); }
  // A label's box and the way its text is laid in it.
  void SetBox(int id, double left, double top, int width, int height, Align align, bool wrap);
  void SetEnabled(int id, bool enabled);

  // Stacking: the last id in the order is drawn on top.
  void BringToFront(int id);
  // The elements `ids` keep the places in the stacking order they hold among themselves and
  // take them in the order given (every other element stays where it is).
  void Restack(const std::vector<int>& ids);
  const std::vector<int>& StackingOrder() const { return order_; }

  // Bumped whenever anything on screen changes: an unchanged screen needs no redraw.
  uint64_t Revision() const { return revision_; }
  // Taken anew from one counter of the process whenever anything on screen changes through
  // the calls above (and when a screen is made): two screens, or a screen and its copy once
  // either has changed, never share it. What a renderer keeps a composed picture of the
  // screen by. An element written directly (At(id).text = ...) is seen at the next change.
  uint64_t Stamp() const { return stamp_; }

  // Background colour of the window (black after startup).
  Rgb8 background = kBlack;

 private:
  void Touch(Element& e) {
    ++e.revision;
    Changed();
  }
  void Changed() {
    ++revision_;
    stamp_ = NextStamp();
  }
  static uint64_t NextStamp();
  std::array<Element, Ids::kCount> elements_{};
  std::vector<int> order_;
  std::vector<int> position_;  // index of each id in order_
  uint64_t revision_ = 1;
  uint64_t stamp_ = NextStamp();
};

}  // namespace velmora
