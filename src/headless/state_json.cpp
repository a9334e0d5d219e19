// One serialiser, field by field, so a member added to GameState is added here by hand and
// under its own name (the scalars come from their one list, VELMORA_STATE_SCALARS).
#include "headless/state_json.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "util/record_json.h"

namespace velmora::headless {

namespace {

template <typename T, size_t N>
void IntArray(JsonWriter& j, const std::array<T, N>& a) {
  j.IntegerArray(a.data(), N);
}

template <typename T, size_t N>
void IntArray(JsonWriter& j, const T (&a)[N]) {
  j.IntegerArray(a, N);
}

void Scalars(JsonWriter& j, const GameState& s) {
#define VELMORA_WRITE_SCALAR(type, name) j.Key(#name).Value(static_cast<int64_t>(s.name));
  VELMORA_STATE_SCALARS(VELMORA_WRITE_SCALAR)
#undef VELMORA_WRITE_SCALAR
  j.Key("DialogHeld").Value(s.DialogHeld);
}

// Where the values a kept table is written from go, as bytes: gathered into a string, or
// compared, without a copy, with the bytes gathered when the table was last written.
class Source {
 public:
  explicit Source(std::string* gather) : gather_(gather) {}
  explicit Source(const std::string& kept) : kept_(&kept) {}
  void Add(const void* bytes, size_t n) {
    if (gather_) {
      gather_->append(static_cast<const char*>(bytes), n);
    } else if (same_) {
      same_ = at_ + n <= kept_->size() && std::memcmp(kept_->data() + at_, bytes, n) == 0;
      at_ += n;
    }
  }
  // Compared: whether every byte was the same as before.
  bool Same() const { return same_ && at_ == kept_->size(); }

