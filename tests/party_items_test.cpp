/*
 * Follows items and gold through buying, selling, using and wearing. A listing call fills the menu
 * arrays in the game state, Choose sets the option, and a deal function then reads that option
 * from the same arrays, so a menu must be listed before anything is bought or sold. Shop menus
 * also need a script to read their item numbers from, which OwnScript supplies. The last test
 * joins these steps into one visit to a shop, with the status panel refreshed to show the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "party/equipment.h"
#include "party/items.h"
#include "party/status_panel.h"
#include "party_fixture.h"
#include "script/opcodes.h"

namespace velmora {
namespace {

using I = ItemRecord;
// These are item numbers, which differ from equipment numbers: the dagger is item 8 but piece 5.
// Menus for buying and selling hold item numbers, the equipment menu holds piece numbers.
constexpr int kArrows = 9, kDagger = 8, kLeatherArmour = 4, kHeal = 5, kMana = 6, kRevive = 7;

// Runs a script of our own under number 300, standing on element `base`.
struct OwnScript {
  // The state keeps a pointer into `e`, not a copy, so this object must outlive every call that
  // reads the script, and `e` must not be resized. A second OwnScript takes over number 300 from
  // the first.
  OwnScript(GameState& s, std::vector<int16_t> elements, int base) : e(std::move(elements)) {
    s.ScriptData[300] = e.data();
    s.ScriptLength[300] = static_cast<int16_t>(e.size());
    s.AtualDNA = 300;
    s.AtualBase = static_cast<int16_t>(base);
  }
  std::vector<int16_t> e;
};

struct Option {
  int text;
  int32_t value;
  int note;  // -1: no note
};

// The list includes option 0, hence the + 1. A wrong size ends only this helper, before the loop
// can index past the filled options; the calling test goes on.
void ExpectMenu(const GameState& s, const std::vector<Option>& options, const std::string& at) {
  ASSERT_EQ(s.MaximaOpcao + 1, static_cast<int>(options.size())) << at;
  for (size_t i = 0; i < options.size(); ++i) {
    EXPECT_EQ(s.MenuTextIds[i], options[i].text) << at << " option " << i;
    EXPECT_EQ(s.MenuValues[i], options[i].value) << at << " option " << i;
    EXPECT_EQ(s.MenuNotes[i], options[i].note < 0 ? MenuNote{} : MenuNote::Of(options[i].note))
        << at << " option " << i;
  }
  EXPECT_EQ(s.Modo, 1) << at;
  EXPECT_EQ(s.AtualOpcao, 0) << at;
}

// Only moves the selection. No key is pressed and no script step runs, so the test calls the deal
// function itself.
void Choose(GameState& s, int option) { s.AtualOpcao = static_cast<int16_t>(option); }

TEST(PartyItems, EveryPieceOfEquipmentIsTheItemOfTheSameName) {
  testing::NewQuest q;
  const GameState& s = q.s();
  // Row 0 means no piece and is left out. The item number is range checked with assertions first,
  // because it is then used as an index.
  for (int e = 1; e < kEquipmentRows; ++e) {
    const EquipmentRecord& piece = s.Equipment[static_cast<size_t>(e)];
    const int item = piece[EquipmentRecord::ItemNo];
    ASSERT_GT(item, 0) << e;
    ASSERT_LT(item, kItemRows) << e;
    EXPECT_EQ(s.Items[static_cast<size_t>(item)][I::NameText], piece[EquipmentRecord::NameText]) << e;
    EXPECT_EQ(s.Items[static_cast<size_t>(item)][I::UseScript], 33) << e;
  }
  for (int i = 0; i < kItemRows; ++i) EXPECT_EQ(s.Items[static_cast<size_t>(i)][I::Count], 0) << i;
}

TEST(PartyItems, BuyMenuReadsTheShopStepAndStopsOnItsLastItem) {
  testing::NewQuest q;
  GameState& s = q.s();
  // The blacksmith: DAGGER, ROBE, LEATHER ARMOUR.
  OwnScript script(s, {Say, 42, 43, ShopMenu, 3, 8, 16, 4, Wait, Buy, 8, 13, End}, 3);
  // The step stands on element 3: the count 3 is at element 4 and the items at 5 to 7, so reading
  // ends on 7. The notes are prices, twice the value: the dagger is worth 5 and costs 10.
  Listar_Compra(q.g);
  ExpectMenu(s, {{50, 0, -1}, {76, 8, 10}, {108, 16, 10}, {10, 4, 30}}, "blacksmith");
  EXPECT_EQ(s.AtualBase, 7);  // the last item number; the step adds one more
  EXPECT_EQ(q.sc().Opcao().text, "NADA");
  EXPECT_TRUE(q.sc().SubOpcao().visible);
  EXPECT_EQ(q.sc().SubOpcao().text, "");
  // Arrows are sold for twice their value of 5, ten at a time.
  OwnScript arrows(s, {ShopMenu, 2, kArrows, 41, Wait, End}, 0);
  Listar_Compra(q.g);
  ExpectMenu(s, {{50, 0, -1}, {79, kArrows, 10}, {219, 41, 40}}, "archer");
  EXPECT_EQ(s.AtualBase, 3);
}

// A price covers one unit, which is ten pieces for arrows: 3 become 13 for 10 gold. At 990 another
// ten would make 1000, over the limit of 999, so the deal is cancelled and no gold is taken; 989
// just fits.
TEST(PartyItems, BuyingChargesThePriceAndAddsOneUnit) {
  struct Case {
    const char* name;
    int32_t gold;
    int option;  // in the menu DAGGER, ARROWS, POTION OF REVIVE
    int16_t count_before;
    Purchase result;
    int32_t gold_after;
    int16_t count_after;
  };
  const Case cases[] = {
      {"dagger", 100, 1, 0, Purchase::Bought, 90, 1},
      {"exact price", 10, 1, 0, Purchase::Bought, 0, 1},
      {"too dear", 9, 1, 0, Purchase::TooDear, 9, 0},
      {"option 0", 100, 0, 0, Purchase::Cancelled, 100, 0},
      {"arrows ten at a time", 25, 2, 3, Purchase::Bought, 15, 13},
      {"revive", 100, 3, 0, Purchase::Bought, 0, 1},
      {"no room for ten more arrows", 100, 2, 990, Purchase::Cancelled, 100, 990},
      {"room for the last ten", 100, 2, 989, Purchase::Bought, 90, 999},
  };
  for (const Case& c : cases) {
    testing::NewQuest q;
    GameState& s = q.s();
    OwnScript script(s, {ShopMenu, 3, kDagger, kArrows, kRevive, Wait, End}, 0);
    Listar_Compra(q.g);
    // Option 0 names no item, so the dagger's count is watched instead to show that nothing was
    // added.
    const int item = c.option == 0 ? kDagger : s.MenuValues[static_cast<size_t>(c.option)];
    s.Items[static_cast<size_t>(item)][I::Count] = c.count_before;
    s.Gold = c.gold;
    Choose(s, c.option);
    EXPECT_EQ(BuyChosenItem(s), c.result) << c.name;
    EXPECT_EQ(s.Gold, c.gold_after) << c.name;
    EXPECT_EQ(s.Items[static_cast<size_t>(item)][I::Count], c.count_after) << c.name;
  }
}

TEST(PartyItems, SellMenuOffersWholeUnitsOfItemsWithAValue) {
  testing::NewQuest q;
  GameState& s = q.s();
  s.AtualBase = 3;
  Listar_Venda(q.g);
  ExpectMenu(s, {{50, 0, -1}}, "empty pockets");
  // The sell menu has no item numbers to skip, so it moves on by a single element.
  EXPECT_EQ(s.AtualBase, 4);
  s.Items[kArrows][I::Count] = 9;  // less than one unit: not for sale
  s.Items[kDagger][I::Count] = 2;
  s.Items[19][I::Count] = 1;   // ARBUN STAR, value 0
  s.Items[42][I::Count] = 1;   // MISTIC ROBE, value 0
  s.Items[41][I::Count] = 10;  // ARROWS OF FORCE
  Listar_Venda(q.g);
  // The notes are now what one unit pays, the plain value: 5 for a dagger, 20 for ten ARROWS OF
  // FORCE. Nine plain arrows do not make a unit and are left out.
  ExpectMenu(s, {{50, 0, -1}, {76, kDagger, 5}, {219, 41, 20}}, "some goods");
  s.Items[kArrows][I::Count] = 10;
  Listar_Venda(q.g);
  ExpectMenu(s, {{50, 0, -1}, {76, kDagger, 5}, {79, kArrows, 5}, {219, 41, 20}}, "ten arrows");
  EXPECT_TRUE(q.sc().SubOpcao().visible);
}

TEST(PartyItems, SellingPaysTheValueAndTakesOneUnit) {
  testing::NewQuest q;
  GameState& s = q.s();
  s.Items[kArrows][I::Count] = 25;
  s.Items[kDagger][I::Count] = 1;
  s.Gold = 7;
  Listar_Venda(q.g);  // NADA, DAGGER, ARROWS
  // Option 2 is the arrows: ten of the 25 go and 5 gold comes in, so 7 becomes 12.
  Choose(s, 2);
  EXPECT_TRUE(SellChosenItem(s));
  EXPECT_EQ(s.Gold, 12);
  EXPECT_EQ(s.Items[kArrows][I::Count], 15);
  Choose(s, 0);
  EXPECT_FALSE(SellChosenItem(s));
  EXPECT_EQ(s.Gold, 12);
  // A sale that would take the gold past what the panel and the quest file hold is not made.
  s.Gold = kMaxGold - 4;
  Choose(s, 1);
  EXPECT_FALSE(SellChosenItem(s));
  EXPECT_EQ(s.Gold, kMaxGold - 4);
  EXPECT_EQ(s.Items[kDagger][I::Count], 1);
  // The dagger pays 5, so this is the highest amount of gold at which the sale still goes through;
  // one more and it is refused with the dagger kept.
  s.Gold = kMaxGold - 5;
  EXPECT_TRUE(SellChosenItem(s));
  EXPECT_EQ(s.Gold, kMaxGold);
  EXPECT_EQ(s.Items[kDagger][I::Count], 0);
}

TEST(PartyItems, UseMenuOffersHeldItemsUsableHereWithTheirCounts) {
  testing::NewQuest q;
  GameState& s = q.s();
  s.Items[kHeal][I::Count] = 3;
  s.Items[kRevive][I::Count] = 1;
  s.Items[kArrows][I::Count] = 5;
  s.Items[12][I::Count] = 1;  // VELMORA POWDER, script 81
  s.Combatendo = 0;
  Listar_Itens(q.g);
  // Here the value of an option is the item's use script and the note is the count held, unlike in
  // the shop menus. All three pieces of equipment and potions offered on the map need only be
  // held, even 5 arrows.
  ExpectMenu(s, {{59, 0, -1}, {61, 29, 3}, {63, 31, 1}, {79, 33, 5}, {94, 81, 1}}, "on the map");
  EXPECT_EQ(q.sc().Opcao().text, "CANCELAR");
  s.Combatendo = 1;
  s.Items[kMana][I::Count] = 2;
  Listar_Itens(q.g);
  // Arrows and the powder are still held but drop out, as they are usable on the map only.
  ExpectMenu(s, {{59, 0, -1}, {61, 29, 3}, {62, 30, 2}, {63, 31, 1}}, "in battle");
  s.Items[kHeal][I::Count] = 0;
  s.Items[kMana][I::Count] = 0;
  s.Items[kRevive][I::Count] = 0;
  Listar_Itens(q.g);
  ExpectMenu(s, {{59, 0, -1}}, "in battle, no potions");
}

TEST(PartyItems, GoldAndCountsStayWithinWhatTheQuestFileHolds) {
  testing::NewQuest q;
  GameState& s = q.s();
  EXPECT_EQ(AddGold(s, 150), 150);
  EXPECT_EQ(s.Gold, 150);
  // The return value is the change actually made: with 150 already there, only kMaxGold - 150
  // fits.
  EXPECT_EQ(AddGold(s, int64_t{kMaxGold} * 3), kMaxGold - 150);  // what really went in
  EXPECT_EQ(s.Gold, kMaxGold);
  EXPECT_EQ(AddGold(s, -int64_t{kMaxGold} * 2), -kMaxGold);
  EXPECT_EQ(s.Gold, 0);
  ChangeItemCount(s, kHeal, 1);
  ChangeItemCount(s, kHeal, -1);
  ChangeItemCount(s, kHeal, -1);
  EXPECT_EQ(s.Items[kHeal][I::Count], 0);
  ChangeItemCount(s, kHeal, 5000);
  EXPECT_EQ(s.Items[kHeal][I::Count], kMaxItemCount);
  ChangeItemCount(s, 50, 1);  // not an item: nothing happens
  ChangeItemCount(s, -1, 1);
  EXPECT_EQ(s.Items[50][I::Count], 0);
}

// ELDEN's hundred gold at the blacksmith: a LEATHER ARMOUR and a DAGGER bought, worn by
// GALIAN, and the dagger sold back.
TEST(PartyItems, BlacksmithLeatherArmourAndDagger) {
  testing::NewQuest q;
  GameState& s = q.s();
  s.Gold = 100;
  s.StatusPanelOn = 1;
  OwnScript shop(s, {Say, 42, 43, ShopMenu, 3, 8, 16, 4, Wait, Buy, 8, 13, End}, 3);
  Listar_Compra(q.g);
  Choose(s, 3);
  ASSERT_EQ(BuyChosenItem(s), Purchase::Bought);
  Choose(s, 1);
  ASSERT_EQ(BuyChosenItem(s), Purchase::Bought);
  EXPECT_EQ(s.Gold, 60);
  Planilha(q.g);
  Screen& sc = q.sc();
  EXPECT_EQ(sc.Palavra(12).text, "25");  // accuracy / attack
  EXPECT_EQ(sc.Palavra(14).text, "30");
  EXPECT_EQ(sc.Palavra(18).text, "30");  // defense
  // The field menu: member GALIAN, slot body, then slot right hand.
  s.AtualPC = 0;
  // Each pair is a body slot and the piece expected in it: the body gets piece 4, the right hand
  // piece 5. Listing stores the slot in EquipSlot, which the swap then reads.
  for (const auto& [slot, piece] : {std::pair{3, 4}, std::pair{0, 5}}) {
    Choose(s, slot);
    Listar_Equipamento(q.g);
    ASSERT_EQ(s.MaximaOpcao, 1) << slot;
    EXPECT_EQ(s.MenuValues[1], piece);
    SwapEquipment(s, s.AtualPC, s.EquipSlot, s.MenuValues[1]);
  }
  Planilha(q.g);
  EXPECT_EQ(sc.Palavra(12).text, "30");  // DAGGER: accuracy +5, attack +10
  EXPECT_EQ(sc.Palavra(14).text, "40");
  EXPECT_EQ(sc.Palavra(18).text, "50");  // LEATHER ARMOUR: defense +20
  // Wearing a piece takes it out of the stock, so the sell menu that follows finds nothing to
  // offer.
  EXPECT_EQ(s.Items[kLeatherArmour][I::Count], 0);
  EXPECT_EQ(s.Items[kDagger][I::Count], 0);
  // Worn, the dagger is not for sale; taken off, it sells for 5.
  Listar_Venda(q.g);
  EXPECT_EQ(s.MaximaOpcao, 0);
  SwapEquipment(s, 0, 0, 0);
  // The menu has to be listed again after the swap, since the earlier listing held option 0 alone.
  Listar_Venda(q.g);
  ExpectMenu(s, {{50, 0, -1}, {76, kDagger, 5}}, "dagger taken off");
  Choose(s, 1);
  ASSERT_TRUE(SellChosenItem(s));
  EXPECT_EQ(s.Gold, 65);
  EXPECT_EQ(s.Items[kDagger][I::Count], 0);
  Planilha(q.g);
  EXPECT_EQ(sc.Palavra(kGoldLabel).text, "65");
}

}  // namespace
}  // namespace velmora
