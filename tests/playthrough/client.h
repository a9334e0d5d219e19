// The automated player's only way into the game: the command lines of the headless protocol
// (key, run, until, state, world), sent to an in-process session, and their JSON answers.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "headless/protocol.h"
#include "json.h"
#include "shell/game_state.h"

namespace velmora::playthrough {

// Something the player cannot get past: the run stops with this message.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One party member as `state` shows it (the 26 fields in their order).
struct Member {
  // Values in the order of the MemberRecord fields, filled by Client::State(). All are zero until
  // then, so a default member reads as absent.
  std::array<int, MemberRecord::kFields> f{};
  int name() const { return f[MemberRecord::NameText]; }
  int column() const { return f[MemberRecord::Column]; }
  int row() const { return f[MemberRecord::Row]; }
  int sprites() const { return f[MemberRecord::SpriteSet]; }
  int facing() const { return f[MemberRecord::Facing]; }
  int right() const { return f[MemberRecord::RightHand]; }
  int left() const { return f[MemberRecord::LeftHand]; }
  int head() const { return f[MemberRecord::Head]; }
  int body() const { return f[MemberRecord::Body]; }
  // Slots are counted from RightHand, so piece(0) is right(); a higher slot follows the order of
  // the record's fields. The slot is not range checked.
  int piece(int slot) const { return f[static_cast<size_t>(MemberRecord::RightHand + slot)]; }
  int life() const { return f[MemberRecord::Life]; }
  int mana() const { return f[MemberRecord::Mana]; }
  int max_life() const { return f[MemberRecord::MaxLife]; }
  int max_mana() const { return f[MemberRecord::MaxMana]; }
  int level() const { return f[MemberRecord::Level]; }
  int experience() const { return f[MemberRecord::Experience]; }
  int cls() const { return f[MemberRecord::Class]; }
  // Class 0 marks an empty place in the party. alive() looks at life alone, so a fallen member is
  // still present but not alive.
  bool present() const { return f[MemberRecord::Class] > 0; }
  bool alive() const { return f[MemberRecord::Life] > 0; }
};

// The game as one `state` answer shows it.
struct Snap {
  int modo = 0, dna = 0, base = 0, option = 0, max_option = 0, combat = 0, travel = 0;
  int area = 0, boat_x = 0, boat_y = 0, actor = 0, moving = 0, panel = 0, gold = 0;
  bool quit = false, arrow = false, frame = false;
  std::array<Member, 4> party{};
  std::array<int, kItemSlots> items{};
  std::array<int, kFlagCount> flags{};
  std::vector<int> menu_texts, menu_values, menu_notes;  // options 0..max_option; a missing note is -1
  std::array<FoeRecord, kFoeSlots> foes{};
  std::string line0, line1;
  // The party's place on the map is that of its first member.
  int Column() const { return party[0].column(); }
  int Row() const { return party[0].row(); }
  // Both conditions are needed: with the arrow hidden, Modo 1 does not count as a menu.
  bool menu() const { return modo == 1 && arrow; }
};

// The world grid of the current area, as `world` shows it.
struct Grid {
  int max_x = 0, max_y = 0;
  // One flat array per layer, row after row, indexed by the Layer values; World() gives each
  // (max_x + 1) * (max_y + 1) cells.
  std::array<std::vector<int16_t>, 11> layer;
  // With max_x 9, column 3 of row 2 is cell 2 * 10 + 3 = 23. Nothing is checked here, and a column
  // past max_x would land in the next row, so ask in() first for a doubtful position.
  int at(int l, int c, int r) const {
    return layer[static_cast<size_t>(l)]
                [static_cast<size_t>(r) * static_cast<size_t>(max_x + 1) + static_cast<size_t>(c)];
  }
  // max_x and max_y are the last valid column and row, not counts.
  bool in(int c, int r) const { return c >= 0 && c <= max_x && r >= 0 && r <= max_y; }
};

// The values index Grid::layer and must keep the order of kNames in World(), which fills the
// layers by position.
enum Layer : int {
  kFrame = 0,
  kBlocking = 1,
  kKind = 2,
  kAction = 3,
  kSprites = 4,
  kGround = 5,
  kStep = 6,
  kParam1 = 7,
  kParam2 = 8,
  kParam3 = 9,
  kParam4 = 10,
};

// Every command passes through Ask(), which counts it, records it and turns a refusal into Stuck.
// State() and World() unpack the two large answers into plain structs. The lookups below them read
// tables that the first State() fills; before that they give their defaults or throw, so a new
// client must ask for the state once before the tables are used.
class Client {
 public:
  Client(uint64_t seed, const std::string& save_dir) {
    headless::Options o;
    o.seed = seed;
    o.save_dir = save_dir;
    session_ = std::make_unique<headless::Session>(o);
    // VELMORA_PLAYTHROUGH_TRANSCRIPT=FILE adds every command line to FILE, each run of the
    // program beginning with "#! seed N": the headless benchmark plays it back.
    if (const char* path = std::getenv("VELMORA_PLAYTHROUGH_TRANSCRIPT"); path && *path) {
      // Append mode keeps the runs already in the file. When the variable is unset or empty,
      // transcript_ stays null and Ask() records nothing.
      transcript_ = std::make_unique<std::ofstream>(path, std::ios::app);
      *transcript_ << "#! seed " << seed << "\n";
    }
  }

