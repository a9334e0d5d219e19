// The game's state as JSON for the automation protocol: every GameState member under its own
// name (World apart), the timer, the tick count, the quit flag and the screen elements.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/generico.h"
#include "util/json.h"

namespace velmora::headless {

// The answer body of `state`: the members of one object, written into an open object.
void WriteStateMembers(JsonWriter& json, const Generico& g);
// The whole `state` answer, {"ok":true, ...members...}, as WriteStateMembers writes them. The
// constant tables (the texts, the class and equipment tables, the skills, classes and scripts,
// the encounters and monsters, the kind multipliers; some 31 KB of an answer) and the screen's
// elements are written once and their bytes reused for as long as they hold the same values
// (each compared in place with a copy of what it was written from); the answer is written
// straight into a buffer kept from one answer to the next.
class StateAnswer {
 public:
  enum Table { kTexts, kClassTables, kSkillAndScriptTables, kMonsterTables, kMultipliers, kTableCount };

  // The answer; valid until the next call. The caller may add to it (Serve ends it with its
  // newline there), as the next call writes it again from the start.
  std::string& Write(const Generico& g);

 private:
  struct Kept {
    bool valid = false;
    std::string source;  // the table's values as bytes, when `bytes` were written
    std::string bytes;   // its members as written (with the comma before the first, if any)
  };
  // One screen element as it was when `bytes`, its value, were written.
  struct KeptElement {
    bool valid = false;
    bool visible = false;
    uint64_t left = 0, top = 0;  // the bits of the doubles (-0 is written apart from 0)
    PictureRef picture;
    std::string text;
    std::string bytes;
  };
  // The members of one group of screen elements (see kScreenGroups in state_json.cpp).
  static constexpr int kScreenGroupCount = 5;

  void WriteScreen(JsonWriter& j, const Screen& screen);

  std::array<Kept, kTableCount> kept_{};
  std::array<KeptElement, Ids::kCount> elements_{};
  std::array<Kept, kScreenGroupCount> groups_{};
  std::string answer_;
};

// The answer body of `world`: MaximoX, MaximoY and the 11 layers, rows 0..MaximoY of columns
// 0..MaximoX, written into an open object.
void WriteWorldMembers(JsonWriter& json, const Generico& g);

}  // namespace velmora::headless
