// The quest file: what a saved quest holds, its exact text layout, and how a slot is saved
// and opened.
//
// Layout, three lines of right-aligned decimal fields without separators:
//   line 1 (95 characters): Gold (9), AreaNo (6), BoatX (6), BoatY (6), Flags 0..67 (1 each)
//   line 2 (624 characters): the 26 fields of members 0..3 (6 each)
//   line 3 (150 characters): the Count of items 0..49 (3 each)
// Lines 1 and 2 end in CR LF; line 3 has no line end, so a file is exactly 873 bytes.
//
// A file is opened only if it is exactly this layout and every value is one the game can hold
// (see QuestValuesValid); otherwise it is refused whole and nothing of the game changes. A quest
// is saved only if it can be opened again, and always through a temporary file that is synced
// to disk and then renamed over the slot (util/files.h: a linked slot is saved to its target
// with its mode kept, a slot without its write bit is not saved over), so a failed save leaves
// the slot's file as it was. A failed save or open writes its reason to standard error; the
// game shows its own notice.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "party/records.h"

namespace velmora {

class Generico;
struct GameState;

inline constexpr int kSavedFlags = 68;  // flags 0..67
inline constexpr int kSavedItems = 50;  // items 0..49
inline constexpr int kQuestSlots = 4;   // slots 1..4
inline constexpr size_t kQuestLine1 = 95, kQuestLine2 = 624, kQuestLine3 = 150;
inline constexpr size_t kQuestFileSize = kQuestLine1 + 2 + kQuestLine2 + 2 + kQuestLine3;  // 873
// What the loader accepts besides: one CR LF or LF after line 3, as a text editor adds it.
inline constexpr size_t kQuestFileMaxSize = kQuestFileSize + 2;

// Everything a quest file holds.
struct SavedQuest {
  int32_t gold = 0;
  int16_t area = 0, boat_x = 0, boat_y = 0;
  std::array<int16_t, kSavedFlags> flags{};
  std::array<MemberRecord, 4> party{};
  std::array<int16_t, kSavedItems> counts{};
  bool operator==(const SavedQuest& o) const;
};

SavedQuest CaptureQuest(const GameState& s);
void RestoreQuest(const SavedQuest& q, GameState& s);

// True if every value is one the game can hold: gold 0..kMaxGold, an area with a painting
// list, the boat and every member's cell inside their grids, flags 0 or 1, a text row for the
// name, a sprite set, facing, step frame, piece of equipment, class and level inside their
// tables, experience 0..99999, life and mana not negative, counts 0..999, a leader present.
// The derived fields (recomputed by the next refresh) may hold anything their field can.
bool QuestValuesValid(const SavedQuest& q);

// The file's bytes; the values must fit their fields (QuestValuesValid guarantees it).
std::string FormatQuest(const SavedQuest& q);

// The quest the bytes hold, or nothing if they are not exactly the layout or a value is not
// one the game can hold. A field is blanks, then an optional minus sign and digits, without
// leading zeros; nothing else is accepted, but for one CR LF or LF after line 3.
std::optional<SavedQuest> ParseQuest(std::string_view bytes);

// The name of slot 1..4 in the current language (Texts rows 25..28), "" if there is none.
std::string QuestFileName(const GameState& s, int slot);

// Startup: gold, area, boat and the foe slots of a new quest.
void Numerar_Variaveis(Generico& g);
// Saves the quest in `slot`; false when it was not saved.
bool Salvar(Generico& g, int slot);
// Opens the quest of `slot`; false, changing nothing, when the file is refused.
bool Abrir(Generico& g, int slot);

}  // namespace velmora
