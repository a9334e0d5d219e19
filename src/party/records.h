// The party's records and the tables of the party subsystem: members, items, classes,
// equipment. Field numbers are fixed: scripts, the save file and the other tables name them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

// One party member: 26 whole-number fields, numbered as the save file writes them.
struct MemberRecord {
  enum Field : int {
    NameText = 0,
    Column = 1,
    Row = 2,
    SpriteSet = 3,
    Facing = 4,
    StepFrame = 5,
    Attack = 6,
    Defense = 7,
    RightHand = 8,
    LeftHand = 9,
    Head = 10,
    Body = 11,
    Life = 12,
    Mana = 13,
    MaxLife = 14,
    MaxMana = 15,
    Level = 16,
    Experience = 17,
    ExperienceToNext = 18,
    BaseAccuracy = 19,
    BaseAttack = 20,
    BaseEvasion = 21,
    BaseDefense = 22,
    Accuracy = 23,
    Evasion = 24,
    Class = 25,
  };
  static constexpr int kFields = 26;
  std::array<int32_t, kFields> f{};

  int32_t& operator[](int i) { return f[static_cast<size_t>(i)]; }
  int32_t operator[](int i) const { return f[static_cast<size_t>(i)]; }
  bool Drawn() const { return f[SpriteSet] > 0; }  // drawn and listed
  bool Present() const { return f[Class] > 0; }    // counted by the status refresh
  bool Alive() const { return f[Life] > 0; }
};

// One kind of item: six 16-bit fields.
struct ItemRecord {
  enum Field : int { NameText = 0, Count = 1, UseScript = 2, UsableWhere = 3, Value = 4, Unit = 5 };
  static constexpr int kFields = 6;
  std::array<int16_t, kFields> f{};
  int16_t& operator[](int i) { return f[static_cast<size_t>(i)]; }
  int16_t operator[](int i) const { return f[static_cast<size_t>(i)]; }
};

// One class: six double-precision factors, the creature kind and the sprite set.
struct ClassRecord {
  double LifeFactor = 0, ManaFactor = 0, AccuracyFactor = 0, AttackFactor = 0, EvasionFactor = 0,
         DefenseFactor = 0;
  int16_t CreatureKind = 0;
  int16_t SpriteSet = 0;
};

// One piece of equipment: thirteen 16-bit fields.
struct EquipmentRecord {
  enum Field : int {
    NameText = 0,
    ItemNo = 1,
    AttackKind = 2,
    AccuracyBonus = 3,
    AttackBonus = 4,
    EvasionBonus = 5,
    DefenseBonus = 6,
    Category = 7,
    Slot = 8,
    Ranged = 9,
    Field10 = 10,
    Field11 = 11,
    AmmunitionKind = 12,
  };
  static constexpr int kFields = 13;
  std::array<int16_t, kFields> f{};
  int16_t& operator[](int i) { return f[static_cast<size_t>(i)]; }
  int16_t operator[](int i) const { return f[static_cast<size_t>(i)]; }
};

}  // namespace velmora
