// A quest in progress for the battle tests: a started game with the Portuguese texts, a party
// the test shapes member by member, and a battle started the way a story script starts one.
#pragma once

#include <string>
#include <vector>

#include "battle/battle.h"
#include "party/text_table.h"
#include "script/interpreter.h"
#include "shell/generico.h"
#include "world/view.h"

namespace velmora::testing {

// Script 61 stands on its BattleStart step (ground 25) at element 6.
inline constexpr int kStoryFight = 61, kStoryFightBattleStart = 6, kStoryGround = 25;

struct Battle {
  explicit Battle(uint64_t seed = 5) : g(Host{640, 480, "/nonexistent/velmora-battle-test", seed, {}}) {
    g.Inicializar();
    GameState& st = s();
    st.AtualDNA = 0;
    st.AtualBase = 0;
    for (int i = 0; i < kTextRows; ++i) st.Texts[static_cast<size_t>(i)] = kTextTable[i].pt;
    st.StatusPanelOn = 1;
    for (int k = 1; k < 4; ++k) st.Party[static_cast<size_t>(k)] = MemberRecord{};
  }

  GameState& s() { return g.state(); }
  Screen& sc() { return g.screen(); }
  MemberRecord& Member(int k) { return s().Party[static_cast<size_t>(k)]; }

  // Member k of class `cls` at `level`, alive with `life`; names are texts 1..4. The status
  // refresh of the next tick derives the rest.
  MemberRecord& Join(int k, int cls, int level, int life, int mana = 0) {
    MemberRecord m;
    m[MemberRecord::NameText] = k + 1;
    m[MemberRecord::Class] = cls;
    m[MemberRecord::SpriteSet] = s().ClassStats[static_cast<size_t>(cls)].SpriteSet;
    m[MemberRecord::Level] = level;
    m[MemberRecord::Experience] = level > 1 ? 10 * level * (level - 1) : 0;
    m[MemberRecord::Life] = life;
    m[MemberRecord::Mana] = mana;
    m[MemberRecord::Column] = s().Party[0][MemberRecord::Column];
    m[MemberRecord::Row] = s().Party[0][MemberRecord::Row] + k;
    Member(k) = m;
    return Member(k);
  }

  // The battle start of a story fight on group `group`, carried out as its step.
  void Start(int group) {
    s().AtualBando = static_cast<int16_t>(group);
    s().AtualDNA = kStoryFight;
    s().AtualBase = kStoryFightBattleStart;
    Ativar_DNAs(g);
  }

  // Installs `elements` in a script number the table leaves empty and runs it from `base`.
  void Load(std::vector<int16_t> elements, int base = 0) {
    script = std::move(elements);
    s().ScriptData[kFreeScript] = script.data();
    s().ScriptLength[kFreeScript] = static_cast<int16_t>(script.size());
    s().AtualDNA = kFreeScript;
    s().AtualBase = static_cast<int16_t>(base);
  }

  // What map cell (x, y) shows, as "L2:25+L1.15:4".
  std::string Shows(int x, int y) const {
    return g.screen().At(Ids::kImgPC + Lugar(x, y)).picture.Describe();
  }
  std::string Line(int i) const { return g.screen().At(Ids::kTexto + i).text; }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) g.Tick();
  }
  void Key(int code) { g.KeyDown(code); }
  // Ticks until the running script stands on a wait element (or `limit` ticks pass).
  bool TickToWait(int limit = 200) {
    for (int i = 0; i < limit; ++i) {
      if (s().AtualDNA > 0 && s().Script(s().AtualDNA, s().AtualBase) == 0) return true;
      g.Tick();
    }
    return false;
  }

  static constexpr int kFreeScript = 250;
  Generico g;
  std::vector<int16_t> script;
};

}  // namespace velmora::testing
