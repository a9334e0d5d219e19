// The quest played by the automated player in the order of docs/story.md: the places of the
// story (the walk graph's goals), and what a player does between them: shopping, equipping,
// resting, saving and opening the quest again, and random battles until the party is strong
// enough for the next story battle.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bot.h"
#include "check/walk_graph.h"
#include "sim.h"

namespace velmora::playthrough {

// The use scripts of the quest items (the values the ITEM menu offers them with).
inline int UseScriptOf(int item) {
  static const std::map<int, int> kScripts = {
      {5, 29},   {6, 30},   {7, 31},   {11, 79},  {12, 81},  {13, 85},  {14, 87},  {19, 143},
      {20, 149}, {21, 159}, {22, 169}, {23, 170}, {24, 171}, {25, 172}, {26, 173}, {27, 185},
  };
  auto it = kScripts.find(item);
  return it == kScripts.end() ? 0 : it->second;
}

class Playthrough {
 public:
  Playthrough(uint64_t seed, std::string save_dir, std::ostream* log)
      : seed_(seed), save_dir_(std::move(save_dir)), bot_(std::make_unique<Client>(seed, save_dir_), log) {
    // What docs/story.md tells a player of where each place is entered from.
    bot_.entered_from_ = {{2, 1},   {3, 1},   {4, 0},   {5, 3},  {6, 1},   {7, 1},   {8, 7},
                          {9, 1},   {10, 6},  {11, 10}, {12, 1}, {13, 1},  {14, 13}, {15, 1},
                          {16, 15}, {17, 1},  {18, 17}, {19, 1}, {20, 19}, {21, 1},  {22, 23},
                          {23, 21}, {24, 1},  {25, 17}, {26, 1}, {27, 1},  {28, 1},  {29, 1},
                          {30, 29}, {31, 27}, {32, 28}, {33, 1}, {34, 26}, {35, 24}, {36, 35}};
  }

  Bot& bot() { return bot_; }
  int equipped() const { return equipped_; }
  int saved() const { return saved_; }
  int opened() const { return opened_; }
  size_t done() const { return done_; }
  const std::string& last() const { return last_; }

  // Plays from the language menu through the goals [0, upto); the last goal ends the program.
  void Play(size_t upto) {
    NewQuest();
    const auto goals = StoryGoals();
    upto = std::min(upto, goals.size());
    for (size_t i = 0; i < upto; ++i) {
      const StoryGoal& g = goals[i];
      last_ = "step " + std::to_string(g.step) + ", " + g.what;
      Before(i);
      bot_.Say("goal " + std::to_string(i) + ": " + last_);
      for (int attempt = 0;; ++attempt) {
        try {
          Do(g);
          break;
        } catch (const DangerAhead& d) {
          if (attempt >= 40) throw;
          bot_.Say(std::string(d.what()) + ": stronger first");
          GrowStronger();
        }
      }
      Check(g);
      After(i);
      done_ = i + 1;
    }
  }

  // ---- the program's start and a quest opened again -------------------------------------------

  // The language menu (ENGLISH), the title (NEW QUEST) and the opening speech.
  void NewQuest() {
    bot_.Converse([](const Snap& s) { return s.dna == 214 ? 0 : 0; });
    if (!bot_.Look().panel) throw Stuck("no quest began after NEW QUEST");
  }
  // The program started again: ENGLISH, OPEN QUEST, the first slot.
  void OpenQuest(int slot) {
    bot_.Restart(std::make_unique<Client>(seed_ + 1, save_dir_));
    bot_.Converse([&](const Snap& s) {
      if (s.dna == 214) return 1;  // OPEN QUEST
      if (s.dna == 19) return slot;
      return 0;
    });
    if (!bot_.Look().panel) throw Stuck("the saved quest did not open");
    ++opened_;
  }
  void Save(int slot) {
    const auto& lib = bot_.services_[18];
    if (lib.empty()) throw Stuck("no library seen to save in");
    const auto place = *lib.begin();
    bot_.Act(place[0], place[1], place[2], 18, "the library",
             [&](const Snap& s) { return s.dna == 18 ? slot : 0; });
    // The quest file the game wrote (an English run names it QUEST1..QUEST4).
    const std::filesystem::path file = std::filesystem::path(save_dir_) / ("QUEST" + std::to_string(slot));
    if (std::filesystem::exists(file) && std::filesystem::file_size(file) > 0) ++saved_;
  }

