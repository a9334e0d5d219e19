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

// The scalars, "Name":value each (the names need no escaping), gathered in one buffer.
void Scalars(JsonWriter& j, const GameState& s) {
  char buf[2048];
  char* p = buf;
  auto member = [&p](std::string_view key, int64_t value) {
    std::memcpy(p, key.data(), key.size());
    p = JsonWriter::FormatInteger(p + key.size(), value);
  };
#define VELMORA_SCALAR_TEXT(type, name) +sizeof(#name) + 3 + JsonWriter::kIntegerRoom
  static_assert(0 VELMORA_STATE_SCALARS(VELMORA_SCALAR_TEXT) <= sizeof buf);
#undef VELMORA_SCALAR_TEXT
  bool first = true;
#define VELMORA_WRITE_SCALAR(type, name)                                                   \
  member(first ? std::string_view("\"" #name "\":") : std::string_view(",\"" #name "\":"), \
         static_cast<int64_t>(s.name));                                                    \
  first = false;
  VELMORA_STATE_SCALARS(VELMORA_WRITE_SCALAR)
#undef VELMORA_WRITE_SCALAR
  j.Members(std::string_view(buf, static_cast<size_t>(p - buf)));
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
  // The scripts' elements, scripts that follow each other in memory as one run of bytes.
  const int16_t* run = nullptr;
  size_t run_length = 0;
  for (int n = 0; n < kScriptTableSize; ++n) {
    const int16_t length = s.ScriptLength[static_cast<size_t>(n)];
    const int16_t* data = s.ScriptData[static_cast<size_t>(n)];
    if (length <= 0 || !data) continue;
    if (run && data != run + run_length) {
      out.Add(run, sizeof(int16_t) * run_length);
      run = nullptr;
    }
    if (!run) {
      run = data;
      run_length = 0;
    }
    run_length += static_cast<size_t>(length);
  }
  if (run) out.Add(run, sizeof(int16_t) * run_length);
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

// The members of the state that change in play, kept as well: most answers follow a step or
// a few ticks that changed some of them only.
void ViewSource(const Generico& g, Source& out) { AppendBytes(out, g.state().View); }
void View(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  j.Key("View").BeginArray();
  for (const auto& layer : s.View) {
    j.BeginArray();
    for (const auto& row : layer) IntArray(j, row);
    j.EndArray();
  }
  j.EndArray();
}

void ScreenPosSource(const Generico& g, Source& out) { AppendBytes(out, g.state().ScreenPos); }
void ScreenPos(JsonWriter& j, const Generico& g) {
  j.Key("ScreenPos").BeginArray();
  for (const auto& p : g.state().ScreenPos) IntArray(j, p);
  j.EndArray();
}

void PartySource(const Generico& g, Source& out) { AppendBytes(out, g.state().Party); }
void Party(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  j.Key("Party").BeginArray();
  for (const auto& m : s.Party) IntArray(j, m.f);
  j.EndArray();
}

void ItemCountsSource(const Generico& g, Source& out) {
  for (const auto& item : g.state().Items) AppendBytes(out, item[ItemRecord::Count]);
}
void ItemCounts(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  // The one changing field of the item table: how many of each the party holds.
  j.Key("Items").BeginArray();
  for (const auto& item : s.Items) j.Value(static_cast<int64_t>(item[ItemRecord::Count]));
  j.EndArray();
}

void MenuAndFlagsSource(const Generico& g, Source& out) {
  const GameState& s = g.state();
  AppendBytes(out, s.MaximaOpcao);
  AppendBytes(out, s.MenuTextIds);
  for (const MenuNote& n : s.MenuNotes) {
    AppendBytes(out, n.empty);
    AppendBytes(out, n.value);
  }
  AppendBytes(out, s.MenuValues);
  AppendBytes(out, s.Flags);
}
void MenuAndFlags(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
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

void FoesSource(const Generico& g, Source& out) { AppendBytes(out, g.state().Foes); }
void FoesInBattle(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  j.Key("Foes").BeginArray();
  for (const auto& f : s.Foes) IntArray(j, f.f);
  j.EndArray();
}

}  // namespace

// How an element shows in the answer.
enum class StateAnswer::Shown : uint8_t {
  kPlaced,             // {"text","visible","left","top"}
  kPlacedWithoutText,  // {"visible","left","top"}
  kTextAndVisibility,  // {"text","visible"}
  kPortrait,           // {"visible","picture"}
  kCell,               // the picture's description
};

namespace {

using Shown = StateAnswer::Shown;

void CellValue(JsonWriter& j, const PictureRef& picture) { j.Value(picture.Describe()); }

void ElementValue(JsonWriter& j, const Element& e, Shown shown) {
  switch (shown) {
    case Shown::kPlaced:
    case Shown::kPlacedWithoutText:
      j.BeginObject();
      if (shown == Shown::kPlaced) j.Key("text").Value(e.text);
      j.Key("visible").Value(e.visible);
      j.Key("left").Value(e.left);
      j.Key("top").Value(e.top);
      j.EndObject();
      break;
    case Shown::kTextAndVisibility:
      j.BeginObject();
      j.Key("text").Value(e.text);
      j.Key("visible").Value(e.visible);
      j.EndObject();
      break;
    case Shown::kPortrait:
      j.BeginObject();
      j.Key("visible").Value(e.visible);
      j.Key("picture").Value(e.picture.Describe());
      j.EndObject();
      break;
    case Shown::kCell: CellValue(j, e.picture); break;
  }
}

struct ScreenMember {
  const char* key;
  int id;
  Shown shown;
};
constexpr ScreenMember kScreenMembers[] = {
    {"Texto0", Ids::kTexto + 0, Shown::kPlaced},
    {"Texto1", Ids::kTexto + 1, Shown::kPlaced},
    {"Opcao", Ids::kOpcao, Shown::kPlaced},
    {"SubOpcao", Ids::kSubOpcao, Shown::kPlaced},
    {"Titulo", Ids::kTitulo, Shown::kPlaced},
    {"Autor", Ids::kAutor, Shown::kPlaced},
    {"Escrita", Ids::kEscrita, Shown::kPlaced},
    {"Seta", Ids::kSeta, Shown::kPlacedWithoutText},
    {"Selecao", Ids::kSelecao, Shown::kPlacedWithoutText},
    {"Logo", Ids::kLogo, Shown::kPlacedWithoutText},
};

// The screen's members in their order, in groups: the single elements above (no key), then
// the arrays of elements. The map cells change on their own (a step of the party), the panel
// labels with the party, the dialog lines with the script.
struct ScreenGroup {
  const char* key;  // nullptr: the members of kScreenMembers
  int first, count;
  Shown shown;
};
constexpr ScreenGroup kScreenGroups[] = {
    {nullptr, 0, 0, Shown::kPlaced},
    {"Palavra", Ids::kPalavra, kPanelLabels, Shown::kTextAndVisibility},
    {"Efeito", Ids::kEfeito, kFloatingAmounts, Shown::kTextAndVisibility},
    {"PCVisivel", Ids::kPCVisivel, kPortraits, Shown::kPortrait},
    {"ImgPC", Ids::kImgPC, kMapCells, Shown::kCell},
};

// Calls element(id, shown) for every element of the group, in its order.
template <typename ElementFn>
void ForEachElement(const ScreenGroup& group, ElementFn&& element) {
  if (!group.key) {
    for (const ScreenMember& m : kScreenMembers) element(m.id, m.shown);
  } else {
    for (int i = 0; i < group.count; ++i) element(group.first + i, group.shown);
  }
}

// The group's members; value(j, id, shown) writes the value of each element.
template <typename ValueFn>
void WriteGroup(JsonWriter& j, const ScreenGroup& group, ValueFn&& value) {
  if (!group.key) {
    for (const ScreenMember& m : kScreenMembers) {
      j.Key(m.key);
      value(j, m.id, m.shown);
    }
    return;
  }
  j.Key(group.key).BeginArray();
  for (int i = 0; i < group.count; ++i) value(j, group.first + i, group.shown);
  j.EndArray();
}

void ScreenMembers(JsonWriter& j, const Screen& screen) {
  for (const ScreenGroup& group : kScreenGroups)
    WriteGroup(j, group, [&](JsonWriter& w, int id, Shown shown) { ElementValue(w, screen.At(id), shown); });
}

// The state's members in their order; the constant tables through `table`, which writes them
// (or bytes kept from an earlier writing of the same tables), and the screen's through `screen`.
template <typename Table, typename ScreenFn>
void StateMembers(JsonWriter& j, const Generico& g, Table&& table, ScreenFn&& screen) {
  const GameState& s = g.state();
  Scalars(j, s);
  table(StateAnswer::kTexts, TextsSource, Texts);
  table(StateAnswer::kView, ViewSource, View);
  table(StateAnswer::kScreenPos, ScreenPosSource, ScreenPos);
  table(StateAnswer::kParty, PartySource, Party);
  table(StateAnswer::kClassTables, ClassTablesSource, ClassTables);
  table(StateAnswer::kItemCounts, ItemCountsSource, ItemCounts);
  table(StateAnswer::kSkillAndScriptTables, SkillAndScriptTablesSource, SkillAndScriptTables);
  table(StateAnswer::kMenuAndFlags, MenuAndFlagsSource, MenuAndFlags);
  table(StateAnswer::kMonsterTables, MonsterTablesSource, MonsterTables);
  table(StateAnswer::kFoes, FoesSource, FoesInBattle);
  table(StateAnswer::kMultipliers, MultipliersSource, Multipliers);
  j.Key("TimerInterval").Value(g.timer_interval());
  j.Key("Ticks").Value(static_cast<int64_t>(g.ticks()));
  j.Key("Quit").Value(g.quit());
  j.Key("Screen").BeginObject();
  screen();
  j.EndObject();
}

uint64_t Bits(double d) {
  uint64_t b = 0;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

}  // namespace

void WriteStateMembers(JsonWriter& j, const Generico& g) {
  StateMembers(
      j, g, [&](int, auto, auto write) { write(j, g); }, [&] { ScreenMembers(j, g.screen()); });
}

std::string& StateAnswer::Write(const Generico& g) {
  answer_.clear();
  JsonWriter j(&answer_);
  j.BeginObject().Key("ok").Value(true);
  const auto table = [&](int table, auto source, auto write) {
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
  };
  StateMembers(j, g, table, [&] { WriteScreen(j, g.screen()); });
  j.EndObject();
  return answer_;
}

// Each group of elements is written again only when one of its elements changed, and then
// from the kept values of the elements that did not.
void StateAnswer::WriteScreen(JsonWriter& j, const Screen& screen) {
  static_assert(std::size(kScreenGroups) == kScreenGroupCount);
  static_assert(kScreenGroups[kScreenGroupCount - 1].count == kMapCells);
  for (size_t n = 0; n < std::size(kScreenGroups); ++n) {
    const ScreenGroup& group = kScreenGroups[n];
    Kept& kept = groups_[n];
    bool same = kept.valid;
    // One loop for each way of showing, so that each compares only what it shows.
    switch (group.shown) {
      case Shown::kPlaced:  // the single elements, each compared as it shows
      case Shown::kPlacedWithoutText:
        ForEachElement(group, [&](int id, Shown shown) {
          const Element& e = screen.At(id);
          KeptElement& k = elements_[static_cast<size_t>(id)];
          if (!k.valid || k.visible != e.visible || k.left != Bits(e.left) || k.top != Bits(e.top) ||
              (shown == Shown::kPlaced && k.text != e.text))
            same = Keep(k, e, shown);
        });
        break;
      case Shown::kTextAndVisibility:
        for (int id = group.first; id < group.first + group.count; ++id) {
          const Element& e = screen.At(id);
          KeptElement& k = elements_[static_cast<size_t>(id)];
          if (!k.valid || k.visible != e.visible || k.text != e.text) same = Keep(k, e, group.shown);
        }
        break;
      case Shown::kPortrait:
        for (int id = group.first; id < group.first + group.count; ++id) {
          const Element& e = screen.At(id);
          KeptElement& k = elements_[static_cast<size_t>(id)];
          if (!k.valid || k.visible != e.visible || !(k.picture == e.picture)) same = Keep(k, e, group.shown);
        }
        break;
      case Shown::kCell:
        // The cells' pictures are kept side by side, apart from their texts.
        for (int i = 0; i < group.count; ++i) {
          const PictureRef& picture = screen.At(group.first + i).picture;
          PictureRef& kept_picture = cell_pictures_[static_cast<size_t>(i)];
          if (cells_valid_ && kept_picture == picture) continue;
          same = false;
          kept_picture = picture;
          elements_[static_cast<size_t>(group.first + i)].bytes = PictureText(picture);
        }
        cells_valid_ = true;
        break;
    }
    if (same) {
      j.Raw(kept.bytes);
      continue;
    }
    const size_t start = j.written();
    WriteGroup(j, group,
               [&](JsonWriter& w, int id, Shown) { w.RawValue(elements_[static_cast<size_t>(id)].bytes); });
    kept.bytes.assign(answer_, start, std::string::npos);
    kept.valid = true;
  }
}

bool StateAnswer::Keep(KeptElement& k, const Element& e, Shown shown) {
  k.bytes.clear();
  JsonWriter value(&k.bytes);
  ElementValue(value, e, shown);
  k.valid = true;
  k.visible = e.visible;
  k.left = Bits(e.left);
  k.top = Bits(e.top);
  k.picture = e.picture;
  k.text = e.text;
  return false;  // the group is no longer the same
}

const std::string& StateAnswer::PictureText(const PictureRef& picture) {
  size_t hash = picture.count;
  for (int i = 0; i < picture.count; ++i) {
    const PicLayer& l = picture.layers[static_cast<size_t>(i)];
    hash = hash * 1000003u + (static_cast<size_t>(l.list) << 24 | static_cast<size_t>(l.set) << 16 |
                              static_cast<uint16_t>(l.number));
  }
  KeptPicture& kept = pictures_[(hash ^ hash >> 9) % kKeptPictures];
  if (!kept.valid || !(kept.picture == picture)) {
    kept.bytes.clear();
    JsonWriter value(&kept.bytes);
    CellValue(value, picture);
    kept.picture = picture;
    kept.valid = true;
  }
  return kept.bytes;
}

// A row that repeats the one before it (most rows of the layers that are mostly zero) is
// written from that row's text.
void WriteWorldMembers(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  static constexpr const char* kNames[kWorldLayers] = {
      "ObjectFrame", "Blocking", "ObjectKind", "ActionScript", "ObjectSprites", "Ground",
      "StepScript",  "Param1",   "Param2",     "Param3",       "Param4"};
  const int max_x = std::clamp<int>(s.MaximoX, 0, kWorldColumns - 1);
  const int max_y = std::clamp<int>(s.MaximoY, 0, kWorldRows - 1);
  const size_t columns = static_cast<size_t>(max_x) + 1;
  j.Key("MaximoX").Value(s.MaximoX);
  j.Key("MaximoY").Value(s.MaximoY);
  j.Key("layers").BeginObject();
  const int16_t* before = nullptr;
  std::string text;  // the text of the row `before`
  for (int layer = 0; layer < kWorldLayers; ++layer) {
    j.Key(kNames[layer]).BeginArray();
    for (int row = 0; row <= max_y; ++row) {
      const int16_t* cells = &s.World[layer][row][0];
      if (!before || std::memcmp(before, cells, columns * sizeof *cells) != 0) {
        text.clear();
        JsonWriter::AppendIntegerArray(cells, columns, &text);
        before = cells;
      }
      j.RawValue(text);
    }
    j.EndArray();
  }
  j.EndObject();
}

}  // namespace velmora::headless