  // One command; its answer must be ok.
  Json Ask(const std::string& line) {
    // Counting and recording come before the command is handled, so a refused command is still in
    // the count and in the transcript.
    ++commands_;
    if (transcript_) *transcript_ << line << '\n';
    const std::string answer = session_->Handle(line);
    Json j;
    // An answer that does not parse and one whose ok is not true end the same way. Only its first
    // 200 characters go into the message.
    if (!Json::Parse(answer, &j) || !j["ok"].boolean())
      throw Stuck("the game refused '" + line + "': " + answer.substr(0, 200));
    // Answers without an ms field leave the virtual clock as it was.
    if (j.has("ms")) virtual_ms_ += static_cast<uint64_t>(j["ms"].number());
    return j;
  }
  void Key(const std::string& name) { Ask("key " + name); }
  // True if the condition was met within max_ms.
  bool Until(const char* condition, int max_ms) {
    // Running out of time is an ordinary result: the answer is ok with met false. Only a refused
    // command throws.
    return Ask(std::string("until ") + condition + " " + std::to_string(max_ms))["met"].boolean();
  }

  Snap State() {
    ++states_;
    const Json j = Ask("state");
    Snap s;
    s.modo = j["Modo"].integer();
    s.dna = j["AtualDNA"].integer();
    s.base = j["AtualBase"].integer();
    s.option = j["AtualOpcao"].integer();
    s.max_option = j["MaximaOpcao"].integer();
    s.combat = j["Combatendo"].integer();
    s.travel = j["TravelMode"].integer();
    s.area = j["AreaNo"].integer();
    s.boat_x = j["BoatX"].integer();
    s.boat_y = j["BoatY"].integer();
    s.actor = j["AtualPC"].integer();
    s.moving = j["Movendo"].integer();
    s.panel = j["StatusPanelOn"].integer();
    s.gold = j["Gold"].integer();
    s.quit = j["Quit"].boolean();
    const Json& party = j["Party"];
    // The party rows are read by position: value f of row k becomes field f of member k, so
    // MemberRecord must list its fields in the protocol's order.
    for (size_t k = 0; k < 4; ++k)
      for (size_t f = 0; f < MemberRecord::kFields; ++f) s.party[k].f[f] = party[k].at(f);
    const Json& items = j["Items"];
    for (size_t k = 0; k < kItemSlots; ++k) s.items[k] = items.at(k);
    const Json& flags = j["Flags"];
    for (size_t k = 0; k < kFlagCount; ++k) s.flags[k] = flags.at(k);
    const Json &texts = j["MenuTextIds"], &values = j["MenuValues"], &notes = j["MenuNotes"];
    // The three menu lists take their lengths from the answer, unlike the items and flags, whose
    // sizes are fixed.
    for (size_t k = 0; k < texts.size(); ++k) s.menu_texts.push_back(texts.at(k));
    for (size_t k = 0; k < values.size(); ++k) s.menu_values.push_back(values.at(k));
    for (size_t k = 0; k < notes.size(); ++k)
      s.menu_notes.push_back(notes[k].is_null() ? -1 : notes[k].integer());
    const Json& foes = j["Foes"];
    // All foe slots are copied, occupied or not, so a slot number in the snapshot is the game's
    // own.
    for (size_t k = 0; k < kFoeSlots; ++k)
      for (size_t f = 0; f < FoeRecord::kFields; ++f) s.foes[k].f[f] = foes[k].at(f);
    const Json& screen = j["Screen"];
    s.line0 = screen["Texto0"]["text"].str();
    s.line1 = screen["Texto1"]["text"].str();
    s.arrow = screen["Seta"]["visible"].boolean();
    s.frame = screen["Selecao"]["visible"].boolean();
    // An empty equipment_ is the sign that the tables are still unread. Tables() appends to its
    // lists, so running it again after they are filled would store every row twice.
    if (equipment_.empty()) Tables(j);
    return s;
  }