  // ---- the goals ------------------------------------------------------------------------------

  void Do(const StoryGoal& g) {
    switch (g.kind) {
      case GoalKind::kAct: {
        const std::vector<int> bands = BandsOf(g.script);
        // A story battle is begun only when the party, as it stands there, would win it.
        auto ready = [&] {
          if (bands.empty()) return true;
          for (const Member& m : bot_.Look().party)
            if (m.present() && m.life() * 10 < m.max_life() * 8) {
              bot_.Say("wounded before the battle: resting first");
              return false;
            }
          Judge judge(bot_.client());
          for (int b : bands) {
            const Odds o = judge.Fight(bot_.Look(), bot_.client().Group(b), 100);
            if (o.win < 0.95 || o.death > (bot_.Look().items[7] > 0 ? 0.5 : 0.25)) {
              bot_.Say("not fit for the battle here (wins " + std::to_string(static_cast<int>(o.win * 100)) +
                       "%): resting first");
              return false;
            }
          }
          return true;
        };
        for (int attempt = 0;; ++attempt) {
          const bool acted = bot_.Act(
              g.area, g.column, g.row, g.script, g.what,
              [&](const Snap& s) {
                if (g.gains > 0 && s.dna == g.script) {  // a shop: the item the story needs, then leave
                  const int o = Bot::OptionOfValue(s, g.gains);
                  if (o > 0 && s.items[static_cast<size_t>(g.gains)] == 0) return o;
                }
                return 0;
              },
              attempt < 3 ? std::function<bool()>(ready) : std::function<bool()>());
          if (acted) break;
          bot_.Rest();
        }
        break;
      }
      case GoalKind::kUseItem: bot_.UseItem(g.area, g.column, g.row, UseScriptOf(g.item), g.what); break;
      case GoalKind::kStepOn:
        bot_.GoTo(g.area, {}, g.column, g.row, g.what);
        bot_.Converse();
        break;
      case GoalKind::kStand:
        bot_.GoTo(
            g.area, [&](int c, int r) { return c == g.column && r == g.row; }, -1, -1, g.what);
        break;
    }
  }

  void Check(const StoryGoal& g) {
    const Snap& s = bot_.Look();
    for (int16_t f : g.sets)
      if (f > 0 && !s.flags[static_cast<size_t>(f)])
        throw Stuck(last_ + ": flag " + std::to_string(f) + " is not set after it (area " +
                    std::to_string(s.area) + " (" + std::to_string(s.Column()) + ", " +
                    std::to_string(s.Row()) + "), the dialog said \"" + s.line0 + "\")");
    if (g.gains > 0 && g.kind != GoalKind::kUseItem && s.items[static_cast<size_t>(g.gains)] <= 0)
      throw Stuck(last_ + ": item " + std::to_string(g.gains) + " was not gained");
    if (g.joins > 0) {
      bool joined = false;
      for (const Member& m : s.party) joined = joined || m.cls() == g.joins;
      if (!joined) throw Stuck(last_ + ": class " + std::to_string(g.joins) + " did not join");
    }
  }

  // ---- between the goals --------------------------------------------------------------------

  void Before(size_t i) {
    const StoryGoal& g = StoryGoals()[i];
    const std::vector<int> bands = BandsOf(g.script);
    if (bands.empty()) return;
    Prepare(g, bands);
    // Potions for the battle, from the nearest chemist, when few are held.
    const Snap& s = bot_.Look();
    const auto [heals, revives] = Potions(s.gold);
    if ((s.items[5] < heals || s.items[7] < revives) && !bot_.services_[28].empty()) {
      bot_.Say("potions for " + std::string(g.what));
      if (s.items[7] < revives) bot_.BuyNearest(28, 7, revives - s.items[7]);
      const Snap& t = bot_.Look();
      if (t.items[5] < heals) bot_.BuyNearest(28, 5, heals - t.items[5]);
    }
  }

