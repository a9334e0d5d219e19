// The quest file: the startup reset of the saved scalars, the layout, and saving and opening
// a slot.

#include "party/save_file.h"

#include <iostream>

#include "party/classes.h"
#include "party/equipment.h"
#include "party/items.h"
#include "party/status_panel.h"
#include "party/text_table.h"
#include "shell/generico.h"
#include "util/files.h"
#include "world/area_lists.h"

namespace velmora {

namespace {

// Turns the saved part of GameState into a text of three fixed-width lines and back, with
// SavedQuest as the step between. Salvar captures the state, checks it, formats it and replaces
// the slot's file. Abrir goes the other way and touches the state only after the whole file has
// been parsed and checked, so a refused file leaves the running game as it was. Both directions
// share QuestValuesValid and the same widths, so a change to the layout has to be made in
// FormatQuest and ParseQuest together.
constexpr int kGoldWidth = 9, kScalarWidth = 6, kMemberWidth = 6, kCountWidth = 3;
constexpr char kLineEnd[] = "\r\n";

// Pads on the left, so 7 in width 3 becomes two blanks and a 7. A value that is too long is
// written in full and would shift every later field, which is why the ranges are checked before
// formatting.
void PutField(std::string& out, int64_t value, int width) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), ' ');
  out += digits;
}

