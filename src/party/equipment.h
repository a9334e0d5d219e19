// Equipment: the pieces a member wears in his four body slots, which classes may wear which
// category of piece, the equipment menu and the swap of a piece in a slot.
#pragma once

#include <array>
#include <cstdint>

#include "party/records.h"

namespace velmora {

class Generico;

struct GameState;

inline constexpr int kEquipmentRows = 34;    // pieces 0..33; row 0 is the empty slot
inline constexpr int kEquipCategories = 10;  // categories 0..9
inline constexpr int kBodySlots = 4;         // 0 right hand, 1 left hand, 2 head, 3 body

extern const std::array<EquipmentRecord, kEquipmentRows> kEquipmentTable;
// 1 where a class (column 0..4) may wear the category (row).
extern const int16_t kEquipPermissionTable[kEquipCategories][5];

// The record of the piece member `m` wears in `slot`; record 0 (adds nothing) for an empty
// slot or a number outside the table.
const EquipmentRecord& WornPiece(const GameState& s, const MemberRecord& m, int slot);

// True if a member of class `class_no` may wear piece `piece`.
bool MayWear(const GameState& s, int class_no, int piece);

// Puts piece `piece` (0 = nothing) on member `member` in `slot`: the piece worn there goes
// back to stock and the new one leaves it. This is the rule the equip step carries out. A
// stock already at kMaxItemCount cannot take the worn piece back: then nothing changes, the
// piece stays worn.
void SwapEquipment(GameState& s, int member, int slot, int piece);

// Startup: the equipment table and which classes may wear which category.
void Numerar_Equipamento(Generico& g);
void Numerar_Equipaveis(Generico& g);
// The equipment menu of slot EquipSlot of member AtualPC.
void Listar_Equipamento(Generico& g);

}  // namespace velmora
