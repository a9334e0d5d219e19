// The monster and encounter tables at startup, and the foe slots of a battle.
#include "battle/monsters.h"

#include "shell/generico.h"

namespace velmora {

// Copies the constant monster and encounter tables into the game state and fills and reads the foe
// slots there. Both startup copies must have run before Posicionar_Inimigos, which takes a group
// from one and starting values from the other. Later lookups go from slot to monster number to
// monster row, clamping to 0 at each step.
static_assert(kMonsterRows <= kMonsterSlots, "the monster table fits the state's monsters");

namespace {

int SlotIndex(int slot) { return slot >= 0 && slot < kFoeSlots ? slot : 0; }

}  // namespace

void Numerar_Inimigos(Generico& g) {
  GameState& s = g.state();
  for (size_t i = 0; i < kMonsterTable.size(); ++i) s.Monsters[i] = kMonsterTable[i];
}

void Numerar_Bandos(Generico& g) {
  GameState& s = g.state();
  for (size_t i = 0; i < kEncounterTable.size(); ++i) s.Encounters[i] = kEncounterTable[i];
}

FoeRecord& FoeIn(GameState& s, int slot) { return s.Foes[static_cast<size_t>(SlotIndex(slot))]; }
const FoeRecord& FoeIn(const GameState& s, int slot) { return s.Foes[static_cast<size_t>(SlotIndex(slot))]; }

const MonsterRecord& MonsterIn(const GameState& s, int slot) {
  const int m = FoeIn(s, slot)[FoeRecord::Monster];
  return s.Monsters[static_cast<size_t>(m >= 0 && m < static_cast<int>(s.Monsters.size()) ? m : 0)];
}

bool FoeAlive(const GameState& s, int slot) { return FoeIn(s, slot)[FoeRecord::Life] > 0; }

void Posicionar_Inimigos(GameState& s) {
  const bool known = s.AtualBando >= 0 && s.AtualBando < static_cast<int>(s.Encounters.size());
  for (int i = 0; i < kFoeSlots; ++i) {
    // An unknown group still writes monster 0 into each slot, so no foe of the battle before stays
    // behind.
    const int m = known ? s.Encounters[static_cast<size_t>(s.AtualBando)][static_cast<size_t>(i)] : 0;
    FoeRecord& foe = s.Foes[static_cast<size_t>(i)];
    foe[FoeRecord::Monster] = m;
    // MonsterIn reads the number stored just above; with the order reversed, the slot would start
    // with its previous monster's life.
    foe[FoeRecord::Life] = MonsterIn(s, i)[MonsterRecord::Life];
    foe[FoeRecord::Reserved2] = MonsterIn(s, i)[MonsterRecord::Reserved2];
  }
}

}  // namespace velmora