  void After(size_t i) {
    const StoryGoal& g = StoryGoals()[i];
    if (i == 0) {
      // The village's trunk gold: armour and a blade, potions; the quest saved and opened again.
      ShopAt(0, 26);
      ShopAt(0, 28);
      EquipBest();
      Save(1);
      OpenQuest(1);
      bot_.Say("the quest was saved and opened again");
      return;
    }
    if (g.joins > 0 || g.gains > 0) EquipBest();
    if (g.joins > 0) CatchUp();
    // In a town: what its shops have that the party can use.
    const int area = bot_.Look().area;
    bool shopped = false;
    for (int script : {26, 94, 95, 113, 114, 115, 116, 28})
      for (const auto& p : bot_.scripts_[script])
        if (p[0] == area) {
          const Snap& s = bot_.Look();
          auto it = shopped_.find({area, script});
          const bool low =
              script == 28 && (s.items[5] < Potions(s.gold).first || s.items[7] < Potions(s.gold).second);
          if (it != shopped_.end() && !low && s.gold < it->second + 300) break;
          shopped_[{area, script}] = s.gold;
          ShopAt(area, script);
          shopped = true;
          break;
        }
    if (shopped) EquipBest();
  }

  // The battle groups a story script fights (SetBand g, then BattleStart), also in the
  // scripts it chains to.
  std::vector<int> BandsOf(int script, int depth = 0) {
    std::vector<int> out;
    const std::vector<int>& el = bot_.client().Script(script);
    for (size_t k = 0; k + 2 < el.size(); ++k)
      if (el[k] == 59 && el[k + 2] == 13 && el[k + 1] > 0 && el[k + 1] <= 100) out.push_back(el[k + 1]);
    if (depth == 0)
      for (size_t k = 0; k + 1 < el.size(); ++k)
        if (el[k] == 10 && el[k + 1] > 1 && el[k + 1] <= 217 && el[k + 1] != script)
          for (int b : BandsOf(el[k + 1], 1)) out.push_back(b);
    return out;
  }

  // Random battles until the judge finds the party ready for the story battle of the goal.
  void Prepare(const StoryGoal& g, const std::vector<int>& bands) {
    Judge judge(bot_.client());
    auto ready = [&](Odds* worst) {
      bool ok = true;
      for (int b : bands) {
        const Odds o = judge.Fight(bot_.Look(), bot_.client().Group(b), 100);
        if (worst && (o.win < worst->win || worst->rounds == 0)) *worst = o;
        ok = ok && o.win >= 0.97 && o.death <= (bot_.Look().items[7] > 0 ? 0.35 : 0.15);
      }
      return ok;
    };
    Odds odds;
    if (ready(&odds)) return;
    bot_.Say("not ready for " + std::string(g.what) + " (wins " +
             std::to_string(static_cast<int>(odds.win * 100)) + "%): random battles first");
    const int before = bot_.battles();
    while (true) {
      bot_.Tend();
      Odds o;
      if (ready(&o)) break;
      if (bot_.battles() - before > 4000)
        throw Stuck("the party never grows strong enough for " + std::string(g.what));
      GrindStep();
    }
    bot_.Say("ready for " + std::string(g.what) + " after " + std::to_string(bot_.battles() - before) +
             " battles");
  }

  // A companion who has just joined fights beside the others on safe ground until he is
  // nearly as strong as they are.
  void CatchUp() {
    auto gap = [&] {
      int most = 0, least = 1000;
      for (const Member& m : bot_.Look().party)
        if (m.present()) {
          most = std::max(most, m.level());
          least = std::min(least, m.level());
        }
      return most - least;
    };
    if (gap() <= 2) return;
    bot_.Say("the newcomer catches up");
    const int before = bot_.battles();
    while (gap() > 2 && bot_.battles() - before < 400) {
      bot_.Tend();
      GrindStep();
    }
  }

