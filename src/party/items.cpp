// Items: the table builder, the stock and gold rules, the buy, sell and use menus.
#include "party/items.h"

#include <algorithm>

#include "dialog/dialog.h"
#include "party/menu_options.h"
#include "shell/generico.h"

namespace velmora {

// Holds the party's stock and gold and the three menus that act on them. Each list builder fills
// the options with a value and a note, and the buy and sell steps read the highlighted option
// back: the value as the item number, the note as the price. They test every limit before changing
// anything, while ChangeItemCount and AddGold cut the result off at the limit instead.
static_assert(kItemRows <= kItemSlots, "the item table fits the state's items");

namespace {

bool IsItem(int item) { return item >= 0 && item < kItemRows; }

// The highlighted option's item, or -1 for option 0 and anything that is not an item.
int ChosenItem(const GameState& s) {
  const int i = s.AtualOpcao;
  if (i < 1 || i >= kMenuSlots) return -1;
  const int32_t item = s.MenuValues[static_cast<size_t>(i)];
  return item >= 1 && item < kItemRows ? static_cast<int>(item) : -1;
}

// The price comes from the note the menu builder stored, so the party pays what the list showed.
// AtualOpcao is used unchecked as an index, so ChosenItem must have accepted it first.
int32_t ChosenNote(const GameState& s) {
  const MenuNote& note = s.MenuNotes[static_cast<size_t>(s.AtualOpcao)];
  return note.empty ? 0 : note.value;
}

}  // namespace

// Whole records are copied, so this also sets each Count back to the table's starting stock;
// opening a quest has to come later.
void Numerar_Itens(Generico& g) {
  GameState& s = g.state();
  for (int i = 0; i < kItemRows; ++i) s.Items[static_cast<size_t>(i)] = kItemTable[static_cast<size_t>(i)];
}

int ItemCount(const GameState& s, int item) {
  return IsItem(item) ? s.Items[static_cast<size_t>(item)][ItemRecord::Count] : 0;
}

void ChangeItemCount(GameState& s, int item, int amount) {
  if (!IsItem(item)) return;
  int16_t& count = s.Items[static_cast<size_t>(item)][ItemRecord::Count];
  // The sum is made in int and clamped before it is narrowed, so it cannot wrap in 16 bits: 990 +
  // 20 is stored as 999.
  count = static_cast<int16_t>(std::clamp<int>(count + amount, 0, kMaxItemCount));
}

int32_t AddGold(GameState& s, int64_t amount) {
  const int32_t before = s.Gold;
  s.Gold = static_cast<int32_t>(std::clamp<int64_t>(int64_t{s.Gold} + amount, 0, kMaxGold));
  // With 99,999,990 gold, a gift of 50 stops at the limit and returns 9.
  return s.Gold - before;
}

Purchase BuyChosenItem(GameState& s) {
  const int item = ChosenItem(s);
  if (item < 0) return Purchase::Cancelled;
  const int32_t price = ChosenNote(s);
  if (s.Gold < price) return Purchase::TooDear;
  ItemRecord& row = s.Items[static_cast<size_t>(item)];
  // A purchase brings Unit pieces at once: with 995 in stock and a unit of 10, the total of 1005
  // is refused before any gold is taken.
  if (row[ItemRecord::Count] + row[ItemRecord::Unit] > kMaxItemCount) return Purchase::Cancelled;
  s.Gold -= price;
  row[ItemRecord::Count] = static_cast<int16_t>(row[ItemRecord::Count] + row[ItemRecord::Unit]);
  return Purchase::Bought;
}

bool SellChosenItem(GameState& s) {
  const int item = ChosenItem(s);
  if (item < 0) return false;
  const int32_t price = ChosenNote(s);
  ItemRecord& row = s.Items[static_cast<size_t>(item)];
  // A sale hands over a full unit, so a smaller remainder cannot be sold.
  if (row[ItemRecord::Count] < row[ItemRecord::Unit]) return false;
  // Widened to 64 bits so that the sum itself cannot overflow before it is compared.
  if (int64_t{s.Gold} + price > kMaxGold) return false;
  s.Gold += price;
  row[ItemRecord::Count] = static_cast<int16_t>(row[ItemRecord::Count] - row[ItemRecord::Unit]);
  return true;
}

void Listar_Compra(Generico& g) {
  GameState& s = g.state();
  const int p = s.AtualBase;
  // The running step holds the number of items at p + 1 and the item numbers from p + 2 on.
  const int count = s.Script(s.AtualDNA, p + 1);
  int n = 0;
  AddMenuOption(s, n, 50, 0, MenuNote{});
  for (int i = 1; i <= count; ++i) {
    const int item = s.Script(s.AtualDNA, p + 1 + i);
    // A number outside the table shows row 0's text but keeps its own value, which ChosenItem
    // later rejects, so choosing it cancels the purchase.
    const ItemRecord& row = s.Items[static_cast<size_t>(IsItem(item) ? item : 0)];
    // Buying costs twice the Value that Listar_Venda offers for a sale: an item of value 30 is
    // bought at 60. A full menu ends the list early.
    if (!AddMenuOption(s, n, row[ItemRecord::NameText], item, MenuNote::Of(2 * row[ItemRecord::Value])))
      break;
  }
  OpenOptionList(g, n - 1, NoteLabel::SetTextAndShow);
  // The step then moves past the last item number.
  s.AtualBase = static_cast<int16_t>(p + 1 + std::max(count, 0));
}

void Listar_Venda(Generico& g) {
  GameState& s = g.state();
  int n = 0;
  AddMenuOption(s, n, 50, 0, MenuNote{});
  for (int item = 1; item < kItemRows; ++item) {
    const ItemRecord& row = s.Items[static_cast<size_t>(item)];
    // An item of value 0 cannot be sold and is left out.
    if (row[ItemRecord::Count] >= row[ItemRecord::Unit] && row[ItemRecord::Value] > 0)
      AddMenuOption(s, n, row[ItemRecord::NameText], item, MenuNote::Of(row[ItemRecord::Value]));
  }
  OpenOptionList(g, n - 1, NoteLabel::SetTextAndShow);
  ++s.AtualBase;
}

void Listar_Itens(Generico& g) {
  GameState& s = g.state();
  int n = 0;
  // The values in this menu are script numbers, not item numbers, so ChosenItem must not be used
  // on its options.
  AddMenuOption(s, n, s.Items[0][ItemRecord::NameText], s.Items[0][ItemRecord::UseScript], MenuNote{});
  for (int item = 1; item < kItemRows; ++item) {
    const ItemRecord& row = s.Items[static_cast<size_t>(item)];
    const int where = row[ItemRecord::UsableWhere];
    // UsableWhere has to match the combat state, or be 2 for both; the note shows how many are
    // left.
    if (row[ItemRecord::Count] > 0 && (where == s.Combatendo || where == 2))
      AddMenuOption(s, n, row[ItemRecord::NameText], row[ItemRecord::UseScript],
                    MenuNote::Of(row[ItemRecord::Count]));
  }
  OpenOptionList(g, n - 1, NoteLabel::SetTextAndShow);
  ++s.AtualBase;
}

}  // namespace velmora
