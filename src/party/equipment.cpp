// Equipment: the two table builders, the permission test, the swap of a piece and the
// equipment menu of one body slot.
#include "party/equipment.h"

#include "dialog/dialog.h"
#include "party/items.h"
#include "party/menu_options.h"
#include "shell/generico.h"

namespace velmora {

// Keeps the equipment rules on top of two tables copied into GameState at startup.
// Listar_Equipamento offers the pieces that fit a slot, the member's class and the stock, with the
// piece number as the option's value, and SwapEquipment exchanges a worn piece against that stock.
// A worn piece is not counted in stock, so each swap has to move both counts together with the
// slot.
static_assert(kEquipmentRows <= kEquipmentSlots, "the equipment table fits the state's pieces");

namespace {

bool InTable(int piece) { return piece >= 0 && piece < kEquipmentRows; }

const std::string& TextOf(const GameState& s, int row) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  // cppcheck-suppress returnTempReference ; both branches are lasting lvalues, no temporary
  return row >= 0 && row < static_cast<int>(s.Texts.size()) ? s.Texts[static_cast<size_t>(row)] : kNone;
}

}  // namespace

void Numerar_Equipamento(Generico& g) {
  GameState& s = g.state();
  for (int e = 0; e < kEquipmentRows; ++e)
    s.Equipment[static_cast<size_t>(e)] = kEquipmentTable[static_cast<size_t>(e)];
}

void Numerar_Equipaveis(Generico& g) {
  GameState& s = g.state();
  for (int c = 0; c < kEquipCategories; ++c)
    for (int k = 0; k < 5; ++k) s.EquipPermission[c][k] = kEquipPermissionTable[c][k];
}

const EquipmentRecord& WornPiece(const GameState& s, const MemberRecord& m, int slot) {
  // The four worn pieces sit in consecutive fields from RightHand, so slot 2 reads field 10, Head.
  const int piece = slot >= 0 && slot < kBodySlots ? m[MemberRecord::RightHand + slot] : 0;
  return s.Equipment[static_cast<size_t>(InTable(piece) ? piece : 0)];
}

bool MayWear(const GameState& s, int class_no, int piece) {
  if (!InTable(piece) || class_no < 0 || class_no > 4) return false;
  const int category = s.Equipment[static_cast<size_t>(piece)][EquipmentRecord::Category];
  if (category < 0 || category > 10) return false;
  return s.EquipPermission[category][class_no] == 1;
}

// Neither class permission nor stock is tested here; the menu filters both before a piece can be
// chosen.
void SwapEquipment(GameState& s, int member, int slot, int piece) {
  if (member < 0 || member > 3 || slot < 0 || slot >= kBodySlots || !InTable(piece)) return;
  MemberRecord& m = s.Party[static_cast<size_t>(member)];
  const int old = m[MemberRecord::RightHand + slot];
  // -1 stands for no stock to move: an empty slot gives nothing back, and piece 0 below takes
  // nothing out.
  const int old_item =
      old > 0 && InTable(old) ? s.Equipment[static_cast<size_t>(old)][EquipmentRecord::ItemNo] : -1;
  const int new_item = piece > 0 ? s.Equipment[static_cast<size_t>(piece)][EquipmentRecord::ItemNo] : -1;
  // A piece goes back only to a stock that has room for it; the same kind put on again moves
  // nothing.
  if (old_item >= 0 && old_item != new_item && ItemCount(s, old_item) >= kMaxItemCount) return;
  // With equal item numbers at a full stock of 999, the +1 would be cut off and the -1 would still
  // count, losing one.
  if (old_item != new_item) {
    if (old_item >= 0) ChangeItemCount(s, old_item, 1);
    if (new_item >= 0) ChangeItemCount(s, new_item, -1);
  }
  m[MemberRecord::RightHand + slot] = piece;
}

void Listar_Equipamento(Generico& g) {
  GameState& s = g.state();
  // The option highlighted on entry is the body slot; it is kept in EquipSlot, which the filter
  // below uses.
  s.EquipSlot = s.AtualOpcao;
  const MemberRecord& m = s.Party[static_cast<size_t>(s.AtualPC & 3)];
  ShowDialogTexts(g, TextOf(s, 58), TextOf(s, WornPiece(s, m, s.EquipSlot)[EquipmentRecord::NameText]));
  int n = 0;
  // Value 0 is piece 0, which SwapEquipment takes as wearing nothing.
  AddMenuOption(s, n, 50, 0);
  for (int e = 1; e < kEquipmentRows; ++e) {
    const EquipmentRecord& piece = s.Equipment[static_cast<size_t>(e)];
    if (piece[EquipmentRecord::Slot] != s.EquipSlot) continue;
    if (!MayWear(s, m[MemberRecord::Class], e)) continue;
    // A piece being worn is listed only if a spare one is in stock.
    if (ItemCount(s, piece[EquipmentRecord::ItemNo]) <= 0) continue;
    AddMenuOption(s, n, piece[EquipmentRecord::NameText], e);
  }
  OpenOptionList(g, n - 1, NoteLabel::Leave);
  ++s.AtualBase;
}

}  // namespace velmora
