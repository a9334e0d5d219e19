/*
 * Holds the table of screen elements and their stacking order. The constructor fills in the
 * starting elements, then builds the order from back to front together with its inverse, which
 * gives each id's place. The setters compare first and call Touch only on a real difference, so
 * repeating the same value costs little. The two stacking methods rearrange the order, keep the
 * inverse in step and call Changed, since no element itself is altered.
 */
#include "screen/screen.h"

#include <algorithm>
#include <atomic>

namespace velmora {

namespace {

const char* ListName(PicList l) {
  switch (l) {
    case PicList::L1: return "L1";
    case PicList::L2: return "L2";
    case PicList::L3: return "L3";
    case PicList::L4: return "L4";
    case PicList::L5: return "L5";
    case PicList::L6: return "L6";
    case PicList::Logo: return "logo";
    case PicList::Arrow: return "arrow";
    case PicList::Icon: return "icon";
    case PicList::Image1: return "image1";
    case PicList::Solid: return "solid";
    case PicList::None: break;
  }
  return "";
}

// The element's picture reference is left at its default; the constructor assigns one afterwards
// where the element starts with a picture.
Element Picture(const std::string& name, double left, double top, int w, int h, bool visible) {
  Element e;
  e.kind = ElementKind::Picture;
  e.name = name;
  e.left = left;
  e.top = top;
  e.width = w;
  e.height = h;
  e.visible = visible;
  return e;
}

Element Label(const std::string& name, double left, double top, int w, int h, Font font, Rgb8 color,
              bool opaque, Rgb8 background, Align align, bool visible) {
  Element e;
  e.kind = ElementKind::Label;
  e.name = name;
  e.left = left;
  e.top = top;
  e.width = w;
  e.height = h;
  e.font = font;
  e.color = color;
  e.opaque = opaque;
  e.background = background;
  e.align = align;
  e.visible = visible;
  return e;
}

constexpr Font kArial18Bold{FontFace::Arial, 18, true};

}  // namespace

// Layers are written bottom first, and only L1 shows its set: picture 9 of L2 under picture 3 of
// L1 set 5 reads "L2:9+L1.5:3".
std::string PictureRef::Describe() const {
  std::string s;
  for (int i = 0; i < count; ++i) {
    const PicLayer& l = layers[i];
    if (i) s += '+';
    s += ListName(l.list);
    // Appended, not added up: `"." + std::to_string(...)` makes GCC 12 at -O3 warn of an
    // overlapping copy that cannot happen (-Wrestrict).
    if (l.list == PicList::L1) s.append(".").append(std::to_string(l.set));
    s.append(":").append(std::to_string(l.number));
  }
  return s;
}

// fetch_add returns the old value, so the first stamp is 1 and 0 is never handed out before the
// counter wraps. The counter is shared by all screens, which keeps stamps distinct between them.
// Relaxed order is enough for distinct numbers, but it orders no other memory.
uint64_t Screen::NextStamp() {
  static std::atomic<uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Map cells are numbered row by row: column 3 of row 2 is 3 + 15 * 2 = 33. They all start at 0, 0,
// so their places must be set later.
Screen::Screen() {
  // The element table, at the places designed for the 640 x 480 play area.
  for (int r = 0; r < kViewRows; ++r)
    for (int c = 0; c < kViewColumns; ++c)
      At(Ids::kImgPC + c + kViewColumns * r) =
          Picture("ImgPC(" + std::to_string(c + kViewColumns * r) + ")", 0, 0, 32, 32, true);
  // With a pitch of 112 the portraits sit at tops 0, 112, 224 and 336.
  for (int i = 0; i < kPortraits; ++i)
    At(Ids::kPCVisivel + i) =
        Picture("PCVisivel(" + std::to_string(i) + ")", 600, double{kPanelBlockPitch} * i, 33, 33, true);
  At(Ids::kTexto + 0) =
      Label("Texto(0)", 8, 360, 467, 113, kArial18Bold, kWhite, true, kBlue, Align::Center, false);
  At(Ids::kTexto + 0).wrap = true;
  At(Ids::kTexto + 1) =
      Label("Texto(1)", 16, 392, 451, 33, kArial18Bold, kWhite, false, kBlack, Align::Center, true);
  At(Ids::kOpcao) = Label("Opcao", 40, 424, 425, 41, kArial18Bold, kWhite, false, kBlack, Align::Left, false);
  At(Ids::kSubOpcao) =
      Label("SubOpcao", 56, 424, 409, 41, kArial18Bold, kWhite, false, kBlack, Align::Right, false);
  At(Ids::kSeta) = Picture("Seta", 0, 424, 32, 32, false);
  At(Ids::kSeta).picture = PictureRef::Of(PicList::Arrow, 1);
  {
    // Built as a label to share its fields, then switched to an entry box that takes at most 10
    // characters.
    Element e = Label("Escrita", 40, 424, 249, 5542, Font{FontFace::Arial, 20.25f, true}, kWhite, true, kBlue,
                      Align::Left, false);
    e.kind = ElementKind::Entry;
    e.max_length = 10;
    At(Ids::kEscrita) = e;
  }
  At(Ids::kSelecao) = Picture("Selecao", 0, 0, 32, 32, false);
  At(Ids::kSelecao).picture = PictureRef::Of(PicList::Arrow, 1);
  // Amounts 0 to 10 use plain Times New Roman; the last one, 11, uses bold Arial. They start with
  // no size and autosize on.
  for (int i = 0; i < kFloatingAmounts; ++i) {
    Font f = i < kFloatingAmounts - 1 ? Font{FontFace::TimesNewRoman, 9.75f, false}
                                      : Font{FontFace::Arial, 9.75f, true};
    Element e =
        Label("Efeito(" + std::to_string(i) + ")", 0, 0, 0, 0, f, kWhite, true, kBlack, Align::Center, false);
    e.autosize = true;
    At(Ids::kEfeito + i) = e;
  }
  At(Ids::kTitulo) = Label("Titulo", 88, 8, 465, 161, Font{FontFace::TimesNewRoman, 48, false}, kBlue, false,
                           kBlack, Align::Center, false);
  At(Ids::kTitulo).text = "VELMORA";
  At(Ids::kAutor) = Label("Autor", 0, 312, 641, 33, Font{FontFace::Arial, 20.25f, false}, kBlue, true, kBlack,
                          Align::Center, false);
  At(Ids::kLogo) = Picture("Logo", 104, 40, 433, 102, true);
  At(Ids::kLogo).picture = PictureRef::Of(PicList::Logo, 1);
  At(Ids::kImage1) = Picture("Image1", 216, 0, 32, 32, true);
  At(Ids::kImage1).picture = PictureRef::Of(PicList::Image1, 1);
  At(Ids::kImgTeste) = Picture("ImgTeste", 200, 80, 33, 33, false);

  // Stacking at start: the map, the portraits and pictures, the dialog box and what lies on it,
  // the panel, the title, the selection frame and the floating amounts, the entry box on top.
  const int ids_in_order[] = {Ids::kImage1, Ids::kImgTeste, Ids::kLogo};
  for (int i = 0; i < kMapCells; ++i) order_.push_back(Ids::kImgPC + i);
  for (int id : ids_in_order) order_.push_back(id);
  for (int i = 0; i < kPortraits; ++i) order_.push_back(Ids::kPCVisivel + i);
  // The panel labels get only a place in the order here; their other fields keep their defaults.
  for (int i = 0; i < kPanelLabels; ++i) order_.push_back(Ids::kPalavra + i);  // the panel restacks them
  order_.push_back(Ids::kTexto + 0);
  order_.push_back(Ids::kTexto + 1);
  order_.push_back(Ids::kOpcao);
  order_.push_back(Ids::kSubOpcao);
  order_.push_back(Ids::kSeta);
  order_.push_back(Ids::kTitulo);
  order_.push_back(Ids::kAutor);
  order_.push_back(Ids::kSelecao);
  for (int i = 0; i < kFloatingAmounts; ++i) order_.push_back(Ids::kEfeito + i);
  order_.push_back(Ids::kEscrita);
  // From here on order_[position_[id]] == id must hold. An id left out of order_ would keep place
  // 0, and BringToFront would then remove whichever element is at the very back instead.
  position_.assign(Ids::kCount, 0);
  for (size_t i = 0; i < order_.size(); ++i) position_[static_cast<size_t>(order_[i])] = static_cast<int>(i);
}

namespace {

// Labels are short and most writes leave them as they are (the status refresh rewrites every
// number of the panel each tick): a loop over the bytes costs less than a call to memcmp.
bool SameText(const std::string& a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < b.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

void Screen::SetText(int id, std::string_view text) {
  Element& e = At(id);
  if (SameText(e.text, text)) return;
  e.text.assign(text);
  Touch(e);
}

void Screen::SetVisible(int id, bool visible) {
  Element& e = At(id);
  if (e.visible == visible) return;
  e.visible = visible;
  Touch(e);
}

void Screen::SetPicture(int id, const PictureRef& picture) {
  Element& e = At(id);
  if (e.picture == picture) return;
  e.picture = picture;
  Touch(e);
}

void Screen::Move(int id, double left, double top) {
  Element& e = At(id);
  // Exact comparison of doubles is intended: the slightest shift counts as a move.
  if (e.left == left && e.top == top) return;
  e.left = left;
  e.top = top;
  Touch(e);
}

void Screen::SetBox(int id, double left, double top, int width, int height, Align align, bool wrap) {
  Element& e = At(id);
  // All six values are compared together, so a change to several of them still leads to one Touch.
  if (e.left == left && e.top == top && e.width == width && e.height == height && e.align == align &&
      e.wrap == wrap)
    return;
  e.left = left;
  e.top = top;
  e.width = width;
  e.height = height;
  e.align = align;
  e.wrap = wrap;
  Touch(e);
}

void Screen::SetEnabled(int id, bool enabled) {
  Element& e = At(id);
  if (e.enabled == enabled) return;
  e.enabled = enabled;
  Touch(e);
}

void Screen::BringToFront(int id) {
  const size_t from = static_cast<size_t>(position_[static_cast<size_t>(id)]);
  // Already in front, so nothing changes and Changed is not called.
  if (from + 1 == order_.size()) return;
  order_.erase(order_.begin() + static_cast<long>(from));
  order_.push_back(id);
  // Only places from the gap onward shift. Bringing B forward in A B C D gives A C D B: A keeps
  // place 0, and places 1 to 3 are written again.
  for (size_t i = from; i < order_.size(); ++i)
    position_[static_cast<size_t>(order_[i])] = static_cast<int>(i);
  Changed();
}

// Reorders the given ids, back to front, among the places they already hold, so other elements
// keep theirs. Ids 7, 3, 5 at places 10, 2, 6 end with 7 at 2, 3 at 6 and 5 at 10. The ids must be
// distinct: with 7, 3, 7 the last write would cover 3 and drop it from the order.
void Screen::Restack(const std::vector<int>& ids) {
  std::vector<int> places;
  places.reserve(ids.size());
  // The places are all read before any is written, because the loop below overwrites position_.
  for (int id : ids) places.push_back(position_[static_cast<size_t>(id)]);
  std::sort(places.begin(), places.end());
  for (size_t k = 0; k < ids.size(); ++k) {
    order_[static_cast<size_t>(places[k])] = ids[k];
    position_[static_cast<size_t>(ids[k])] = places[k];
  }
  // Called even when the new order equals the old one, unlike in BringToFront.
  Changed();
}

}  // namespace velmora