  Grid World() {
    ++worlds_;
    const Json j = Ask("world");
    Grid g;
    g.max_x = j["MaximoX"].integer();
    g.max_y = j["MaximoY"].integer();
    // Position l here fills g.layer[l], so this order is what gives the Layer values their
    // meaning.
    static const char* kNames[11] = {"ObjectFrame",   "Blocking", "ObjectKind", "ActionScript",
                                     "ObjectSprites", "Ground",   "StepScript", "Param1",
                                     "Param2",        "Param3",   "Param4"};
    const Json& layers = j["layers"];
    for (size_t l = 0; l < 11; ++l) {
      const Json& rows = layers[kNames[l]];
      auto& out = g.layer[l];
      // The whole grid is set to 0 first, so cells of rows the answer leaves out read as 0 and
      // at() still finds a full-sized layer.
      out.assign(static_cast<size_t>(g.max_x + 1) * static_cast<size_t>(g.max_y + 1), 0);
      // The loop ends at the shorter of the grid's height and the rows received.
      for (int r = 0; r <= g.max_y && static_cast<size_t>(r) < rows.size(); ++r) {
        const Json& row = rows[static_cast<size_t>(r)];
        for (int c = 0; c <= g.max_x; ++c)
          out[static_cast<size_t>(r) * static_cast<size_t>(g.max_x + 1) + static_cast<size_t>(c)] =
              static_cast<int16_t>(row.at(static_cast<size_t>(c)));
      }
    }
    return g;
  }

  // The constant tables the state shows, read with the first state.
  const std::array<int, EquipmentRecord::kFields>& Piece(int e) const {
    // at() throws std::out_of_range for a number outside the table; a negative one becomes a huge
    // size_t and throws as well.
    return equipment_.at(static_cast<size_t>(e));
  }
  size_t pieces() const { return equipment_.size(); }
  // The table is indexed by category first and class second. Anything out of range counts as not
  // allowed.
  bool MayWear(int cls, int category) const {
    return category >= 0 && static_cast<size_t>(category) < permission_.size() && cls >= 0 && cls < 5 &&
           permission_[static_cast<size_t>(category)][static_cast<size_t>(cls)] != 0;
  }
  // A skill outside the table costs 0, so a zero cost alone does not prove that the skill exists.
  int ManaCost(int skill) const {
    return skill >= 0 && static_cast<size_t>(skill) < mana_cost_.size()
               ? mana_cost_[static_cast<size_t>(skill)]
               : 0;
  }
  int SkillScript(int skill) const {
    return skill >= 0 && static_cast<size_t>(skill) < skill_script_.size()
               ? skill_script_[static_cast<size_t>(skill)]
               : 0;
  }
  int SkillKind(int skill) const {
    return skill >= 0 && static_cast<size_t>(skill) < skill_kind_.size()
               ? skill_kind_[static_cast<size_t>(skill)]
               : 0;
  }
  double SkillPower(int skill) const {
    return skill >= 0 && static_cast<size_t>(skill) < skill_power_.size()
               ? skill_power_[static_cast<size_t>(skill)]
               : 0;
  }
  double SkillAccuracy(int skill) const {
    return skill >= 0 && static_cast<size_t>(skill) < skill_accuracy_.size()
               ? skill_accuracy_[static_cast<size_t>(skill)]
               : 0;
  }
  // The elements of script n.
  const std::vector<int>& Script(int n) const {
    // The result is a reference, so an unknown script needs an empty vector that outlives the
    // call.
    static const std::vector<int> none;
    return n >= 0 && static_cast<size_t>(n) < scripts_.size() ? scripts_[static_cast<size_t>(n)] : none;
  }
  // The first step of script n (-1 for an empty one).
  int FirstOp(int n) const { return Script(n).empty() ? -1 : Script(n)[0]; }
  // The twelve monsters of encounter group g.
  const std::array<int, kFoeSlots>& Group(int g) const { return groups_.at(static_cast<size_t>(g)); }
  int ClassKind(int cls) const {
    return cls >= 0 && static_cast<size_t>(cls) < class_kind_.size() ? class_kind_[static_cast<size_t>(cls)]
                                                                     : 0;
  }
  const std::array<int, MonsterRecord::kFields>& Monster(int m) const {
    return monsters_.at(static_cast<size_t>(m));
  }
  // The skill learnt by class c at level L (0 none).
  int ClassSkill(int c, int level) const {
    // Five classes and levels 0 to 99, the bounds of class_skills_. A level beyond them teaches
    // nothing, so callers may loop up to a member's level without a check.
    return c >= 0 && c < 5 && level >= 0 && level < 100
               ? class_skills_[static_cast<size_t>(c)][static_cast<size_t>(level)]
               : 0;
  }
  // The multiplier of a blow of kind `attack` on a creature of kind `creature`.
  double Multiplier(int creature, int attack) const {
    // Out-of-range kinds give 1, which leaves a blow unchanged. Attack kinds stop at 10 because
    // each row holds eleven factors.
    if (creature < 0 || static_cast<size_t>(creature) >= multipliers_.size() || attack < 0 || attack > 10)
      return 1;
    return multipliers_[static_cast<size_t>(creature)][static_cast<size_t>(attack)];
  }