// Reads the field of `width` characters at `pos`: blanks, then an optional minus sign and at
// least one digit, without leading zeros and without "-0".
bool GetField(std::string_view line, size_t& pos, int width, int64_t& value) {
  // The position must not lie past the end of the line, as substr throws there; ParseQuest ensures
  // this by fixing the file's size first.
  const std::string_view f = line.substr(pos, static_cast<size_t>(width));
  pos += static_cast<size_t>(width);
  size_t i = 0;
  while (i < f.size() && f[i] == ' ') ++i;
  const bool negative = i < f.size() && f[i] == '-';
  if (negative) ++i;
  // A field of blanks only, or one ending at the minus sign, holds no number.
  if (i == f.size()) return false;
  // A single 0 passes, but 007 and -0 do not. Each value thus has one spelling, the one PutField
  // writes.
  if (f[i] == '0' && (negative || i + 1 != f.size())) return false;
  int64_t v = 0;
  for (; i < f.size(); ++i) {
    if (f[i] < '0' || f[i] > '9') return false;
    // The widest field has nine characters, so this cannot overflow 64 bits.
    v = v * 10 + (f[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

bool GetShort(std::string_view line, size_t& pos, int width, int16_t& out) {
  int64_t v = 0;
  // Six characters can hold 999999, far more than 16 bits, so the range is tested before the value
  // is narrowed.
  if (!GetField(line, pos, width, v) || v < INT16_MIN || v > INT16_MAX) return false;
  out = static_cast<int16_t>(v);
  return true;
}

bool Within(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// The largest column and row of an area's grid: the open world wraps at 126 x 111 cells.
int LastColumn(int area) { return area == 1 ? 125 : kWorldColumns - 1; }
int LastRow(int area) { return area == 1 ? 110 : kWorldRows - 1; }

// Bounds the fields that name a text, a cell, a sprite, a piece or a class. The area decides the
// grid limits, so column 125 is the last one allowed in area 1. Maxima, base and combat values are
// held only to the file's width, by MemberFits.
bool MemberValid(const MemberRecord& m, int area) {
  using F = MemberRecord;
  if (!Within(m[F::NameText], 0, kTextRows - 1)) return false;
  if (!Within(m[F::Column], 0, LastColumn(area)) || !Within(m[F::Row], 0, LastRow(area))) return false;
  if (!Within(m[F::SpriteSet], 0, 18) || !Within(m[F::Facing], 0, 3) || !Within(m[F::StepFrame], 0, 1))
    return false;
  for (int slot = 0; slot < kBodySlots; ++slot)
    if (!Within(m[F::RightHand + slot], 0, kEquipmentRows - 1)) return false;
  if (m[F::Life] < 0 || m[F::Mana] < 0) return false;
  if (!Within(m[F::Level], 1, kMaxLevel) || !Within(m[F::Experience], 0, kMaxExperience)) return false;
  // Class 0, the empty slot, is valid here; QuestValuesValid asks more of the first member.
  return Within(m[F::Class], 0, kClassCount - 1);
}

// Every member field fits its six characters.
bool MemberFits(const MemberRecord& m) {
  // The minus sign takes one of the six characters, so the negative side has only five digits.
  for (int32_t v : m.f)
    if (!Within(v, -99999, 999999)) return false;
  return true;
}

// ---- files ----

std::string SlotPath(const Generico& g, const std::string& name) {
  const std::string& dir = g.host().save_dir;
  // Without a save directory the bare name is used, relative to the current directory; otherwise
  // exactly one slash joins the two.
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

void Numerar_Variaveis(Generico& g) {
  GameState& s = g.state();
  s.Gold = 0;
  s.AreaNo = 0;
  s.BoatX = 0;
  s.BoatY = 0;
  // The last two numbers place the slots in groups of four: slot 5 gets 6 + 3 = 9 and 2 + 2 = 4.
  for (int j = 0; j < kFoeSlots; ++j)
    s.Foes[static_cast<size_t>(j)].f = {0, 0, 0, 6 + 3 * (j / 4), 2 + 2 * (j % 4)};
}

// Members are compared through their field arrays, because MemberRecord has no equality operator
// of its own.
bool SavedQuest::operator==(const SavedQuest& o) const {
  if (gold != o.gold || area != o.area || boat_x != o.boat_x || boat_y != o.boat_y) return false;
  if (flags != o.flags || counts != o.counts) return false;
  for (size_t m = 0; m < party.size(); ++m)
    if (party[m].f != o.party[m].f) return false;
  return true;
}

SavedQuest CaptureQuest(const GameState& s) {
  SavedQuest q;
  q.gold = s.Gold;
  q.area = s.AreaNo;
  q.boat_x = s.BoatX;
  q.boat_y = s.BoatY;
  // Only the first kSavedFlags flags go into the file; later ones are not kept.
  for (int k = 0; k < kSavedFlags; ++k) q.flags[static_cast<size_t>(k)] = s.Flags[static_cast<size_t>(k)];
  q.party = s.Party;
  for (int i = 0; i < kSavedItems; ++i)
    q.counts[static_cast<size_t>(i)] = s.Items[static_cast<size_t>(i)][ItemRecord::Count];
  return q;
}

// Copies without any check, so the quest must already have passed QuestValuesValid. Of each item
// only the Count is replaced: names, values and units stay as Numerar_Itens loaded them, so the
// tables have to be built before a quest is opened.
void RestoreQuest(const SavedQuest& q, GameState& s) {
  s.Gold = q.gold;
  s.AreaNo = q.area;
  s.BoatX = q.boat_x;
  s.BoatY = q.boat_y;
  for (int k = 0; k < kSavedFlags; ++k) s.Flags[static_cast<size_t>(k)] = q.flags[static_cast<size_t>(k)];
  s.Party = q.party;
  for (int i = 0; i < kSavedItems; ++i)
    s.Items[static_cast<size_t>(i)][ItemRecord::Count] = q.counts[static_cast<size_t>(i)];
}

bool QuestValuesValid(const SavedQuest& q) {
  if (!Within(q.gold, 0, kMaxGold) || !Within(q.area, 0, kLastArea)) return false;
  // The boat is held to the grid of area 1 whatever area the party is in.
  if (!Within(q.boat_x, 0, 125) || !Within(q.boat_y, 0, 110)) return false;
  // A flag is written as one character without padding, so any longer value would break the line's
  // length.
  for (int16_t flag : q.flags)
    if (flag != 0 && flag != 1) return false;
  // The area was checked above, before it is used here to choose each member's grid limits.
  for (const MemberRecord& m : q.party)
    if (!MemberValid(m, q.area) || !MemberFits(m)) return false;
  // The first slot must hold a real member; the other three may be empty.
  if (q.party[0][MemberRecord::Class] < 1) return false;
  for (int16_t count : q.counts)
    if (!Within(count, 0, kMaxItemCount)) return false;
  return true;
}

// Expects values that passed QuestValuesValid, since nothing is cut to fit. The scalars fill 9 + 6
// + 6 + 6 = 27 characters, and the flags follow directly after them.
std::string FormatQuest(const SavedQuest& q) {
  std::string out;
  out.reserve(kQuestFileSize);
  PutField(out, q.gold, kGoldWidth);
  PutField(out, q.area, kScalarWidth);
  PutField(out, q.boat_x, kScalarWidth);
  PutField(out, q.boat_y, kScalarWidth);
  for (int16_t flag : q.flags) out += std::to_string(flag);
  out += kLineEnd;
  // A member's 26 fields of six characters make 156, written in field order; renumbering
  // MemberRecord's fields would change the meaning of existing files.
  for (const MemberRecord& m : q.party)
    for (int32_t v : m.f) PutField(out, v, kMemberWidth);
  out += kLineEnd;
  // No line end follows the counts; ParseQuest measures the size without one.
  for (int16_t count : q.counts) PutField(out, count, kCountWidth);
  return out;
}

std::optional<SavedQuest> ParseQuest(std::string_view bytes) {
  // A text editor that saves the file adds a line end after line 3: one CR LF or one LF, and
  // nothing else, is let pass.
  if (bytes.size() == kQuestFileSize + 2 && bytes.substr(kQuestFileSize) == kLineEnd) {
    bytes.remove_suffix(2);
  } else if (bytes.size() == kQuestFileSize + 1 && bytes.back() == '\n') {
    bytes.remove_suffix(1);
  }
  // The exact size is settled before any slicing, so each substr below starts inside the text and
  // yields a full line.
  if (bytes.size() != kQuestFileSize) return std::nullopt;
  const std::string_view line1 = bytes.substr(0, kQuestLine1);
  // The 2 steps over the CR LF, which is compared separately below.
  const std::string_view line2 = bytes.substr(kQuestLine1 + 2, kQuestLine2);
  const std::string_view line3 = bytes.substr(kQuestLine1 + 2 + kQuestLine2 + 2, kQuestLine3);
  if (bytes.substr(kQuestLine1, 2) != kLineEnd || bytes.substr(kQuestLine1 + 2 + kQuestLine2, 2) != kLineEnd)
    return std::nullopt;
  // Filled locally, so a failure at any field simply drops the half-read quest.
  SavedQuest q;
  size_t pos = 0;
  int64_t gold = 0;
  if (!GetField(line1, pos, kGoldWidth, gold)) return std::nullopt;
  q.gold = static_cast<int32_t>(gold);  // nine characters always fit
  if (!GetShort(line1, pos, kScalarWidth, q.area) || !GetShort(line1, pos, kScalarWidth, q.boat_x) ||
      !GetShort(line1, pos, kScalarWidth, q.boat_y))
    return std::nullopt;
  // One character allows any digit here; 2 to 9 are turned down later by QuestValuesValid.
  for (int16_t& flag : q.flags)
    if (!GetShort(line1, pos, 1, flag)) return std::nullopt;
  // Each line is a view of its own, so the position starts again at 0.
  pos = 0;
  for (MemberRecord& m : q.party) {
    for (int32_t& v : m.f) {
      int64_t field = 0;
      if (!GetField(line2, pos, kMemberWidth, field)) return std::nullopt;
      v = static_cast<int32_t>(field);  // six characters always fit
    }
  }
  pos = 0;
  for (int16_t& count : q.counts)
    if (!GetShort(line3, pos, kCountWidth, count)) return std::nullopt;
  // Well-formed numbers may still be out of range, such as a class of 7, so the values are tested
  // once all are read.
  if (!QuestValuesValid(q)) return std::nullopt;
  return q;
}

// Slot 1 takes its name from text row 25. An empty result means there is no usable file, and both
// Salvar and Abrir then return false.
std::string QuestFileName(const GameState& s, int slot) {
  if (slot < 1 || slot > kQuestSlots) return {};
  // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): slot is 1..kQuestSlots here, 24 + slot cannot overflow
  const std::string& name = s.Texts[static_cast<size_t>(24 + slot)];
  // A plain file name in the save directory: letters, digits, '-' and '_' only.
  for (char c : name) {
    // Neither a slash nor a dot gets through, so the name cannot lead out of the save directory.
    // An empty text passes the loop and is returned empty, the same sign of failure.
    const bool plain =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!plain) return {};
  }
  return name;
}

bool Salvar(Generico& g, int slot) {
  const std::string name = QuestFileName(g.state(), slot);
  if (name.empty()) return false;
  // The check and the formatting work on this one copy, so what is written is exactly what was
  // tested.
  const SavedQuest q = CaptureQuest(g.state());
  // Never write a quest that could not be opened again.
  if (!QuestValuesValid(q)) return false;
  std::string error;
  if (ReplaceFile(SlotPath(g, name), FormatQuest(q), &error)) return true;
  // The game shows its own notice; the reason is for the player's terminal or the packager.
  std::cerr << "velmora: the quest was not saved: " << error << "\n";
  return false;
}

bool Abrir(Generico& g, int slot) {
  const std::string name = QuestFileName(g.state(), slot);
  if (name.empty()) return false;
  const std::string path = SlotPath(g, name);
  std::string error;
  // A file that cannot be read ends here with its own reason; one that is read but does not parse
  // is reported separately below.
  const std::optional<std::string> bytes = ReadRegularFile(path, kQuestFileMaxSize + 1, &error);
  if (!bytes) {
    std::cerr << "velmora: the quest was not opened: " << error << "\n";
    return false;
  }
  const std::optional<SavedQuest> q = ParseQuest(*bytes);
  if (!q) {
    std::cerr << "velmora: the quest was not opened: " << path << ": not a quest file of this game\n";
    return false;
  }
  // From here on nothing can fail, so the state is never left partly replaced.
  RestoreQuest(*q, g.state());
  // The test reads the sprite sets just restored, so this has to follow RestoreQuest; members that
  // are not drawn are passed over.
  for (int m = 0; m < 4; ++m)
    if (g.state().Party[static_cast<size_t>(m)][MemberRecord::SpriteSet] > 0) Posicionar_Icones(g, m);
  return true;
}

}  // namespace velmora
