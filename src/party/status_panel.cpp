// The status panel: the layout of its labels, the refresh and the portraits.
#include "party/status_panel.h"

#include <string>
#include <string_view>
#include <vector>

#include "party/classes.h"
#include "party/text_table.h"
#include "shell/generico.h"

namespace velmora {

namespace {

// One label of a member block: place (y from the block's top), width, alignment, and the
// caption it is designed with (nullptr for the value labels, which the refresh writes).
struct BlockLabel {
  int x, y, width;
  Align align;
  const char* caption;
};

// clang-format off
constexpr BlockLabel kBlock[kPanelBlockLabels] = {
  {488,  0, 81, Align::Left,  nullptr},   //  0 name
  {488, 16, 41, Align::Left,  ""},        //  1 level caption
  {536, 16, 25, Align::Right, nullptr},   //  2 Level
  {488, 32, 57, Align::Left,  ""},        //  3 life caption
  {544, 32, 41, Align::Right, nullptr},   //  4 Life
  {584, 32, 17, Align::Left,  " /"},      //  5
  {600, 32, 41, Align::Right, nullptr},   //  6 MaxLife
  {488, 48, 57, Align::Left,  "MANA:"},   //  7 the same in both languages
  {544, 48, 41, Align::Right, nullptr},   //  8 Mana
  {584, 48, 17, Align::Left,  " /"},      //  9
  {600, 48, 41, Align::Right, nullptr},   // 10 MaxMana
  {488, 64, 57, Align::Left,  ""},        // 11 attack caption
  {544, 64, 41, Align::Right, nullptr},   // 12 Accuracy
  {584, 64, 17, Align::Left,  " /"},      // 13
  {600, 64, 41, Align::Right, nullptr},   // 14 Attack
  {488, 80, 57, Align::Left,  ""},        // 15 defense caption
  {544, 80, 41, Align::Right, nullptr},   // 16 Evasion
  {584, 80, 17, Align::Left,  " /"},      // 17
  {600, 80, 41, Align::Right, nullptr},   // 18 Defense
  {488, 96, 89, Align::Left,  ""},        // 19 next-level caption
  {576, 96, 65, Align::Right, nullptr},   // 20 ExperienceToNext
};
// clang-format on

constexpr int kLabelHeight = 17;

Element PanelLabel(int index, int x, int y, int width, Align align, float points) {
  Element e;
  e.kind = ElementKind::Label;
  e.name = "Palavra(" + std::to_string(index) + ")";
  e.left = x;
  e.top = y;
  e.width = width;
  e.height = kLabelHeight;
  e.font = Font{FontFace::Arial, points, true};
  e.color = kWhite;
  e.opaque = true;
  e.background = kBlack;
  e.align = align;
  e.visible = false;
  return e;
}

// The member field each value label of a block shows, by k (-1: not a number).
constexpr int kShownField[kPanelBlockLabels] = {
    -1,
    -1,
    MemberRecord::Level,
    -1,
    MemberRecord::Life,
    -1,
    MemberRecord::MaxLife,
    -1,
    MemberRecord::Mana,
    -1,
    MemberRecord::MaxMana,
    -1,
    MemberRecord::Accuracy,
    -1,
    MemberRecord::Attack,
    -1,
    MemberRecord::Evasion,
    -1,
    MemberRecord::Defense,
    -1,
    MemberRecord::ExperienceToNext,
};

}  // namespace

void LayOutStatusPanel(Screen& sc) {
  for (int b = 0; b < kPortraits; ++b) {
    for (int k = 0; k < kPanelBlockLabels; ++k) {
      const BlockLabel& l = kBlock[k];
      const int index = kPanelBlockLabels * b + k;
      Element e = PanelLabel(index, l.x, kPanelBlockPitch * b + l.y, l.width, l.align, k == 0 ? 9.75f : 9.0f);
      if (l.caption) e.text = l.caption;
      sc.At(Ids::kPalavra + index) = e;
    }
  }
  sc.At(Ids::kPalavra + kGoldCaptionLabel) = PanelLabel(kGoldCaptionLabel, 488, 448, 41, Align::Left, 9.0f);
  for (int label = 0; label < kPanelLabels; ++label) {
    if (!IsPanelCaption(label)) continue;
    sc.At(Ids::kPalavra + label).autosize = true;
  }
  sc.At(Ids::kPalavra + kGoldLabel) = PanelLabel(kGoldLabel, 552, 448, 89, Align::Right, 9.0f);
  // The language-dependent captions start in Portuguese.
  for (const PanelCaption& c : kPanelCaptions) sc.At(Ids::kPalavra + c.label).text = c.pt;
  // The captions lie over the numbers beside them.
  std::vector<int> numbers_then_captions;
  for (int pass = 0; pass < 2; ++pass)
    for (int label = 0; label < kPanelLabels; ++label)
      if (IsPanelCaption(label) == (pass == 1)) numbers_then_captions.push_back(Ids::kPalavra + label);
  sc.Restack(numbers_then_captions);
}

bool IsPanelCaption(int label) {
  if (label == kGoldCaptionLabel) return true;
  if (label < 0 || label >= kPanelBlockLabels * 4) return false;
  const BlockLabel& l = kBlock[label % kPanelBlockLabels];
  return l.caption && l.align == Align::Left && std::string_view(l.caption) != " /";
}

PictureRef PortraitOf(int sprite_set) {
  PictureRef portrait = PictureRef::Of(PicList::Solid, 0);
  if (sprite_set >= 1 && sprite_set <= 18)
    portrait = portrait.Over(PictureRef::Of(PicList::L1, 1, sprite_set));
  return portrait;
}

void Posicionar_Icones(Generico& g, int member) {
  if (member < 0 || member > 3) return;
  const MemberRecord& m = g.state().Party[static_cast<size_t>(member)];
  g.screen().SetPicture(Ids::kPCVisivel + member, PortraitOf(m[MemberRecord::SpriteSet]));
}

void RefreshStatusPanel(Generico& g) {
  GameState& s = g.state();
  Screen& sc = g.screen();
  for (int member = 0; member < 4; ++member) {
    MemberRecord& m = s.Party[static_cast<size_t>(member)];
    ApplyLevelRule(m);
    const int c = m[MemberRecord::Class];
    if (c < 1 || c >= kClassCount) continue;
    ApplyStatisticsRule(s, m);
    const int first = Ids::kPalavra + kPanelBlockLabels * member;
    const int name = m[MemberRecord::NameText];
    sc.SetText(first, name >= 0 && name < static_cast<int>(s.Texts.size())
                          ? s.Texts[static_cast<size_t>(name)]
                          : "");
    for (int k = 0; k < kPanelBlockLabels; ++k)
      if (kShownField[k] >= 0) sc.SetText(first + k, std::to_string(m[kShownField[k]]));
    for (int k = 0; k < kPanelBlockLabels; ++k) sc.SetVisible(first + k, true);
    const int16_t sprite_set = s.ClassStats[static_cast<size_t>(c)].SpriteSet;
    if (m[MemberRecord::SpriteSet] != sprite_set) {
      m[MemberRecord::SpriteSet] = sprite_set;
      Posicionar_Icones(g, member);
    }
  }
  sc.SetVisible(Ids::kPalavra + kGoldCaptionLabel, true);
  sc.SetVisible(Ids::kPalavra + kGoldLabel, true);
  sc.SetText(Ids::kPalavra + kGoldLabel, std::to_string(s.Gold));
  PanelShown& shown = g.panel_shown();
  shown.valid = true;
  shown.party = s.Party;
  shown.gold = s.Gold;
}

namespace {

// True while a refresh would change nothing: the member records (what the rules derive from
// and the labels show) and the gold are as the last refresh left them, the panel has not been
// hidden since (hiding it hides the gold line), and each present member's name is the text
// of its row in the current language.
bool PanelUpToDate(Generico& g) {
  const PanelShown& shown = g.panel_shown();
  const GameState& s = g.state();
  if (!shown.valid || shown.every_tick || s.Gold != shown.gold) return false;
  for (size_t m = 0; m < 4; ++m)
    if (s.Party[m].f != shown.party[m].f) return false;
  const Screen& sc = g.screen();
  if (!sc.At(Ids::kPalavra + kGoldLabel).visible) return false;
  for (int member = 0; member < 4; ++member) {
    const MemberRecord& m = s.Party[static_cast<size_t>(member)];
    const int c = m[MemberRecord::Class], name = m[MemberRecord::NameText];
    if (c < 1 || c >= kClassCount) continue;
    const std::string& text = sc.At(Ids::kPalavra + kPanelBlockLabels * member).text;
    if (name >= 0 && name < static_cast<int>(s.Texts.size()) ? text != s.Texts[static_cast<size_t>(name)]
                                                             : !text.empty())
      return false;
  }
  return true;
}

}  // namespace

void Planilha(Generico& g) {
  if (!PanelUpToDate(g)) RefreshStatusPanel(g);
}

}  // namespace velmora
