// The JSON form of the records with named fields, shared by the headless state and the
// tool's table dumps so the two always agree.
#pragma once

#include "battle/records.h"
#include "party/records.h"
#include "util/json.h"

namespace velmora {

inline void WriteRecord(JsonWriter& j, const SkillRecord& k) {
  j.BeginObject();
  j.Key("NameText").Value(k.NameText);
  j.Key("ManaCost").Value(k.ManaCost);
  j.Key("Script").Value(k.Script);
  j.Key("UsableWhere").Value(k.UsableWhere);
  j.Key("AttackKind").Value(k.AttackKind);
  j.Key("AccuracyFactor").Value(k.AccuracyFactor);
  j.Key("PowerFactor").Value(k.PowerFactor);
  j.Key("CastPicture").Value(k.CastPicture);
  j.Key("EffectPicture").Value(k.EffectPicture);
  j.EndObject();
}

inline void WriteRecord(JsonWriter& j, const ClassRecord& c) {
  j.BeginObject();
  j.Key("LifeFactor").Value(c.LifeFactor);
  j.Key("ManaFactor").Value(c.ManaFactor);
  j.Key("AccuracyFactor").Value(c.AccuracyFactor);
  j.Key("AttackFactor").Value(c.AttackFactor);
  j.Key("EvasionFactor").Value(c.EvasionFactor);
  j.Key("DefenseFactor").Value(c.DefenseFactor);
  j.Key("CreatureKind").Value(c.CreatureKind);
  j.Key("SpriteSet").Value(c.SpriteSet);
  j.EndObject();
}

}  // namespace velmora
