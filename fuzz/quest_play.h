// A quest built from any bytes inside what the loader accepts, opened through the title menu
// and played by keys: the shared body of the libFuzzer target (fuzz/quest_play_fuzz.cpp) and of
// the corpus test (tests/fuzz_corpus_test.cpp).
//
// The first bytes choose every saved value inside its range (an area with a painting list,
// cells inside its grid, a leader present, ...); the rest are key presses, each followed by a
// few ticks. What must hold: the quest opens as it was saved; while it is played the gold and
// the item counts stay inside what a quest file can hold; and a save made after the keys, when
// the game accepts it, opens back as the same quest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "party/classes.h"
#include "party/equipment.h"
#include "party/items.h"
#include "party/save_file.h"
#include "party/text_table.h"
#include "shell/generico.h"
#include "world/area_lists.h"

namespace velmora::fuzz {

inline constexpr int kMaxPlayedKeys = 96;

// Takes numbers from the front of the bytes (zeros once they run out).
class Bytes {
 public:
  explicit Bytes(std::string_view b) : b_(b) {}
  uint32_t Next(int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | (i_ < b_.size() ? static_cast<uint8_t>(b_[i_++]) : 0u);
    return v;
  }
  // A value lo..hi.
  int32_t In(int64_t lo, int64_t hi, int n = 4) {
    return static_cast<int32_t>(lo + Next(n) % static_cast<uint64_t>(hi - lo + 1));
  }
  std::string_view Rest() const { return b_.substr(std::min(i_, b_.size())); }

 private:
  std::string_view b_;
  size_t i_ = 0;
};

// The quest the first bytes choose; every value inside the loader's ranges.
inline SavedQuest BuildQuest(Bytes& in) {
  using F = MemberRecord;
  SavedQuest q;
  q.gold = in.In(0, kMaxGold);
  q.area = static_cast<int16_t>(in.In(0, kLastArea, 2));
  q.boat_x = static_cast<int16_t>(in.In(0, 125, 2));
  q.boat_y = static_cast<int16_t>(in.In(0, 110, 2));
  for (int16_t& f : q.flags) f = static_cast<int16_t>(in.Next(1) & 1);
  const int last_column = q.area == 1 ? 125 : kWorldColumns - 1,
            last_row = q.area == 1 ? 110 : kWorldRows - 1;
  for (size_t k = 0; k < q.party.size(); ++k) {
    MemberRecord& m = q.party[k];
    for (int32_t& v : m.f) v = in.In(-99999, 999999);  // the derived fields: anything a field holds
    m[F::NameText] = in.In(0, kTextRows - 1, 2);
    m[F::Column] = in.In(0, last_column, 2);
    m[F::Row] = in.In(0, last_row, 2);
    m[F::SpriteSet] = in.In(0, 18, 1);
    m[F::Facing] = in.In(0, 3, 1);
    m[F::StepFrame] = in.In(0, 1, 1);
    for (int slot = 0; slot < kBodySlots; ++slot) m[F::RightHand + slot] = in.In(0, kEquipmentRows - 1, 1);
    m[F::Life] = in.In(0, 999999);
    m[F::Mana] = in.In(0, 999999);
    m[F::Level] = in.In(1, kMaxLevel, 1);
    m[F::Experience] = in.In(0, kMaxExperience);
    m[F::Class] = in.In(k == 0 ? 1 : 0, kClassCount - 1, 1);  // a leader is present
  }
  for (int16_t& c : q.counts) c = static_cast<int16_t>(in.In(0, kMaxItemCount, 2));
  return q;
}

// The game from its start to the quest of slot 1 opened: the language (PORTUGUÊS), OPEN QUEST,
// slot 1, each chosen by the arrows and Ctrl.
class QuestPlay {
 public:
  explicit QuestPlay(const std::string& dir) : g_(Host{640, 480, dir, 7, [] { return uint64_t{500}; }}) {
    g_.Inicializar();
    Ticks(3);
    Choose(1);  // PORTUGUÊS
    Choose(1);  // ABRIR BUSCA
    Choose(1);  // BUSCA1
  }
  void Ticks(int n) {
    for (int i = 0; i < n && !g_.quit(); ++i) g_.Tick();
  }
  void Choose(int option) {
    for (int i = 0; i < option; ++i) g_.KeyDown(keys::kDown);
    g_.KeyDown(keys::kCtrl);
    Ticks(12);
  }
  Generico& game() { return g_; }

 private:
  Generico g_;
};

// "" when everything held, else what did not.
inline std::string CheckQuestPlay(std::string_view bytes, const std::filesystem::path& dir) {
  Bytes in(bytes);
  const SavedQuest q = BuildQuest(in);
  if (!QuestValuesValid(q)) return "the builder made a quest the loader refuses";
  std::filesystem::remove(dir / "BUSCA1");
  std::ofstream(dir / "BUSCA1", std::ios::binary) << FormatQuest(q);
  QuestPlay play(dir.string());
  GameState& s = play.game().state();
  if (s.StatusPanelOn != 1) return "the quest was not opened";
  const SavedQuest opened = CaptureQuest(s);
  if (opened.gold != q.gold || opened.area != q.area || opened.flags != q.flags || opened.counts != q.counts)
    return "the opened quest is not the saved one";

  static constexpr int kKeys[] = {keys::kUp,   keys::kDown,  keys::kLeft, keys::kRight,
                                  keys::kCtrl, keys::kSpace, keys::kCtrl, keys::kDown};
  int pressed = 0;
  for (char c : in.Rest()) {
    if (++pressed > kMaxPlayedKeys || play.game().quit()) break;
    const auto b = static_cast<uint8_t>(c);
    play.game().KeyDown(kKeys[b & 7]);
    play.Ticks(1 + (b >> 3));
    if (s.Gold < 0 || s.Gold > kMaxGold) return "gold outside what a quest file holds";
    for (const ItemRecord& item : s.Items)
      if (item[ItemRecord::Count] < 0 || item[ItemRecord::Count] > kMaxItemCount)
        return "an item count out of range";
  }
  if (play.game().quit()) return "";
  const SavedQuest now = CaptureQuest(s);
  std::filesystem::remove(dir / "BUSCA2");
  if (!Salvar(play.game(), 2)) return QuestValuesValid(now) ? "a quest the game can hold was not saved" : "";
  std::ifstream saved(dir / "BUSCA2", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  const std::optional<SavedQuest> back = ParseQuest(text);
  if (!back || !(*back == now)) return "a saved quest does not open as itself";
  return "";
}

}  // namespace velmora::fuzz
