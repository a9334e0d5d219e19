// The party's shared inventory: the item table, the buy, sell and use menus and the rules that
// move gold and stock.
//
// Gold and counts stay inside what the quest file can hold: gold never goes above kMaxGold
// (the eight digits the panel shows; the file's field holds nine) and a count never goes above
// kMaxItemCount (the file's three digits) nor below 0. A purchase or a sale that would push
// past these limits does not happen at all, so nothing is paid for that is not received; only
// gold and pieces given by the story or a battle past the limit are cut off at it.
#pragma once

#include <array>
#include <cstdint>

#include "party/records.h"

namespace velmora {

class Generico;

struct GameState;

inline constexpr int kItemRows = 50;  // items 0..49; row 0 is the way out of the menus
inline constexpr int32_t kMaxGold = 99'999'999;
inline constexpr int16_t kMaxItemCount = 999;

extern const std::array<ItemRecord, kItemRows> kItemTable;

// The stock of item `item`; 0 for a number outside the table.
int ItemCount(const GameState& s, int item);

// Count of item `item` += amount (negative takes away), kept within 0..kMaxItemCount. The
// give step and the equip step move stock through this.
void ChangeItemCount(GameState& s, int item, int amount);

// Gold += amount, kept within 0..kMaxGold. Every gift and award of gold goes through this.
// Returns what really changed hands: less than `amount` where a limit stopped it.
int32_t AddGold(GameState& s, int64_t amount);

// What the buy step does with the option highlighted in the buy menu.
enum class Purchase {
  Bought,     // Gold -= price, Count += unit
  TooDear,    // Gold below the price: nothing changes (the no-gold branch)
  Cancelled,  // option 0, or the stock has no room for one more purchase: nothing changes
};
Purchase BuyChosenItem(GameState& s);

// What the sell step does with the highlighted option of the sell menu: true if sold (Gold +=
// the sale price, Count -= unit); false, changing nothing, for option 0 or when the gold would
// pass kMaxGold (the cancel branch).
bool SellChosenItem(GameState& s);

// Startup: the item table.
void Numerar_Itens(Generico& g);
// The use menu, the sell menu and the buy menu (which reads its items from the running step).
void Listar_Itens(Generico& g);
void Listar_Venda(Generico& g);
void Listar_Compra(Generico& g);

}  // namespace velmora
