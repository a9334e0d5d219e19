// velmora-tool dump skills | monsters | encounters | multipliers: the battle tables as the game
// holds them once startup has built them. Skills and monsters are arrays of rows (a row is an
// object of named fields for skills, the sixteen fields in order for monsters); encounters are
// 101 rows of twelve monster numbers; multipliers are twelve rows of eleven single-precision
// numbers.
#include <memory>
#include <ostream>
#include <string>

#include "battle/damage.h"
#include "battle/monsters.h"
#include "battle/skills.h"
#include "registry.h"
#include "shell/generico.h"
#include "util/json.h"
#include "util/record_json.h"

namespace velmora::tool {
namespace {

// A game whose battle tables are built, as startup builds them.
std::unique_ptr<Generico> BattleTables() {
  auto g = std::make_unique<Generico>(Host{});
  Numerar_Encantos(*g);
  Numerar_Inimigos(*g);
  Numerar_Bandos(*g);
  Numerar_Tipos(*g);
  return g;
}

void DumpSkills(std::ostream& out) {
  const auto g = BattleTables();
  JsonWriter w(out);
  w.BeginArray();
  for (int i = 0; i < kSkillRows; ++i) {
    const SkillRecord& k = g->state().Skills[static_cast<size_t>(i)];
    WriteRecord(w, k);
  }
  w.EndArray();
  out << '\n';
}

// Rows of whole numbers: `row(i)` gives row i, any range of 16-bit values.
template <typename RowOf>
void WholeNumberRows(std::ostream& out, size_t rows, RowOf row) {
  JsonWriter w(out);
  w.BeginArray();
  for (size_t i = 0; i < rows; ++i) {
    w.BeginArray();
    for (int16_t v : row(i)) w.Value(v);
    w.EndArray();
  }
  w.EndArray();
  out << '\n';
}

void DumpMonsters(std::ostream& out) {
  const auto g = BattleTables();
  WholeNumberRows(out, kMonsterRows, [&](size_t i) { return g->state().Monsters[i].f; });
}

void DumpEncounters(std::ostream& out) {
  const auto g = BattleTables();
  WholeNumberRows(out, kEncounterGroups, [&](size_t i) { return g->state().Encounters[i]; });
}

void DumpMultipliers(std::ostream& out) {
  const auto g = BattleTables();
  JsonWriter w(out);
  w.BeginArray();
  for (int i = 0; i < kCreatureKinds; ++i) {
    w.BeginArray();
    for (float m : g->state().KindMultipliers[static_cast<size_t>(i)].m) w.Value(m);
    w.EndArray();
  }
  w.EndArray();
  out << '\n';
}

}  // namespace

VELMORA_DUMP_TABLE("skills", DumpSkills);
VELMORA_DUMP_TABLE("monsters", DumpMonsters);
VELMORA_DUMP_TABLE("encounters", DumpEncounters);
VELMORA_DUMP_TABLE("multipliers", DumpMultipliers);

}  // namespace velmora::tool