 private:
  std::string* gather_ = nullptr;
  const std::string* kept_ = nullptr;
  size_t at_ = 0;
  bool same_ = true;
};

template <typename T>
void AppendBytes(Source& out, const T& pod) {
  out.Add(&pod, sizeof pod);
}

// The texts: changed only by a switch of language.
void TextsSource(const Generico& g, Source& out) {
  const GameState& s = g.state();
  for (const auto& t : s.Texts) {
    AppendBytes(out, t.size());
    out.Add(t.data(), t.size());
  }
}
void Texts(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  j.Key("Texts").BeginArray();
  for (const auto& t : s.Texts) j.Value(t);
  j.EndArray();
}

void ClassTablesSource(const Generico& g, Source& out) {
  const GameState& s = g.state();
  AppendBytes(out, s.ClassSkills);
  AppendBytes(out, s.Equipment);
  AppendBytes(out, s.EquipPermission);
}
void ClassTables(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  j.Key("ClassSkills").BeginArray();
  for (const auto& row : s.ClassSkills) IntArray(j, row);
  j.EndArray();

  j.Key("Equipment").BeginArray();
  for (const auto& e : s.Equipment) IntArray(j, e.f);
  j.EndArray();

  j.Key("EquipPermission").BeginArray();
  for (const auto& row : s.EquipPermission) IntArray(j, row);
  j.EndArray();
}

void SkillAndScriptTablesSource(const Generico& g, Source& out) {
  const GameState& s = g.state();
  AppendBytes(out, s.Skills);
  AppendBytes(out, s.ClassStats);
  AppendBytes(out, s.ScriptLength);
  for (int n = 0; n < kScriptTableSize; ++n) {
    const int16_t length = s.ScriptLength[static_cast<size_t>(n)];
    const int16_t* data = s.ScriptData[static_cast<size_t>(n)];
    if (length > 0 && data) out.Add(data, sizeof(int16_t) * static_cast<size_t>(length));
  }
}
void SkillAndScriptTables(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  j.Key("Skills").BeginArray();
  for (const auto& k : s.Skills) WriteRecord(j, k);
  j.EndArray();

  j.Key("ClassStats").BeginArray();
  for (const auto& c : s.ClassStats) WriteRecord(j, c);
  j.EndArray();

  // The script table, element 0 of script 0 to the last element of script 300.
  j.Key("Scripts").BeginArray();
  for (int n = 0; n < kScriptTableSize; ++n) {
    j.BeginArray();
    for (int i = 0; i < s.ScriptLength[static_cast<size_t>(n)]; ++i) j.Value(s.Script(n, i));
    j.EndArray();
  }
  j.EndArray();
}

void MonsterTablesSource(const Generico& g, Source& out) {
  const GameState& s = g.state();
  AppendBytes(out, s.Encounters);
  AppendBytes(out, s.Monsters);
}
void MonsterTables(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  j.Key("Encounters").BeginArray();
  for (const auto& row : s.Encounters) IntArray(j, row);
  j.EndArray();

  j.Key("Monsters").BeginArray();
  for (const auto& m : s.Monsters) IntArray(j, m.f);
  j.EndArray();
}

void MultipliersSource(const Generico& g, Source& out) { AppendBytes(out, g.state().KindMultipliers); }
void Multipliers(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  j.Key("KindMultipliers").BeginArray();
  for (const auto& row : s.KindMultipliers) {
    j.BeginArray();
    for (float m : row.m) j.Value(static_cast<double>(m));
    j.EndArray();
  }
  j.EndArray();
}

// The members of the state that change in play.
void PlaceAndParty(JsonWriter& j, const GameState& s) {
  j.Key("View").BeginArray();
  for (const auto& layer : s.View) {
    j.BeginArray();
    for (const auto& row : layer) IntArray(j, row);
    j.EndArray();
  }
  j.EndArray();

  j.Key("ScreenPos").BeginArray();
  for (const auto& p : s.ScreenPos) IntArray(j, p);
  j.EndArray();

  j.Key("Party").BeginArray();
  for (const auto& m : s.Party) IntArray(j, m.f);
  j.EndArray();
}

void ItemCounts(JsonWriter& j, const GameState& s) {
  // The one changing field of the item table: how many of each the party holds.
  j.Key("Items").BeginArray();
  for (const auto& item : s.Items) j.Value(static_cast<int64_t>(item[ItemRecord::Count]));
  j.EndArray();
}

void MenuAndFlags(JsonWriter& j, const GameState& s) {
  j.Key("MenuTextIds").BeginArray();
  const int last = std::clamp<int>(s.MaximaOpcao, 0, kMenuSlots - 1);
  for (int i = 0; i <= last; ++i) j.Value(s.MenuTextIds[static_cast<size_t>(i)]);
  j.EndArray();
  j.Key("MenuNotes").BeginArray();
  for (int i = 0; i <= last; ++i) {
    const MenuNote& n = s.MenuNotes[static_cast<size_t>(i)];
    if (n.empty) {
      j.Null();
    } else {
      j.Value(static_cast<int64_t>(n.value));
    }
  }
  j.EndArray();
  j.Key("MenuValues").BeginArray();
  for (int i = 0; i <= last; ++i) j.Value(static_cast<int64_t>(s.MenuValues[static_cast<size_t>(i)]));
  j.EndArray();

  j.Key("Flags");
  IntArray(j, s.Flags);
}

void FoesInBattle(JsonWriter& j, const GameState& s) {
  j.Key("Foes").BeginArray();
  for (const auto& f : s.Foes) IntArray(j, f.f);
  j.EndArray();
}

void Placed(JsonWriter& j, const Element& e, bool with_text) {
  j.BeginObject();
  if (with_text) j.Key("text").Value(e.text);
  j.Key("visible").Value(e.visible);
  j.Key("left").Value(e.left);
  j.Key("top").Value(e.top);
  j.EndObject();
}

void TextAndVisibility(JsonWriter& j, const Element& e) {
  j.BeginObject();
  j.Key("text").Value(e.text);
  j.Key("visible").Value(e.visible);
  j.EndObject();
}

// What ScreenMembers shows of each element, as bytes.
void ScreenSource(const Generico& g, Source& out) {
  const Screen& sc = g.screen();
  auto text = [&](const Element& e) {
    AppendBytes(out, e.text.size());
    out.Add(e.text.data(), e.text.size());
  };
  auto placed = [&](int id, bool with_text) {
    const Element& e = sc.At(id);
    if (with_text) text(e);
    AppendBytes(out, e.visible);
    AppendBytes(out, e.left);
    AppendBytes(out, e.top);
  };
  for (int id : {Ids::kTexto + 0, Ids::kTexto + 1, Ids::kOpcao, Ids::kSubOpcao, Ids::kTitulo, Ids::kAutor,
                 Ids::kEscrita})
    placed(id, true);
  for (int id : {Ids::kSeta, Ids::kSelecao, Ids::kLogo}) placed(id, false);
  for (int i = 0; i < kPanelLabels; ++i) {
    text(sc.At(Ids::kPalavra + i));
    AppendBytes(out, sc.At(Ids::kPalavra + i).visible);
  }
  for (int i = 0; i < kFloatingAmounts; ++i) {
    text(sc.At(Ids::kEfeito + i));
    AppendBytes(out, sc.At(Ids::kEfeito + i).visible);
  }
  for (int i = 0; i < kPortraits; ++i) {
    AppendBytes(out, sc.At(Ids::kPCVisivel + i).visible);
    AppendBytes(out, sc.At(Ids::kPCVisivel + i).picture);
  }
}

void MapCellsSource(const Generico& g, Source& out) {
  for (int i = 0; i < kMapCells; ++i) AppendBytes(out, g.screen().At(Ids::kImgPC + i).picture);
}

// The screen's members but the map cells, which change on their own (a step of the party).
void ScreenMembers(JsonWriter& j, const Generico& g) {
  const Screen& sc = g.screen();
  j.Key("Texto0");
  Placed(j, sc.At(Ids::kTexto + 0), true);
  j.Key("Texto1");
  Placed(j, sc.At(Ids::kTexto + 1), true);
  j.Key("Opcao");
  Placed(j, sc.At(Ids::kOpcao), true);
  j.Key("SubOpcao");
  Placed(j, sc.At(Ids::kSubOpcao), true);
  j.Key("Titulo");
  Placed(j, sc.At(Ids::kTitulo), true);
  j.Key("Autor");
  Placed(j, sc.At(Ids::kAutor), true);
  j.Key("Escrita");
  Placed(j, sc.At(Ids::kEscrita), true);
  j.Key("Seta");
  Placed(j, sc.At(Ids::kSeta), false);
  j.Key("Selecao");
  Placed(j, sc.At(Ids::kSelecao), false);
  j.Key("Logo");
  Placed(j, sc.At(Ids::kLogo), false);
  j.Key("Palavra").BeginArray();
  for (int i = 0; i < kPanelLabels; ++i) TextAndVisibility(j, sc.At(Ids::kPalavra + i));
  j.EndArray();
  j.Key("Efeito").BeginArray();
  for (int i = 0; i < kFloatingAmounts; ++i) TextAndVisibility(j, sc.At(Ids::kEfeito + i));
  j.EndArray();
  j.Key("PCVisivel").BeginArray();
  for (int i = 0; i < kPortraits; ++i) {
    const Element& e = sc.At(Ids::kPCVisivel + i);
    j.BeginObject();
    j.Key("visible").Value(e.visible);
    j.Key("picture").Value(e.picture.Describe());
    j.EndObject();
  }
  j.EndArray();
}

void MapCells(JsonWriter& j, const Generico& g) {
  j.Key("ImgPC").BeginArray();
  for (int i = 0; i < kMapCells; ++i) j.Value(g.screen().At(Ids::kImgPC + i).picture.Describe());
  j.EndArray();
}

// The state's members in their order; the constant tables through `table`, which writes them
// (or bytes kept from an earlier writing of the same tables).
template <typename Table>
void StateMembers(JsonWriter& j, const Generico& g, Table&& table) {
  const GameState& s = g.state();
  Scalars(j, s);
  table(StateAnswer::kTexts, TextsSource, Texts);
  PlaceAndParty(j, s);
  table(StateAnswer::kClassTables, ClassTablesSource, ClassTables);
  ItemCounts(j, s);
  table(StateAnswer::kSkillAndScriptTables, SkillAndScriptTablesSource, SkillAndScriptTables);
  MenuAndFlags(j, s);
  table(StateAnswer::kMonsterTables, MonsterTablesSource, MonsterTables);
  FoesInBattle(j, s);
  table(StateAnswer::kMultipliers, MultipliersSource, Multipliers);
  j.Key("TimerInterval").Value(g.timer_interval());
  j.Key("Ticks").Value(static_cast<int64_t>(g.ticks()));
  j.Key("Quit").Value(g.quit());
  j.Key("Screen").BeginObject();
  table(StateAnswer::kScreen, ScreenSource, ScreenMembers);
  table(StateAnswer::kMapCells, MapCellsSource, MapCells);
  j.EndObject();
}

}  // namespace

void WriteStateMembers(JsonWriter& j, const Generico& g) {
  StateMembers(j, g, [&](int, auto, auto write) { write(j, g); });
}

const std::string& StateAnswer::Write(const Generico& g) {
  answer_.clear();
  JsonWriter j(&answer_);
  j.BeginObject().Key("ok").Value(true);
  StateMembers(j, g, [&](int table, auto source, auto write) {
    Kept& kept = kept_[static_cast<size_t>(table)];
    if (kept.valid) {
      Source compared(kept.source);
      source(g, compared);
      if (compared.Same()) {
        j.Raw(kept.bytes);
        return;
      }
    }
    kept.source.clear();
    Source gathered(&kept.source);
    source(g, gathered);
    const size_t start = j.written();
    write(j, g);
    kept.bytes.assign(answer_, start, std::string::npos);
    kept.valid = true;
  });
  j.EndObject();
  return answer_;
}

void WriteWorldMembers(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  static constexpr const char* kNames[kWorldLayers] = {
      "ObjectFrame", "Blocking", "ObjectKind", "ActionScript", "ObjectSprites", "Ground",
      "StepScript",  "Param1",   "Param2",     "Param3",       "Param4"};
  const int max_x = std::clamp<int>(s.MaximoX, 0, kWorldColumns - 1);
  const int max_y = std::clamp<int>(s.MaximoY, 0, kWorldRows - 1);
  j.Key("MaximoX").Value(s.MaximoX);
  j.Key("MaximoY").Value(s.MaximoY);
  j.Key("layers").BeginObject();
  for (int layer = 0; layer < kWorldLayers; ++layer) {
    j.Key(kNames[layer]).BeginArray();
    for (int row = 0; row <= max_y; ++row)
      j.IntegerArray(&s.World[layer][row][0], static_cast<size_t>(max_x) + 1);
    j.EndArray();
  }
  j.EndObject();
}

}  // namespace velmora::headless
