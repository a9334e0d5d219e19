// velmora-tool dump items | equipment | classes | classskills: the party's tables as the game
// holds them after the startup builders ran.
//   items       [51 rows of the six item fields]
//   equipment   {"equipment": [51 rows of the thirteen fields], "permission": [11 rows of 5]}
//   classes     [5 records {LifeFactor, ..., CreatureKind, SpriteSet}]
//   classskills [5 rows of 100 skill numbers, by level]
#include <ostream>

#include "party/classes.h"
#include "party/equipment.h"
#include "party/items.h"
#include "registry.h"
#include "shell/generico.h"
#include "util/json.h"
#include "util/record_json.h"

namespace {

using velmora::GameState;
using velmora::JsonWriter;

// The tables after startup's builders of the party's tables.
const GameState& PartyTables() {
  static velmora::Generico g{velmora::Host{}};
  static const bool built = [] {
    velmora::Numerar_Classes(g);
    velmora::Numerar_Habilidades(g);
    velmora::Numerar_Itens(g);
    velmora::Numerar_Equipamento(g);
    velmora::Numerar_Equipaveis(g);
    return true;
  }();
  (void)built;
  return g.state();
}

template <typename Row>
void Rows(JsonWriter& w, const Row* rows, size_t count) {
  w.BeginArray();
  for (size_t i = 0; i < count; ++i) {
    w.BeginArray();
    for (auto v : rows[i].f) w.Value(static_cast<int64_t>(v));
    w.EndArray();
  }
  w.EndArray();
}

void DumpItems(std::ostream& out) {
  const GameState& s = PartyTables();
  JsonWriter w(out);
  Rows(w, s.Items.data(), s.Items.size());
  out << '\n';
}

void DumpEquipment(std::ostream& out) {
  const GameState& s = PartyTables();
  JsonWriter w(out);
  w.BeginObject();
  w.Key("equipment");
  Rows(w, s.Equipment.data(), s.Equipment.size());
  w.Key("permission").BeginArray();
  for (const auto& row : s.EquipPermission) w.Array(row);
  w.EndArray();
  w.EndObject();
  out << '\n';
}

void DumpClasses(std::ostream& out) {
  const GameState& s = PartyTables();
  JsonWriter w(out);
  w.BeginArray();
  for (const velmora::ClassRecord& c : s.ClassStats) {
    WriteRecord(w, c);
  }
  w.EndArray();
  out << '\n';
}

void DumpClassSkills(std::ostream& out) {
  const GameState& s = PartyTables();
  JsonWriter w(out);
  w.BeginArray();
  for (const auto& row : s.ClassSkills) w.Array(row);
  w.EndArray();
  out << '\n';
}

}  // namespace

VELMORA_DUMP_TABLE("items", DumpItems);
VELMORA_DUMP_TABLE("equipment", DumpEquipment);
VELMORA_DUMP_TABLE("classes", DumpClasses);
VELMORA_DUMP_TABLE("classskills", DumpClassSkills);
