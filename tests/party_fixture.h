// A quest as a new game starts it, for the party tests: startup, then the texts of one
// language and the four member records a new quest begins with, written here so that these
// tests stand on their own whatever else startup builds.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "party/text_table.h"
#include "shell/generico.h"

namespace velmora::testing {

inline void UseTexts(GameState& s, bool english) {
  for (int i = 0; i < kTextRows; ++i)
    s.Texts[static_cast<size_t>(i)] = english ? kTextTable[i].en : kTextTable[i].pt;
}

// GALIAN alone, of class 1, at level 1 with 450 life and 50 mana; the other three slots hold
// their names, places and level 1.
inline void UseNewParty(GameState& s) {
  for (int m = 0; m < 4; ++m) {
    MemberRecord r;
    r[MemberRecord::NameText] = m + 1;
    r[MemberRecord::Column] = 100;
    r[MemberRecord::Row] = 50 + m;
    r[MemberRecord::Facing] = 3;
    r[MemberRecord::Level] = 1;
    s.Party[static_cast<size_t>(m)] = r;
  }
  MemberRecord& leader = s.Party[0];
  leader[MemberRecord::SpriteSet] = 15;
  leader[MemberRecord::Life] = 450;
  leader[MemberRecord::Mana] = 50;
  leader[MemberRecord::Class] = 1;
}

struct NewQuest {
  explicit NewQuest(std::string save_dir = ".", bool english = false)
      : g(Host{640, 480, std::move(save_dir), 1, {}}) {
    g.Inicializar();
    GameState& s = g.state();
    s.AtualDNA = 0;
    UseTexts(s, english);
    UseNewParty(s);
  }
  GameState& s() { return g.state(); }
  Screen& sc() { return g.screen(); }
  Generico g;
};

// A save directory of its own for each test, removed afterwards.
class SaveDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmora_quests_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The whole content of a file, and a file written with exactly `bytes`.
  std::string Read(const std::filesystem::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::filesystem::path& p, const std::string& bytes) const {
    std::ofstream(p, std::ios::binary) << bytes;
  }

  std::filesystem::path dir_;
};

}  // namespace velmora::testing
