// velmora-tool dump skills | monsters | encounters | multipliers: the battle tables as the game
// holds them once startup has built them. Skills and monsters are arrays of rows (a row is an
// object of named fields for skills, the sixteen fields in order for monsters); encounters are
// 101 rows of twelve monster numbers; multipliers are twelve rows of eleven single-precision
// numbers, each written with the fewest digits that read back to the same value.
#include <charconv>
#include <memory>
#include <ostream>
#include <string>

#include "battle/monsters.h"
#include "battle/skills.h"
#include "registry.h"
#include "shell/generico.h"
#include "shell/operations.h"
#include "util/json.h"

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

// The shortest decimal that reads back to `v` (in the precision of T).
template <typename T>
void Number(JsonWriter& w, std::ostream& out, T v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  const std::string text(buf, r.ptr);
  // JsonWriter writes doubles with the stream's precision: give it just enough digits.
  const auto old = out.precision(static_cast<std::streamsize>(text.size()));
  w.Value(static_cast<double>(std::stod(text)));
  out.precision(old);
}

void DumpSkills(std::ostream& out) {
  const auto g = BattleTables();
  JsonWriter w(out);
  w.BeginArray();
  for (int i = 0; i < kSkillRows; ++i) {
    const SkillRecord& k = g->state().Skills[static_cast<size_t>(i)];
    w.BeginObject();
    w.Key("NameText").Value(k.NameText);
    w.Key("ManaCost").Value(k.ManaCost);
    w.Key("Script").Value(k.Script);
    w.Key("UsableWhere").Value(k.UsableWhere);
    w.Key("AttackKind").Value(k.AttackKind);
    w.Key("AccuracyFactor");
    Number(w, out, k.AccuracyFactor);
    w.Key("PowerFactor");
    Number(w, out, k.PowerFactor);
    w.Key("CastPicture").Value(k.CastPicture);
    w.Key("EffectPicture").Value(k.EffectPicture);
    w.EndObject();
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
    for (float m : g->state().KindMultipliers[static_cast<size_t>(i)].m) Number(w, out, m);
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