  // This total includes the state and world commands, which are also counted on their own.
  long commands() const { return commands_; }
  long states() const { return states_; }
  long worlds() const { return worlds_; }
  uint64_t virtual_ms() const { return virtual_ms_; }

 private:
  // Rows are appended in the order of the answer, so a row's position in each list is the number
  // by which the lookups find it. No row may be skipped or sorted.
  void Tables(const Json& j) {
    const Json& eq = j["Equipment"];
    for (size_t k = 0; k < eq.size(); ++k) {
      std::array<int, EquipmentRecord::kFields> row{};
      for (size_t f = 0; f < EquipmentRecord::kFields; ++f) row[f] = eq[k].at(f);
      equipment_.push_back(row);
    }
    const Json& perm = j["EquipPermission"];
    for (size_t k = 0; k < perm.size(); ++k) {
      std::array<int, 5> row{};
      for (size_t f = 0; f < 5; ++f) row[f] = perm[k].at(f);
      permission_.push_back(row);
    }
    const Json& skills = j["Skills"];
    for (size_t k = 0; k < skills.size(); ++k) {
      // The five skill lists run in parallel: each skill must add one value to every list, or the
      // later skills would mix their values.
      mana_cost_.push_back(skills[k]["ManaCost"].integer());
      skill_script_.push_back(skills[k]["Script"].integer());
      skill_kind_.push_back(skills[k]["AttackKind"].integer());
      skill_power_.push_back(skills[k]["PowerFactor"].number());
      skill_accuracy_.push_back(skills[k]["AccuracyFactor"].number());
    }
    const Json& scripts = j["Scripts"];
    for (size_t k = 0; k < scripts.size(); ++k) {
      // Scripts differ in length, so each is a vector of its own instead of a fixed row.
      std::vector<int> el;
      for (size_t e = 0; e < scripts[k].size(); ++e) el.push_back(scripts[k].at(e));
      scripts_.push_back(std::move(el));
    }
    const Json& enc = j["Encounters"];
    for (size_t k = 0; k < enc.size(); ++k) {
      std::array<int, kFoeSlots> row{};
      for (size_t f = 0; f < kFoeSlots; ++f) row[f] = enc[k].at(f);
      groups_.push_back(row);
    }
    const Json& cls = j["ClassStats"];
    for (size_t k = 0; k < cls.size(); ++k) class_kind_.push_back(cls[k]["CreatureKind"].integer());
    const Json& monsters = j["Monsters"];
    for (size_t k = 0; k < monsters.size(); ++k) {
      std::array<int, MonsterRecord::kFields> row{};
      for (size_t f = 0; f < MonsterRecord::kFields; ++f) row[f] = monsters[k].at(f);
      monsters_.push_back(row);
    }
    const Json& cs = j["ClassSkills"];
    // Classes missing from the answer keep their zeros, which ClassSkill() reports as no skill.
    for (size_t c = 0; c < 5 && c < cs.size(); ++c)
      for (size_t l = 0; l < 100; ++l) class_skills_[c][l] = cs[c].at(l);
    const Json& km = j["KindMultipliers"];
    for (size_t k = 0; k < km.size(); ++k) {
      std::array<double, 11> row{};
      // Read with number() and kept as double, so fractional factors are not cut.
      for (size_t f = 0; f < 11; ++f) row[f] = km[k][f].number();
      multipliers_.push_back(row);
    }
  }

  // The client owns the session, so the game ends with it, and the client cannot be copied.
  std::unique_ptr<headless::Session> session_;
  std::unique_ptr<std::ofstream> transcript_;
  long commands_ = 0, states_ = 0, worlds_ = 0;
  uint64_t virtual_ms_ = 0;
  std::vector<std::array<int, EquipmentRecord::kFields>> equipment_;
  std::vector<std::array<int, 5>> permission_;
  std::vector<int> mana_cost_, skill_script_, skill_kind_, class_kind_;
  std::vector<double> skill_power_, skill_accuracy_;
  std::vector<std::vector<int>> scripts_;
  std::vector<std::array<int, kFoeSlots>> groups_;
  std::vector<std::array<int, MonsterRecord::kFields>> monsters_;
  std::array<std::array<int, 100>, 5> class_skills_{};
  std::vector<std::array<double, 11>> multipliers_;
};

}  // namespace velmora::playthrough