  // Random battles until every member has gained a level.
  void GrowStronger() {
    std::vector<int> levels;
    for (const Member& m : bot_.Look().party) levels.push_back(m.present() ? m.level() : 0);
    const int before = bot_.battles();
    auto grown = [&] {
      for (size_t k = 0; k < 4; ++k)
        if (bot_.Look().party[k].present() && bot_.Look().party[k].level() <= levels[k]) return false;
      return true;
    };
    while (!grown() && bot_.battles() - before < 60) {
      bot_.Tend();
      GrindStep();
    }
  }

  // The dangerous ground the party fights on best: of the areas seen, the encounter script
  // whose every group it beats safely, giving the most experience for the rounds it takes.
  struct Ground {
    int area = -1, script = 0;
    double rate = -1;
  };
  Ground BestGround() {
    Judge judge(bot_.client());
    // Judged as the party fights there: not rested before every battle.
    Snap s = bot_.Look();
    for (Member& m : s.party)
      if (m.present() && m.alive()) m.f[MemberRecord::Life] = m.max_life() * 6 / 10;
    Ground best, safest;
    double safest_win = -1;
    // The judgement of a ground holds while the party is as it was (levels, blows, armour).
    std::vector<int> party_key;
    for (const Member& m : s.party)
      party_key.insert(party_key.end(),
                       {m.level(), m.f[MemberRecord::Attack], m.f[MemberRecord::Defense], m.alive()});
    if (party_key != judged_key_) {
      judged_.clear();
      judged_key_ = party_key;
    }
    auto& judged = judged_;
    for (const auto& [area, scripts] : bot_.grounds_) {
      for (int script : scripts) {
        if (!judged.count(script)) {
          const std::vector<int>& el = bot_.client().Script(script);
          bool safe = el.size() >= 7;
          double exp = 0, rounds = 0, worst = 1;
          for (size_t k = 1; k < 7 && k < el.size(); ++k) {
            const Odds o = judge.Fight(s, bot_.client().Group(el[k]), 40);
            safe = safe && o.win >= 0.995 && o.death <= 0.05 && o.lost <= 0.5;
            exp += o.experience;
            rounds += o.rounds;
            worst = std::min(worst, o.win);
          }
          judged[script] = {safe, exp / (rounds + 6 * 4), worst};
        }
        const auto [safe, rate, worst] = judged[script];
        if (worst > safest_win) {
          safest_win = worst;
          safest = {area, script, 0};
        }
        const bool here = area == s.area;
        if (safe && (rate > best.rate * (here ? 0.7 : 1.0) ||
                     (here && rate >= best.rate * 0.7 && best.area != s.area))) {
          best = {area, script, rate};
        }
      }
    }
    if (best.area < 0) {
      bot_.Say("no safe ground: fighting on the safest");
      return safest;
    }
    return best;
  }

  // One pass back and forth over two cells of the best dangerous ground.
  void GrindStep() {
    const Ground ground = BestGround();
    if (ground.area < 0) throw Stuck("no dangerous ground seen to fight on");
    auto anywhere = [](int, int) { return true; };
    if (bot_.Look().area != ground.area) {
      try {
        bot_.GoTo(ground.area, anywhere, -1, -1, "the fighting ground");
      } catch (const DangerAhead&) {
        bot_.grounds_[ground.area].erase(ground.script);
        return;
      }
    }
    const int area = bot_.Look().area;
    const Grid* grid = nullptr;
    auto pair_at = [&](int c, int r) {
      const Grid& g = *grid;
      if (g.at(kStep, c, r) != ground.script) return -1;
      for (int f = 0; f < 4; ++f) {
        int nc = c, nr = r;
        Bot::Step(g, f, nc, nr);
        if (g.at(kBlocking, nc, nr) == 0 && g.at(kStep, nc, nr) == ground.script) return f;
      }
      return -1;
    };
    try {
      bot_.GoTo(
          area, [&](int c, int r) { return pair_at(c, r) >= 0; }, -1, -1, "dangerous ground",
          [&](const Grid& g) { grid = &g; });
    } catch (const DangerAhead&) {
      bot_.grounds_[area].erase(ground.script);  // not to be reached safely from here
      return;
    } catch (const Stuck&) {
      bot_.grounds_[area].erase(ground.script);  // not to be reached from here
      return;
    }
    grid = &bot_.Map();
    const int bf = pair_at(bot_.Look().Column(), bot_.Look().Row());
    if (bf < 0) return;
    for (int k = 0; k < 40; ++k) {
      const int f = (k % 2 == 0) ? bf : 3 - bf;
      if (!bot_.Follow({f})) return;  // a battle: the party is tended, the spot found again
      if (bot_.Look().area != area) return;
    }
  }

