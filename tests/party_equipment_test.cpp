#include <gtest/gtest.h>

#include <set>
#include <string>

#include "party/equipment.h"
#include "party/items.h"
#include "party_fixture.h"

namespace velmora {
namespace {

using F = MemberRecord;
using I = ItemRecord;
using E = EquipmentRecord;

std::set<int> Wearable(const GameState& s, int class_no) {
  std::set<int> pieces;
  for (int e = 1; e < kEquipmentRows; ++e)
    if (MayWear(s, class_no, e)) pieces.insert(e);
  return pieces;
}

TEST(PartyEquipment, PermissionsByClass) {
  testing::NewQuest q;
  const GameState& s = q.s();
  // ELDEN: the staff, the dagger, the robe, the hood, the bracelet and the three mystic pieces.
  EXPECT_EQ(Wearable(s, 4), (std::set<int>{5, 9, 10, 26, 27, 28, 30, 31}));
  // Only ARVIUS: the two better bows, the arrows of force and the mystic helmet.
  for (int e : {14, 15, 25, 33}) {
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(MayWear(s, c, e), c == 2) << e << " class " << c;
  }
  // Only GALIAN: the pieces of category 1 (force and star).
  for (int e : {12, 13, 18, 21, 24}) {
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(MayWear(s, c, e), c == 1) << e << " class " << c;
  }
  EXPECT_EQ(Wearable(s, 3), (std::set<int>{2, 3, 4, 8, 9, 10, 11, 16, 17, 19, 20, 22, 23, 28, 29, 32}));
  EXPECT_FALSE(MayWear(s, 1, 34));
  EXPECT_FALSE(MayWear(s, 5, 1));
}

// Every piece in stock, twice: the menu of each slot for each class.
TEST(PartyEquipment, MenuOffersWearablePiecesOfTheSlotInStock) {
  testing::NewQuest q;
  GameState& s = q.s();
  for (int e = 1; e < kEquipmentRows; ++e)
    s.Items[static_cast<size_t>(s.Equipment[static_cast<size_t>(e)][E::ItemNo])][I::Count] = 2;
  for (int c = 1; c <= 4; ++c) {
    s.Party[2][F::Class] = c;
    s.AtualPC = 2;
    for (int slot = 0; slot < kBodySlots; ++slot) {
      s.AtualOpcao = static_cast<int16_t>(slot);
      s.AtualBase = 10;
      Listar_Equipamento(q.g);
      std::set<int> expected;
      for (int e : Wearable(s, c))
        if (s.Equipment[static_cast<size_t>(e)][E::Slot] == slot) expected.insert(e);
      std::set<int> offered;
      for (int i = 1; i <= s.MaximaOpcao; ++i) {
        offered.insert(s.MenuValues[static_cast<size_t>(i)]);
        EXPECT_EQ(s.MenuTextIds[static_cast<size_t>(i)],
                  s.Equipment[static_cast<size_t>(s.MenuValues[static_cast<size_t>(i)])][E::NameText]);
      }
      const std::string at = "class " + std::to_string(c) + " slot " + std::to_string(slot);
      EXPECT_EQ(offered, expected) << at;
      EXPECT_EQ(s.EquipSlot, slot) << at;
      EXPECT_EQ(s.MenuTextIds[0], 50) << at;
      EXPECT_EQ(s.MenuValues[0], 0) << at;
      EXPECT_EQ(s.AtualBase, 11) << at;
      EXPECT_EQ(s.Modo, 1) << at;
    }
  }
}

TEST(PartyEquipment, MenuShowsTheWornPieceAndOffersOnlyMoreInStock) {
  testing::NewQuest q;
  GameState& s = q.s();
  Screen& sc = q.sc();
  s.AtualPC = 0;
  s.AtualOpcao = 0;  // right hand
  Listar_Equipamento(q.g);
  EXPECT_EQ(sc.Texto(0).text, "ITEM ANTIGO:");
  EXPECT_EQ(sc.Texto(1).text, "NADA");
  EXPECT_EQ(s.MaximaOpcao, 0);
  s.Items[1][I::Count] = 1;  // one SWORD
  s.AtualOpcao = 0;
  Listar_Equipamento(q.g);
  ASSERT_EQ(s.MaximaOpcao, 1);
  SwapEquipment(s, 0, s.EquipSlot, s.MenuValues[1]);
  EXPECT_EQ(s.Party[0][F::RightHand], 1);
  EXPECT_EQ(s.Items[1][I::Count], 0);
  // Worn and none left: only option 0, which takes it off.
  s.AtualOpcao = 0;
  Listar_Equipamento(q.g);
  EXPECT_EQ(sc.Texto(1).text, "ESPADA");
  EXPECT_EQ(s.MaximaOpcao, 0);
  // A second sword: chosen again, count and slot stay as they were.
  s.Items[1][I::Count] = 1;
  s.AtualOpcao = 0;
  Listar_Equipamento(q.g);
  ASSERT_EQ(s.MaximaOpcao, 1);
  SwapEquipment(s, 0, 0, s.MenuValues[1]);
  EXPECT_EQ(s.Party[0][F::RightHand], 1);
  EXPECT_EQ(s.Items[1][I::Count], 1);
  // Swapped for a dagger: the sword goes back to stock.
  s.Items[8][I::Count] = 1;
  SwapEquipment(s, 0, 0, 5);
  EXPECT_EQ(s.Items[1][I::Count], 2);
  EXPECT_EQ(s.Items[8][I::Count], 0);
  // Taking nothing off an empty slot changes no count.
  int total = 0;
  for (const ItemRecord& item : s.Items) total += item[I::Count];
  SwapEquipment(s, 0, 2, 0);
  int after = 0;
  for (const ItemRecord& item : s.Items) after += item[I::Count];
  EXPECT_EQ(after, total);
  EXPECT_EQ(s.Party[0][F::Head], 0);
}

// The stock of a kind holds at most kMaxItemCount pieces: a worn piece goes back to it only
// while there is room, and choosing the worn kind again moves nothing even at a full stock.
TEST(PartyEquipment, SwapLosesNoPieceAtAFullStock) {
  testing::NewQuest q;
  GameState& s = q.s();
  s.Party[0][F::RightHand] = 1;  // a SWORD worn
  s.Items[1][I::Count] = kMaxItemCount;
  s.Items[8][I::Count] = 1;  // one DAGGER
  struct Case {
    const char* name;
    int piece;
    int right_hand, swords, daggers;
  };
  const Case cases[] = {
      {"the worn kind again", 1, 1, kMaxItemCount, 1},
      {"a dagger, with no room for the sword", 5, 1, kMaxItemCount, 1},
      {"taken off, with no room for it", 0, 1, kMaxItemCount, 1},
  };
  for (const Case& c : cases) {
    SwapEquipment(s, 0, 0, c.piece);
    EXPECT_EQ(s.Party[0][F::RightHand], c.right_hand) << c.name;
    EXPECT_EQ(s.Items[1][I::Count], c.swords) << c.name;
    EXPECT_EQ(s.Items[8][I::Count], c.daggers) << c.name;
  }
  s.Items[1][I::Count] = kMaxItemCount - 1;
  SwapEquipment(s, 0, 0, 5);
  EXPECT_EQ(s.Party[0][F::RightHand], 5);
  EXPECT_EQ(s.Items[1][I::Count], kMaxItemCount);
  EXPECT_EQ(s.Items[8][I::Count], 0);
}

}  // namespace
}  // namespace velmora
