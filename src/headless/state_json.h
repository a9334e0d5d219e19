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
// The whole `state` answer, {"ok":true, ...members...}, as WriteStateMembers writes them. Every
// table (the constant ones: the texts, the class and equipment tables, the skills, classes and
// scripts, the encounters and monsters, the kind multipliers, some 31 KB of an answer; and the
// changing ones: the view and party, the item counts, the menu and flags, the foes) and every
// screen element is written once and its bytes reused for as long as it holds the same values
// (each compared in place with a copy of what it was written from); only the scalars are
// written every time. The answer is written straight into a buffer kept from one answer to the
// next.
class StateAnswer {
 public:
  enum Table {
    kTexts,
    kView,
    kScreenPos,
    kParty,
    kClassTables,
    kItemCounts,
    kSkillAndScriptTables,
    kMenuAndFlags,
    kMonsterTables,
    kFoes,
    kMultipliers,
    kTableCount
  };

  // How a screen element shows in the answer (state_json.cpp).
  enum class Shown : uint8_t;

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
  // A map cell's picture as written: a step of the party moves the same pictures to other
  // cells. A small table indexed by a hash of the picture; a picture that is not there is
  // written and takes its slot.
  struct KeptPicture {
    bool valid = false;
    PictureRef picture;
    std::string bytes;
  };
  static constexpr size_t kKeptPictures = 512;
  // The members of one group of screen elements (see kScreenGroups in state_json.cpp).
  static constexpr int kScreenGroupCount = 5;

  void WriteScreen(JsonWriter& j, const Screen& screen);
  const std::string& PictureText(const PictureRef& picture);
  // Writes the value of the element as `shown` into k and keeps what it was written from.
  // False: the group that holds it changed.
  static bool Keep(KeptElement& k, const Element& e, Shown shown);

  std::array<Kept, kTableCount> kept_{};
  std::array<KeptElement, Ids::kCount> elements_{};
  std::array<Kept, kScreenGroupCount> groups_{};
  std::array<KeptPicture, kKeptPictures> pictures_{};
  std::array<PictureRef, kMapCells> cell_pictures_{};  // the map cells' pictures, when written
  bool cells_valid_ = false;
  std::string answer_;
};

// The answer body of `world`: MaximoX, MaximoY and the 11 layers, rows 0..MaximoY of columns
// 0..MaximoX, written into an open object.
void WriteWorldMembers(JsonWriter& json, const Generico& g);

}  // namespace velmora::headless
