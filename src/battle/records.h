// The battle subsystem's records: skills, monsters, the foe slots, the damage multipliers.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

// One skill. Healing rows and row 0 use fields 0..3 only.
struct SkillRecord {
  int16_t NameText = 0;
  int16_t ManaCost = 0;
  int16_t Script = 0;
  int16_t UsableWhere = 0;  // 1 in battle only, 2 in battle and on the map
  int16_t AttackKind = 0;
  double AccuracyFactor = 0;
  double PowerFactor = 0;
  int16_t CastPicture = 0;
  int16_t EffectPicture = 0;
};

// One kind of monster: sixteen 16-bit fields.
struct MonsterRecord {
  enum Field : int {
    Picture = 0,
    Life = 1,
    Reserved2 = 2,
    TurnScript = 3,
    ExperienceReward = 4,
    GoldReward = 5,
    Reserved6 = 6,
    Accuracy = 7,
    Attack = 8,
    Evasion = 9,
    Defense = 10,
    CreatureKind = 11,
    AttackPicture = 12,
    AttackKind = 13,
    PictureList = 14,
    EffectPicture = 15,
  };
  static constexpr int kFields = 16;
  std::array<int16_t, kFields> f{};
  int16_t& operator[](int i) { return f[static_cast<size_t>(i)]; }
  int16_t operator[](int i) const { return f[static_cast<size_t>(i)]; }
};

// One of the twelve foe slots of a battle: five fields.
struct FoeRecord {
  enum Field : int {
    Monster = 0,    // the monster in the slot (0: none)
    Life = 1,       // its life left; at 0 or below the slot has fallen
    Reserved2 = 2,  // the monster's Reserved2, copied when the slot is filled
    Column = 3,     // the slot's cell in the battle view
    Row = 4,
  };
  static constexpr int kFields = 5;
  std::array<int32_t, kFields> f{};
  int32_t& operator[](int i) { return f[static_cast<size_t>(i)]; }
  int32_t operator[](int i) const { return f[static_cast<size_t>(i)]; }
};

// What a combatant is made of: the row of KindMultipliers used when it is hit.
enum CreatureKind : int {
  FleshAndBone = 0,
  LivingDead = 1,
  Skeleton = 2,
  Plant = 3,
  CaveBeing = 4,
  Fiend = 5,
  Crystal = 6,
  Aquatic = 7,
  Metallic = 8,
  Flaming = 9,
  Cloud = 10,
  Rock = 11,
};
inline constexpr int kCreatureKinds = 12;

// How a blow or a skill strikes: the column of KindMultipliers.
enum AttackKind : int {
  Blunt = 0,
  Cutting = 1,
  Piercing = 2,
  Fire = 3,
  Water = 4,
  Air = 5,
  Earth = 6,
  Ice = 7,
  Lightning = 8,
  Exorcism = 9,
  Star = 10,
};
inline constexpr int kAttackKinds = 11;

// One row of damage multipliers, one per attack kind (single precision).
struct KindMultiplierRow {
  std::array<float, 11> m{};
};

}  // namespace velmora