  // ---- shopping and equipment -----------------------------------------------------------------

  static double Score(const std::array<int, EquipmentRecord::kFields>& piece, int slot) {
    if (slot == 0) return piece[EquipmentRecord::AttackBonus] + piece[EquipmentRecord::AccuracyBonus] / 4.0;
    return piece[EquipmentRecord::DefenseBonus] + 0.7 * piece[EquipmentRecord::EvasionBonus];
  }
  // The equipment piece of an item, or 0.
  int PieceOf(int item) {
    Client& c = bot_.client();
    for (size_t e = 1; e < c.pieces(); ++e)
      if (c.Piece(static_cast<int>(e))[EquipmentRecord::ItemNo] == item) return static_cast<int>(e);
    return 0;
  }
  bool Usable(int cls, int e, int slot) {
    const auto& p = bot_.client().Piece(e);
    return p[8] == slot && p[9] == 0 && bot_.client().MayWear(cls, p[7]);
  }

  // Buys at the shop of `script` in `area` what improves the party most, while the gold lasts.
  void ShopAt(int area, int script) {
    const auto places = bot_.scripts_[script];
    std::array<int, 3> where{-1, -1, -1};
    for (const auto& p : places)
      if (p[0] == area) where = p;
    if (where[0] < 0)
      throw Stuck("no shop of script " + std::to_string(script) + " seen in area " + std::to_string(area));
    int picks = 0;
    const int gold = bot_.Look().gold;
    bot_.Act(area, where[1], where[2], script, "a shop", [&](const Snap& s) {
      if (++picks > 24) return 0;
      return BestBuy(s);
    });
    bot_.spent_ += std::max(0, gold - bot_.Look().gold);
  }

  // How many potions of heal and of revive to hold with this much gold.
  static std::pair<int, int> Potions(int gold) {
    if (gold > 3000) return {10, 4};
    if (gold > 1000) return {8, 3};
    if (gold > 300) return {6, 2};
    return {4, gold >= 120 ? 1 : 0};
  }

  int BestBuy(const Snap& s) {
    const int reserve = 20;
    // Potions first while few are held.
    const int heal = Bot::OptionOfValue(s, 5), revive = Bot::OptionOfValue(s, 7);
    auto price = [&](int o) {
      return o >= 0 && static_cast<size_t>(o) < s.menu_notes.size() ? s.menu_notes[static_cast<size_t>(o)]
                                                                    : 1 << 30;
    };
    const auto [heals, revives] = Potions(s.gold);
    if (revive > 0 && s.items[7] < revives && price(revive) + reserve <= s.gold) return revive;
    if (heal > 0 && s.items[5] < heals && price(heal) + reserve <= s.gold) return heal;
    for (int k = 0; k < 4; ++k) {
      const Member& m = s.party[static_cast<size_t>(k)];
      if (!m.present()) continue;
      for (int slot : {3, 0, 1, 2}) {
        const int worn = m.piece(slot);
        double have = worn > 0 ? Score(bot_.client().Piece(worn), slot) : 0;
        // A better piece already in stock counts as worn.
        for (int item = 1; item < 51; ++item)
          if (s.items[static_cast<size_t>(item)] > 0)
            if (const int e = PieceOf(item); e > 0 && Usable(m.cls(), e, slot))
              have = std::max(have, Score(bot_.client().Piece(e), slot));
        int best = -1;
        double best_score = have;
        for (int o = 1; o <= s.max_option && static_cast<size_t>(o) < s.menu_values.size(); ++o) {
          const int e = PieceOf(s.menu_values[static_cast<size_t>(o)]);
          if (e <= 0 || !Usable(m.cls(), e, slot) || price(o) + reserve > s.gold) continue;
          const double sc = Score(bot_.client().Piece(e), slot);
          if (sc > best_score) {
            best_score = sc;
            best = o;
          }
        }
        if (best > 0) return best;
      }
    }
    return 0;
  }

