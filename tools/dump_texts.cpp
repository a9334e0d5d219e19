// velmora-tool dump texts: the text table as the game holds it after each language's load,
// {"pt": [283 rows], "en": [283 rows]}; "en" keeps the rows the English load leaves alone.
#include <ostream>

#include "party/text_table.h"
#include "registry.h"
#include "util/json.h"

namespace {

void DumpTexts(std::ostream& out) {
  velmora::JsonWriter w(out);
  w.BeginObject();
  w.Key("pt").BeginArray();
  for (const velmora::TextRow& row : velmora::kTextTable) w.Value(row.pt);
  w.EndArray();
  w.Key("en").BeginArray();
  for (const velmora::TextRow& row : velmora::kTextTable) w.Value(row.en);
  w.EndArray();
  w.EndObject();
  out << '\n';
}

}  // namespace

VELMORA_DUMP_TABLE("texts", DumpTexts);
