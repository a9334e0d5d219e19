// Every global variable and table of the game. Plain data: the operations that read and
// write it live one file per subsystem and take the `Generico` that owns it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/records.h"
#include "party/records.h"
#include "party/text_table.h"
#include "screen/layout.h"

namespace velmora {

inline constexpr int kWorldLayers = 11;
inline constexpr int kWorldRows = 199;
inline constexpr int kWorldColumns = 200;
inline constexpr int kFlagCount = 71;  // 0..70
inline constexpr int kMenuSlots = 51;  // 0..50
inline constexpr int kFoeSlots = 12;
// The rows the state's tables hold (the constant tables of data/ fill the first of them).
inline constexpr int kItemSlots = 51;         // Items 0..50
inline constexpr int kEquipmentSlots = 51;    // Equipment 0..50
inline constexpr int kSkillSlots = 51;        // Skills 0..50
inline constexpr int kMonsterSlots = 51;      // Monsters 0..50
inline constexpr int kEncounterGroups = 101;  // Encounters: groups 0..100
inline constexpr int kScriptTableSize = 301;  // 0..300

// The eleven layers of a world cell.
enum WorldLayer : int {
  ObjectFrame = 0,
  Blocking = 1,
  ObjectKind = 2,
  ActionScript = 3,
  ObjectSprites = 4,
  Ground = 5,
  StepScript = 6,
  Param1 = 7,
  Param2 = 8,
  Param3 = 9,
  Param4 = 10,
};

// A menu note is a whole number or empty.
struct MenuNote {
  bool empty = true;
  int32_t value = 0;
  static MenuNote Of(int32_t v) { return MenuNote{false, v}; }
  bool operator==(const MenuNote&) const = default;
};

// The scalars of the game state, each once, in their order: X(type, name). GameState declares
// them from this list and the headless `state` answer writes them from it. The first 26 are
// the game's own variables kept together; the rest were added beside them.
#define VELMORA_STATE_SCALARS(X) \
  X(int16_t, Modo)               \
  X(int16_t, DNAX)               \
  X(int16_t, BaseX)              \
  X(int16_t, MaximoX)            \
  X(int16_t, MaximoY)            \
  X(int16_t, Lado)               \
  X(int16_t, Movendo)            \
  X(int16_t, AtualDNA)           \
  X(int16_t, AtualBase)          \
  X(int16_t, AtualOpcao)         \
  X(int16_t, MaximaOpcao)        \
  X(int16_t, AtualSorteio)       \
  X(int16_t, MaximoNumero)       \
  X(int16_t, MinimoNumero)       \
  X(int16_t, AtualAlvo)          \
  X(int16_t, XFala)              \
  X(int16_t, YFala)              \
  X(int16_t, Terreno)            \
  X(int16_t, Combatendo)         \
  X(int16_t, Lutou)              \
  X(int16_t, AtualBando)         \
  X(int16_t, Xalvo)              \
  X(int16_t, Yalvo)              \
  X(int16_t, InimigoAlvo)        \
  X(int16_t, AtualTurno)         \
  X(int16_t, AtualPC)            \
  X(int16_t, ActionLatch)        \
  X(int16_t, StatusPanelOn)      \
  X(int16_t, TravelMode)         \
  X(int16_t, EquipSlot)          \
  X(int32_t, Gold)               \
  X(int16_t, AreaNo)             \
  X(int16_t, BoatX)              \
  X(int16_t, BoatY)              \
  X(int16_t, SkillNo)            \
  X(int32_t, EffectAmount)

struct GameState {
#define VELMORA_DECLARE_SCALAR(type, name) type name = 0;
  VELMORA_STATE_SCALARS(VELMORA_DECLARE_SCALAR)
#undef VELMORA_DECLARE_SCALAR
  // The second text of a dialog page that did not fit below the first: the next page, shown
  // when the action key acknowledges the wait.
  std::string DialogHeld;

  // Tables.
  std::array<std::string, kTextRows> Texts{};
  int16_t World[kWorldLayers][kWorldRows][kWorldColumns]{};
  int16_t View[4][kViewRows][kViewColumns]{};
  int16_t ScreenPos[4][2]{};
  std::array<MemberRecord, 4> Party{};
  int16_t ClassSkills[5][100]{};
  std::array<EquipmentRecord, kEquipmentSlots> Equipment{};
  int16_t EquipPermission[11][5]{};
  std::array<ItemRecord, kItemSlots> Items{};
  std::array<SkillRecord, kSkillSlots> Skills{};
  std::array<ClassRecord, 5> ClassStats{};
  std::array<const int16_t*, kScriptTableSize> ScriptData{};  // element 0 of each script
  std::array<int16_t, kScriptTableSize> ScriptLength{};
  std::array<int16_t, kMenuSlots> MenuTextIds{};
  std::array<MenuNote, kMenuSlots> MenuNotes{};
  std::array<int32_t, kMenuSlots> MenuValues{};
  std::array<int16_t, kFlagCount> Flags{};
  std::array<std::array<int16_t, kFoeSlots>, kEncounterGroups> Encounters{};
  std::array<MonsterRecord, kMonsterSlots> Monsters{};
  std::array<FoeRecord, kFoeSlots> Foes{};
  std::array<KindMultiplierRow, 21> KindMultipliers{};

  // Element `index` of script `number`; 0 past the end of a script (the table never reads there).
  int16_t Script(int number, int index) const {
    if (number < 0 || number >= kScriptTableSize || index < 0 || index >= ScriptLength[number]) return 0;
    return ScriptData[number][index];
  }
  // The running script stands outside its elements (a script number outside the table has
  // none): the interpreter takes that for the script's end.
  bool ScriptPastEnd() const {
    return AtualDNA > 0 &&
           (AtualDNA >= kScriptTableSize || AtualBase < 0 || AtualBase >= ScriptLength[AtualDNA]);
  }
  // The running script stands on a wait element, inside the script.
  bool ScriptWaits() const {
    return AtualDNA > 0 && !ScriptPastEnd() && ScriptData[AtualDNA][AtualBase] == 0;
  }
  int16_t& Cell(int layer, int row, int column) { return World[layer][row][column]; }
  int16_t Cell(int layer, int row, int column) const { return World[layer][row][column]; }
};

}  // namespace velmora