  struct EquipTask {
    int member, slot, piece;
  };
  // Puts on every member the best pieces in stock.
  void EquipBest() {
    const Snap& s = bot_.Look();
    std::array<int, 51> stock = s.items;
    std::vector<EquipTask> tasks;
    for (int k = 0; k < 4; ++k) {
      const Member& m = s.party[static_cast<size_t>(k)];
      if (!m.present()) continue;
      for (int slot = 0; slot < 4; ++slot) {
        const int worn = m.piece(slot);
        double best_score = worn > 0 ? Score(bot_.client().Piece(worn), slot) : 0;
        if (worn > 0 && bot_.client().Piece(worn)[EquipmentRecord::Ranged] != 0)
          continue;  // bows and arrows stay
        int best = 0;
        for (int item = 1; item < 51; ++item) {
          if (stock[static_cast<size_t>(item)] <= 0) continue;
          const int e = PieceOf(item);
          if (e <= 0 || !Usable(m.cls(), e, slot)) continue;
          const double sc = Score(bot_.client().Piece(e), slot);
          if (sc > best_score) {
            best_score = sc;
            best = e;
          }
        }
        if (best > 0) {
          --stock[static_cast<size_t>(bot_.client().Piece(best)[EquipmentRecord::ItemNo])];
          if (worn > 0) ++stock[static_cast<size_t>(bot_.client().Piece(worn)[EquipmentRecord::ItemNo])];
          tasks.push_back({k, slot, best});
        }
      }
    }
    if (tasks.empty()) return;
    size_t next = 0;
    bot_.FieldMenu([&](const Snap& m) {
      if (m.dna == 1) return next < tasks.size() ? 2 : 4;  // EQUIPMENT, or CANCEL when done
      if (m.dna == 34 && next < tasks.size()) {
        const EquipTask& t = tasks[next];
        if (!m.menu_texts.empty() && m.menu_texts[0] == 51) return t.slot;  // the body slots
        if (!m.menu_texts.empty() && m.menu_texts[0] == 50) {               // the pieces
          ++next;
          const int o = Bot::OptionOfValue(m, t.piece);
          return o < 0 ? 0 : o;
        }
        return t.member;  // whom
      }
      return 0;
    });
    // What the members wear now.
    for (const EquipTask& t : tasks)
      if (bot_.Look().party[static_cast<size_t>(t.member)].piece(t.slot) == t.piece) ++equipped_;
    bot_.Say("equipped " + std::to_string(tasks.size()) + " pieces");
  }

 private:
  uint64_t seed_;
  std::string save_dir_;
  Bot bot_;
  size_t done_ = 0;
  std::string last_;
  int equipped_ = 0, saved_ = 0, opened_ = 0;
  std::map<std::pair<int, int>, int> shopped_;  // (area, shop) -> the gold held at the last visit
  struct Judged {
    bool safe;
    double rate, worst;
  };
  std::map<int, Judged> judged_;  // encounter script -> the judgement of its ground
  std::vector<int> judged_key_;
};

// The whole story played with `seed` (its quests saved in `save_dir`), every command it sent
// written to `transcript`, each run of the program after a "#! seed N" line.
inline void RecordPlaythrough(uint64_t seed, const std::string& save_dir, const std::string& transcript) {
  ::setenv("VELMORA_PLAYTHROUGH_TRANSCRIPT", transcript.c_str(), 1);
  {
    Playthrough play(seed, save_dir, nullptr);
    play.bot().ended_ok_ = true;
    play.Play(StoryGoals().size());
  }
  ::unsetenv("VELMORA_PLAYTHROUGH_TRANSCRIPT");
}

}  // namespace velmora::playthrough
