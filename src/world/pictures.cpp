// The picture lists at startup: every list filled from the embedded art, then the stronger
// variants of some monsters made by recolouring their pictures through the scratch list.
#include "world/pictures.h"

#include <array>
#include <string>

#include "screen/assets.h"
#include "screen/palette.h"
#include "shell/generico.h"

namespace velmora {
namespace {

// The scratch list ImageList4: what a composition and a recolouring use besides the two
// pictures. Its mask and background colours are dark blue between recolourings.
struct ScratchList {
  uint8_t mask = kMaskColour;
  uint8_t background = kMaskColour;
};

// The startup recolouring table, in call order: source, colour replaced, colour put in, new
// number, list (0 ImageList3, 1 ImageList5).
constexpr std::array<std::array<int16_t, 5>, 24> kRecolourings{{
    {4, 2, 3, 78, 0},    {5, 2, 3, 79, 0},     // goblin, dark green to dark cyan
    {41, 2, 6, 80, 0},   {42, 2, 6, 81, 0},    // orc, dark green to olive
    {20, 4, 5, 82, 0},   {21, 4, 5, 83, 0},    // red demon, dark red to dark magenta
    {73, 14, 2, 84, 0},  {74, 14, 2, 85, 0},   // yellow bird, yellow to dark green
    {7, 5, 13, 13, 1},   {8, 5, 13, 14, 1},    // octopus, dark magenta to magenta
    {9, 5, 9, 15, 1},    {10, 5, 9, 16, 1},    // sea serpent, dark magenta to blue
    {63, 5, 13, 86, 0},  {64, 5, 13, 87, 0},   // tentacle, dark magenta to magenta
    {67, 12, 13, 88, 0}, {68, 12, 13, 89, 0},  // fire spirit, red to magenta
    {1, 5, 12, 17, 1},   {2, 5, 12, 18, 1},    // axe demon, dark magenta to red
    {20, 4, 2, 90, 0},   {21, 4, 2, 91, 0},    // red demon, dark red to dark green
    {25, 8, 0, 92, 0},   {26, 8, 0, 93, 0},    // skeleton, grey to black
    {69, 2, 5, 94, 0},   {70, 2, 5, 95, 0},    // snake, dark green to dark magenta
}};

void Fill(std::vector<Picture>& list, const std::string& name, int count) {
  list.assign(static_cast<size_t>(count), Picture{});
  for (int n = 1; n <= count; ++n)
    if (const EmbeddedPicture* p = FindEmbeddedPicture(name, n))
      list[static_cast<size_t>(n - 1)] = p->ToPicture();
}

Picture One(const std::string& name) {
  const EmbeddedPicture* p = FindEmbeddedPicture(name, 1);
  return p ? p->ToPicture() : Picture{};
}

}  // namespace

void Mudar_Cor(PictureLists& lists, std::span<const int16_t> R) {
  if (R.size() < 5) return;
  std::vector<Picture>& list = R[4] == 1 ? lists.list5 : lists.list3;
  const Picture* source = PictureLists::Get(list, R[0]);
  const int number = R[3];
  if (number < 1) return;
  ScratchList scratch;
  scratch.mask = static_cast<uint8_t>(R[1] & 15);
  scratch.background = static_cast<uint8_t>(R[2] & 15);
  Picture result;
  if (source) {
    // The blank picture reads as a square of the background colour; the source over it with
    // the replaced colour transparent lets the new colour through exactly there.
    result = *source;
    for (uint8_t& c : result.pixels)
      if (c == scratch.mask) c = scratch.background;
  }
  scratch = ScratchList{};
  if (static_cast<int>(list.size()) < number) list.resize(static_cast<size_t>(number));
  list[static_cast<size_t>(number - 1)] = std::move(result);
}

void Numerar_Figuras(PictureLists& lists) {
  for (const RequiredList& req : RequiredLists()) {
    if (req.list.rfind("L1.", 0) == 0) {
      const int set = std::stoi(req.list.substr(3));
      if (set >= 1 && set < static_cast<int>(lists.list1.size()))
        Fill(lists.list1[static_cast<size_t>(set)], req.list, req.count);
    } else if (req.list == "L2") {
      Fill(lists.list2, req.list, req.count);
    } else if (req.list == "L3") {
      Fill(lists.list3, req.list, req.count);
    } else if (req.list == "L5") {
      Fill(lists.list5, req.list, req.count);
    } else if (req.list == "L6") {
      Fill(lists.list6, req.list, req.count);
    }
  }
  lists.list1[0].clear();
  lists.logo = One("logo");
  lists.arrow = One("arrow");
  lists.icon = One("icon");
  lists.image1 = One("image1");
  for (const auto& row : kRecolourings) Mudar_Cor(lists, std::span<const int16_t>(row.data(), row.size()));
}

void Numerar_Figuras(Generico& g) { Numerar_Figuras(g.pictures()); }

}  // namespace velmora
