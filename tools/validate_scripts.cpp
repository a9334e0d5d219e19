// velmora-tool's view of the script table: the static check (validate) and the JSON dump.
#include <ostream>
#include <string>

#include "check/script_check.h"
#include "registry.h"
#include "script/script_table.h"
#include "util/json.h"

namespace velmora::tool {
namespace {

int CheckScripts(std::ostream& out) {
  const ScriptCheckReport report = CheckScriptTable();
  PrintReport(report, out);
  return report.faults();
}

// {"1": [elements...], ..., "217": [...]}: the raw elements of every script, as the game holds them.
void DumpScripts(std::ostream& out) {
  JsonWriter json(out);
  json.BeginObject();
  for (int n = kFirstScript; n <= kLastScript; ++n) {
    json.Key(std::to_string(n)).BeginArray();
    for (int16_t e : ScriptElements(n)) json.Value(e);
    json.EndArray();
  }
  json.EndObject();
}

}  // namespace

VELMORA_VALIDATE_CHECK("scripts", CheckScripts);
VELMORA_DUMP_TABLE("scripts", DumpScripts);

}  // namespace velmora::tool
