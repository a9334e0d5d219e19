// One serialiser, field by field, so a member added to GameState is added here by hand and
// under its own name.
#include "headless/state_json.h"

#include <algorithm>
#include <string>

#include "util/record_json.h"

namespace velmora::headless {

namespace {

template <typename T, size_t N>
void IntArray(JsonWriter& j, const std::array<T, N>& a) {
  j.BeginArray();
  for (const auto& v : a) j.Value(static_cast<int64_t>(v));
  j.EndArray();
}

template <typename T, size_t N>
void IntArray(JsonWriter& j, const T (&a)[N]) {
  j.BeginArray();
  for (const auto& v : a) j.Value(static_cast<int64_t>(v));
  j.EndArray();
}

void Scalars(JsonWriter& j, const GameState& s) {
#define VELMORA_SCALAR(name) j.Key(#name).Value(static_cast<int64_t>(s.name))
  VELMORA_SCALAR(Modo);
  VELMORA_SCALAR(DNAX);
  VELMORA_SCALAR(BaseX);
  VELMORA_SCALAR(MaximoX);
  VELMORA_SCALAR(MaximoY);
  VELMORA_SCALAR(Lado);
  VELMORA_SCALAR(Movendo);
  VELMORA_SCALAR(AtualDNA);
  VELMORA_SCALAR(AtualBase);
  VELMORA_SCALAR(AtualOpcao);
  VELMORA_SCALAR(MaximaOpcao);
  VELMORA_SCALAR(AtualSorteio);
  VELMORA_SCALAR(MaximoNumero);
  VELMORA_SCALAR(MinimoNumero);
  VELMORA_SCALAR(AtualAlvo);
  VELMORA_SCALAR(XFala);
  VELMORA_SCALAR(YFala);
  VELMORA_SCALAR(Terreno);
  VELMORA_SCALAR(Combatendo);
  VELMORA_SCALAR(Lutou);
  VELMORA_SCALAR(AtualBando);
  VELMORA_SCALAR(Xalvo);
  VELMORA_SCALAR(Yalvo);
  VELMORA_SCALAR(InimigoAlvo);
  VELMORA_SCALAR(AtualTurno);
  VELMORA_SCALAR(AtualPC);
  VELMORA_SCALAR(ActionLatch);
  VELMORA_SCALAR(StatusPanelOn);
  VELMORA_SCALAR(TravelMode);
  VELMORA_SCALAR(EquipSlot);
  VELMORA_SCALAR(Gold);
  VELMORA_SCALAR(AreaNo);
  VELMORA_SCALAR(BoatX);
  VELMORA_SCALAR(BoatY);
  VELMORA_SCALAR(SkillNo);
  VELMORA_SCALAR(EffectAmount);
#undef VELMORA_SCALAR
  j.Key("DialogHeld").Value(s.DialogHeld);
}

void Tables(JsonWriter& j, const GameState& s) {
  j.Key("Texts").BeginArray();
  for (const auto& t : s.Texts) j.Value(t);
  j.EndArray();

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

  j.Key("ClassSkills").BeginArray();
  for (const auto& row : s.ClassSkills) IntArray(j, row);
  j.EndArray();

  j.Key("Equipment").BeginArray();
  for (const auto& e : s.Equipment) IntArray(j, e.f);
  j.EndArray();

  j.Key("EquipPermission").BeginArray();
  for (const auto& row : s.EquipPermission) IntArray(j, row);
  j.EndArray();

  // The one changing field of the item table: how many of each the party holds.
  j.Key("Items").BeginArray();
  for (const auto& item : s.Items) j.Value(static_cast<int64_t>(item[ItemRecord::Count]));
  j.EndArray();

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

  j.Key("Encounters").BeginArray();
  for (const auto& row : s.Encounters) IntArray(j, row);
  j.EndArray();

  j.Key("Monsters").BeginArray();
  for (const auto& m : s.Monsters) IntArray(j, m.f);
  j.EndArray();

  j.Key("Foes").BeginArray();
  for (const auto& f : s.Foes) IntArray(j, f.f);
  j.EndArray();

  j.Key("KindMultipliers").BeginArray();
  for (const auto& row : s.KindMultipliers) {
    j.BeginArray();
    for (float m : row.m) j.Value(static_cast<double>(m));
    j.EndArray();
  }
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

void ScreenMembers(JsonWriter& j, const Screen& sc) {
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
  j.Key("ImgPC").BeginArray();
  for (int i = 0; i < kMapCells; ++i) j.Value(sc.At(Ids::kImgPC + i).picture.Describe());
  j.EndArray();
}

}  // namespace

void WriteStateMembers(JsonWriter& j, const Generico& g) {
  const GameState& s = g.state();
  Scalars(j, s);
  Tables(j, s);
  j.Key("TimerInterval").Value(g.timer_interval());
  j.Key("Ticks").Value(static_cast<int64_t>(g.ticks()));
  j.Key("Quit").Value(g.quit());
  j.Key("Screen").BeginObject();
  ScreenMembers(j, g.screen());
  j.EndObject();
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
    for (int row = 0; row <= max_y; ++row) {
      j.BeginArray();
      for (int col = 0; col <= max_x; ++col) j.Value(s.Cell(layer, row, col));
      j.EndArray();
    }
    j.EndArray();
  }
  j.EndObject();
}

}  // namespace velmora::headless
