// The automated player: walks, talks, answers questions, shops, equips, rests, saves, fights,
// all by key codes through the headless protocol, seeing the game only through `state` and
// `world`.
//
// It learns the map as it goes: every area it enters shows its step triggers and where they
// lead (their parameters in the world grid), so the way to another area is a walk over the
// doors it has seen; an area it has not seen yet is found by visiting the nearest unvisited one.
// Inside an area it walks the shortest way (a random battle on dangerous ground costs a few
// steps' worth), in the open world also by boat.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client.h"
#include "sim.h"
#include "world/area_lists.h"
#include "world/painting.h"

namespace velmora::playthrough {

inline constexpr int kDoorScript = kTriggerScript;  // the step script of every door
inline constexpr int kBoatStepScript = 106;         // the boat waiting where it was left

// Facings (0 down, 1 right, 2 left, 3 up) and their keys.
inline const char* KeyOf(int facing) {
  static const char* kKeys[4] = {"down", "right", "left", "up"};
  return kKeys[facing & 3];
}

struct Door {
  int c = 0, r = 0, to_area = 0, to_c = 0, to_r = 0;
};

// The way ahead crosses ground the party would not survive yet.
struct DangerAhead : Stuck {
  explicit DangerAhead(const std::string& what) : Stuck(what) {}
};

struct Place {
  int area = 0, c = 0, r = 0;
};

// What a member does on his turn.
struct TurnPlan {
  int action = 0;       // option of the action menu: 0 attack, 1 skill, 2 item
  int skill = 0;        // the skill chosen
  int item_script = 0;  // the item's use script
  int target = 0;       // the member a heal or a potion is for
  int menu_visits = 0;  // skill or item menus seen this turn
};

class Bot {
 public:
  using Chooser = std::function<int(const Snap&)>;

  Bot(std::unique_ptr<Client> client, std::ostream* log) : client_(std::move(client)), log_(log) {}

  Client& client() { return *client_; }
  // A new session of the game (the same player, another run of the program).
  void Restart(std::unique_ptr<Client> client) {
    retired_ms_ += client_->virtual_ms();
    retired_commands_ += client_->commands();
    retired_states_ += client_->states();
    client_ = std::move(client);
    valid_ = false;
    grids_.clear();
  }
  uint64_t virtual_ms() const { return retired_ms_ + client_->virtual_ms(); }
  long commands() const { return retired_commands_ + client_->commands(); }
  long states() const { return retired_states_ + client_->states(); }
  int battles() const { return battles_; }
  int random_battles() const { return random_battles_; }

  // The pages the party has read, the last ones kept.
  void Page(const Snap& s) {
    if (s.line0.empty() && s.line1.empty()) return;
    pages_.push_back(s.line1.empty() ? s.line0 : s.line0 + " / " + s.line1);
    if (pages_.size() > 40) pages_.erase(pages_.begin());
  }
  const std::vector<std::string>& pages() const { return pages_; }

  void Say(const std::string& s) {
    if (!log_) return;
    const Snap& n = Look();
    *log_ << "[" << virtual_ms() / 1000 << " s, area " << n.area << " (" << n.Column() << ", " << n.Row()
          << "), gold " << n.gold << ", levels";
    for (const Member& m : n.party)
      if (m.present()) *log_ << " " << m.level() << (m.alive() ? "" : "+");
    *log_ << "] " << s << std::endl;
  }

  // ---- what the game shows ------------------------------------------------------------

  const Snap& Look() {
    if (!valid_) {
      snap_ = client_->State();
      valid_ = true;
      if (snap_.quit && !ended_ok_) throw Stuck("the game has ended: \"" + snap_.line0 + "\"");
    }
    return snap_;
  }
  void Invalidate() { valid_ = false; }

  // The world of the current area; read again when the area, the flags or the boat change.
  const Grid& Map() {
    const Snap& s = Look();
    std::vector<int> key{s.area, s.travel, s.boat_x, s.boat_y};
    key.insert(key.end(), s.flags.begin(), s.flags.end());
    auto it = grids_.find(s.area);
    if (it == grids_.end() || it->second.first != key) {
      Grid g = client_->World();
      Learn(s.area, g);
      it = grids_.insert_or_assign(s.area, std::make_pair(key, std::move(g))).first;
    }
    return it->second.second;
  }

  // ---- keys and the clock -------------------------------------------------------------

  void Press(const std::string& key) {
    client_->Key(key);
    valid_ = false;
  }

  enum class Now { kIdle, kWait, kQuit };
  // Runs the game until it rests (no script, no walk), waits for a key, or has ended.
  Now Settle() {
    valid_ = false;
    for (int i = 0; i < 1000; ++i) {
      if (client_->Until("idle", 3)) return Now::kIdle;
      if (client_->Until("wait", 2000)) return Now::kWait;
      if (client_->Until("quit", 0)) return Now::kQuit;
    }
    throw Stuck("the game neither waits for a key nor rests");
  }

  // Moves the highlight of the open menu to `option` and takes it.
  void Choose(int option) {
    const Snap& s = Look();
    const int n = s.max_option + 1;
    option = std::clamp(option, 0, s.max_option);
    const int forward = ((option - s.option) % n + n) % n;
    const int back = (n - forward) % n;
    for (int k = 0; k < std::min(forward, back); ++k) Press(forward <= back ? "down" : "up");
    Press("ctrl");
  }
  // The option of the open menu whose value is v, or -1.
  static int OptionOfValue(const Snap& s, int v) {
    for (int k = 0; k <= s.max_option && static_cast<size_t>(k) < s.menu_values.size(); ++k)
      if (s.menu_values[static_cast<size_t>(k)] == v) return k;
    return -1;
  }

  // Answers pages and menus until no script runs; battles on the way are fought.
  void Converse(const Chooser& choose = {}) {
    for (int guard = 0; guard < 2000; ++guard) {
      const Now now = Settle();
      if (now == Now::kIdle) return;
      if (now == Now::kQuit) {
        Look();
        return;
      }
      const Snap& s = Look();
      if (s.combat == 1) {
        Fight();
        continue;
      }
      if (s.dna == 216) throw Stuck("the party was defeated");
      Page(s);
      if (s.menu()) {
        const int want = choose ? choose(s) : 0;
        Choose(want < 0 ? 0 : want);
      } else {
        Press("ctrl");
      }
    }
    throw Stuck("a conversation that never ends");
  }

  // ---- battle -----------------------------------------------------------------------------

  // Fights the battle that has begun until its end (the awards and the return are the
  // caller's pages).
  void Fight() {
    ++battles_;
    TurnPlan plan;
    std::string before, foes;
    if (verbose_) {
      const Snap& s = Look();
      for (const Member& m : s.party)
        if (m.present()) before += " " + std::to_string(m.life()) + "/" + std::to_string(m.max_life());
      for (const auto& f : s.foes)
        if (f[FoeRecord::Monster] > 0) foes += " " + std::to_string(f[FoeRecord::Monster]);
    }
    auto report = [&](const char* how) {
      if (!verbose_) return;
      std::string after;
      for (const Member& m : snap_.party)
        if (m.present()) after += " " + std::to_string(m.life());
      Say(std::string("battle ") + how + " with monsters" + foes + "; life" + before + " ->" + after);
    };
    for (int guard = 0; guard < 20000; ++guard) {
      const Snap& s = Look();
      if (s.combat != 1 || s.quit) {
        report("won");
        return;
      }
      if (s.dna == 216) {
        report("lost");
        throw Stuck("the party was defeated in area " + std::to_string(s.area));
      }
      if (s.dna == 9 && s.menu()) {
        plan = Decide(s);
        Choose(plan.action);
        // ATTACK always opens the target frame on the first living foe: taken at once.
        if (plan.action == 0 && Settle() == Now::kWait) Press("ctrl");
      } else if (s.menu() && (s.dna == 11 || s.dna == 10)) {
        ++plan.menu_visits;
        int opt = -1;
        if (plan.menu_visits <= 1)
          opt = s.dna == 11 ? OptionOfValue(s, plan.skill) : OptionOfValue(s, plan.item_script);
        Choose(opt < 0 ? 0 : opt);
      } else if (s.menu()) {
        Choose(std::clamp(plan.target, 0, s.max_option));  // the member a heal or potion is for
      } else {
        Page(s);
        Press("ctrl");  // a page, or the target frame on the first living foe
      }
      const Now now = Settle();
      if (now != Now::kWait) return;
    }
    throw Stuck("a battle that never ends");
  }

  // The blow of member m on foe slot k, before the random part.
  double Blow(const Snap& s, const Member& m, int k) const {
    const auto& mon = client_->Monster(s.foes[static_cast<size_t>(k)][FoeRecord::Monster]);
    const int kind = m.right() > 0 ? client_->Piece(m.right())[EquipmentRecord::AttackKind] : 0;
    return std::max(0.0, (m.f[MemberRecord::Attack] - mon[MonsterRecord::Defense]) *
                             client_->Multiplier(mon[MonsterRecord::CreatureKind], kind));
  }
  double SkillHit(const Snap& s, const Member& m, int skill, int k) const {
    const auto& mon = client_->Monster(s.foes[static_cast<size_t>(k)][FoeRecord::Monster]);
    const double b =
        std::floor((client_->SkillPower(skill) * (m.level() + 19) - mon[MonsterRecord::Defense]) *
                   client_->Multiplier(mon[MonsterRecord::CreatureKind], client_->SkillKind(skill)));
    return std::max(0.0, b);
  }
  // The party's wounds: the living member worst off and his share of life, the first fallen
  // member, how many are below half their life.
  struct Wounds {
    int low = -1, dead = -1, hurt = 0;
    double worst = 1;
  };
  static Wounds WoundsOf(const Snap& s) {
    Wounds w;
    for (int k = 0; k < 4; ++k) {
      const Member& m = s.party[static_cast<size_t>(k)];
      if (!m.present()) continue;
      if (!m.alive()) {
        if (w.dead < 0) w.dead = k;
        continue;
      }
      const double ratio = m.max_life() > 0 ? static_cast<double>(m.life()) / m.max_life() : 1;
      if (ratio < 0.5) ++w.hurt;
      if (ratio < w.worst) {
        w.worst = ratio;
        w.low = k;
      }
    }
    return w;
  }

  static bool IsHeal(int script) { return script == 20 || script == 21 || (script >= 206 && script <= 209); }
  static bool IsMulti(int script) { return script == 23 || script == 64; }

  TurnPlan Decide(const Snap& s) {
    TurnPlan p;
    const Member& me = s.party[static_cast<size_t>(s.actor & 3)];
    const auto [low, dead, hurt, worst] = WoundsOf(s);
    // Skills this member knows now, usable in battle.
    std::vector<int> known;
    for (int l = 1; l <= me.level(); ++l)
      if (int sk = client_->ClassSkill(me.cls(), l); sk > 0) known.push_back(sk);
    auto affordable = [&](int sk) { return client_->ManaCost(sk) <= me.mana(); };
    if (dead >= 0 && s.items[7] > 0) {
      p.action = 2;
      p.item_script = 31;
      p.target = dead;
      return p;
    }
    if (low >= 0 && worst < 0.5) {
      int best = 0, best_amount = 0;
      for (int sk : known) {
        const int sc = client_->SkillScript(sk);
        if (!IsHeal(sc) || !affordable(sk)) continue;
        const bool multi = sc == 21 || sc == 207 || sc == 209;
        const int amount = (sc == 20 || sc == 21) ? 200 : (sc == 206 || sc == 207) ? 500 : 10000;
        const int worth =
            std::min(amount, s.party[static_cast<size_t>(low)].max_life()) * (multi ? std::max(1, hurt) : 1);
        if (worth > best_amount) {
          best_amount = worth;
          best = sk;
        }
      }
      if (best > 0) {
        p.action = 1;
        p.skill = best;
        p.target = low;
        return p;
      }
      if (s.items[5] > 0) {
        p.action = 2;
        p.item_script = 29;
        p.target = low;
        return p;
      }
    }
    // The strongest hit: the blow on the first living foe, a skill on it, or a skill on all.
    int first = -1, alive = 0;
    for (int k = 0; k < kFoeSlots; ++k)
      if (s.foes[static_cast<size_t>(k)][FoeRecord::Monster] > 0 &&
          s.foes[static_cast<size_t>(k)][FoeRecord::Life] > 0) {
        if (first < 0) first = k;
        ++alive;
      }
    if (first < 0) return p;
    const double blow = Blow(s, me, first);
    double best = blow;
    int best_skill = 0;
    // A healer keeps the mana of two heals for the party.
    int reserve = 0;
    for (int sk : known)
      if (IsHeal(client_->SkillScript(sk))) reserve = std::max(reserve, 2 * client_->ManaCost(sk));
    for (int sk : known) {
      const int sc = client_->SkillScript(sk);
      if (IsHeal(sc) || client_->ManaCost(sk) + reserve > me.mana()) continue;
      double dmg = 0;
      if (IsMulti(sc)) {
        for (int k = 0; k < kFoeSlots; ++k)
          if (s.foes[static_cast<size_t>(k)][FoeRecord::Monster] > 0 &&
              s.foes[static_cast<size_t>(k)][FoeRecord::Life] > 0)
            dmg += std::min<double>(SkillHit(s, me, sk, k), s.foes[static_cast<size_t>(k)][FoeRecord::Life]);
      } else {
        dmg =
            std::min<double>(SkillHit(s, me, sk, first), s.foes[static_cast<size_t>(first)][FoeRecord::Life]);
      }
      if (dmg > best * 1.2) {
        best = dmg;
        best_skill = sk;
      }
    }
    if (best_skill > 0) {
      p.action = 1;
      p.skill = best_skill;
    }
    return p;
  }

  // ---- the map ------------------------------------------------------------------------------

  bool Encounter(int step) const { return step > 0 && client_->FirstOp(step) == 24; }

  void Learn(int area, const Grid& g) {
    std::vector<Door> doors;
    std::vector<Place> rests;
    std::map<int, bool> grounds;
    for (int r = 0; r <= g.max_y; ++r)
      for (int c = 0; c <= g.max_x; ++c) {
        if (g.at(kStep, c, r) == kDoorScript)
          doors.push_back({c, r, g.at(kParam1, c, r), g.at(kParam2, c, r), g.at(kParam3, c, r)});
        const int a = g.at(kAction, c, r);
        if (a == 6 || a == 44) rests.push_back({area, c, r});
        if (a == 28 || a == 18) services_[a].insert({area, c, r});
        if (a > 0) scripts_[a].insert({area, c, r});
        const int st = g.at(kStep, c, r);
        if (Encounter(st) && g.at(kBlocking, c, r) == 0) grounds[st] = true;
      }
    grounds_[area].clear();
    for (const auto& [st, _] : grounds) grounds_[area].insert(st);
    doors_[area] = doors;
    charts_[area] = ChartOf(g);
    charts_[area].signature = Signature(snap_);
    seen_.insert(area);
    for (const Place& p : rests) rests_.insert({p.area, p.c, p.r});
  }

  static void Step(const Grid& g, int facing, int& c, int& r) {
    switch (facing) {
      case 0: r = r >= g.max_y ? 0 : r + 1; break;
      case 1: c = c >= g.max_x ? 0 : c + 1; break;
      case 2: c = c <= 0 ? g.max_x : c - 1; break;
      default: r = r <= 0 ? g.max_y : r - 1; break;
    }
  }

  // The shortest way in the current area to a cell where `stand` holds (on foot), or onto
  // the cell `onto` (a door, the harbour's boat). Modes: 0 on foot (the boat where it waits),
  // 1 aboard, 2 ashore after a sail.
  struct Way {
    std::vector<int> facings;
    bool found = false;
    int cost = 0;
  };
  // The cost of a step onto dangerous ground: as the party fights there now, safe ground costs
  // a few steps, risky ground more, ground it would not survive a great many.
  int CostOf(int script) {
    const Snap& s = Look();
    std::vector<int> key{script};
    for (const Member& m : s.party)
      key.insert(key.end(), {m.level(), m.f[MemberRecord::Attack], m.f[MemberRecord::Defense], m.cls()});
    auto it = danger_.find(script);
    if (it != danger_.end() && it->second.first == key) return it->second.second;
    Judge judge(*client_);
    Snap worn = s;
    for (Member& m : worn.party)
      if (m.present()) m.f[MemberRecord::Life] = std::min(m.life(), m.max_life() * 8 / 10);
    double worst = 1, lost = 0;
    const std::vector<int>& el = client_->Script(script);
    for (size_t k = 1; k < 7 && k < el.size(); ++k) {
      const Odds o = judge.Fight(worn, client_->Group(el[k]), 40);
      worst = std::min(worst, o.win);
      lost = std::max(lost, o.lost);
    }
    const int cost = worst >= 0.98 && lost <= 0.2 ? 4 : worst >= 0.9 && lost <= 0.4 ? 12 : kDeadly;
    danger_[script] = {key, cost};
    return cost;
  }
  static constexpr int kDeadly = 1000;

  Way Plan(const Grid& g, int sc, int sr, bool aboard, const std::function<bool(int, int)>& stand,
           int onto_c = -1, int onto_r = -1) {
    const int w = g.max_x + 1, cells = w * (g.max_y + 1);
    auto id = [&](int c, int r, int m) { return (r * w + c) * 3 + m; };
    std::vector<int> dist(static_cast<size_t>(cells) * 3, 1 << 30), from(static_cast<size_t>(cells) * 3, -1);
    std::vector<int8_t> how(static_cast<size_t>(cells) * 3, -1);
    using Item = std::pair<int, int>;
    std::array<int, 301> costs;
    costs.fill(-1);
    auto cost_of = [&](int st) {
      if (st < 0 || st > 300) return 4;
      if (costs[static_cast<size_t>(st)] < 0) costs[static_cast<size_t>(st)] = CostOf(st);
      return costs[static_cast<size_t>(st)];
    };
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> q;
    const int start = id(sc, sr, aboard ? 1 : 0);
    dist[static_cast<size_t>(start)] = 0;
    q.push({0, start});
    int goal = -1, goal_facing = -1, goal_from = -1;
    while (!q.empty()) {
      auto [d, n] = q.top();
      q.pop();
      if (d != dist[static_cast<size_t>(n)]) continue;
      const int m = n % 3, cell = n / 3, c = cell % w, r = cell / w;
      if (m != 1 && stand && stand(c, r)) {
        goal = n;
        break;
      }
      for (int f = 0; f < 4; ++f) {
        int nc = c, nr = r;
        Step(g, f, nc, nr);
        const int b = g.at(kBlocking, nc, nr), st = g.at(kStep, nc, nr);
        int nm = m, cost = 1;
        if (nc == onto_c && nr == onto_r && (b == 0 || (m == 1 && b == 2))) {
          goal = -2;
          goal_facing = f;
          goal_from = n;
          break;
        }
        if (m == 1 && b == 2) {
          nm = 1;
          if (Encounter(st)) cost = cost_of(st);
        } else if (b != 0) {
          continue;
        } else {
          if (m == 1) nm = 2;  // ashore
          if (st == kBoatStepScript) {
            // The boat, where it waits; a cell the boat has left keeps its step script (but no
            // longer the water's blocking): the party keeps off it.
            if (m != 0 || g.at(kKind, nc, nr) != 2) continue;
            nm = 1;
          } else if (st != 0) {
            if (!Encounter(st)) continue;  // doors and other step scripts only as the goal
            cost = cost_of(st);
          }
        }
        const int nn = id(nc, nr, nm);
        if (d + cost < dist[static_cast<size_t>(nn)]) {
          dist[static_cast<size_t>(nn)] = d + cost;
          from[static_cast<size_t>(nn)] = n;
          how[static_cast<size_t>(nn)] = static_cast<int8_t>(f);
          q.push({d + cost, nn});
        }
      }
      if (goal == -2) break;
    }
    Way way;
    int n = goal;
    if (goal == -2) {
      way.facings.push_back(goal_facing);
      n = goal_from;
    } else if (goal < 0) {
      return way;
    }
    while (n != start && n >= 0) {
      way.facings.push_back(how[static_cast<size_t>(n)]);
      n = from[static_cast<size_t>(n)];
    }
    std::reverse(way.facings.begin(), way.facings.end());
    way.found = true;
    way.cost = goal == -2 ? dist[static_cast<size_t>(goal_from)] + 1 : dist[static_cast<size_t>(goal)];
    return way;
  }

  // Walks the facings; a random battle on the way is fought. False if the party did not end
  // where it should (the world changed): the caller plans again.
  bool Follow(const std::vector<int>& facings) {
    int c = Look().Column(), r = Look().Row();
    const int area = Look().area;
    const Grid* g = &Map();  // the state is read again only where a script has run or the boat lands
    bool aboard = Look().travel == 1;
    for (size_t i = 0; i < facings.size(); ++i) {
      Step(*g, facings[i], c, r);
      const int st = g->at(kStep, c, r);
      const bool lands = aboard && g->at(kBlocking, c, r) == 0;
      Press(KeyOf(facings[i]));
      if (st == 0 || Encounter(st)) {
        if (!client_->Until("idle", st == 0 ? 4 : 6)) {
          if (st != 0) ++random_battles_;
          return AfterInterruption();
        }
        if (lands) {  // the boat is left here: the world shows it
          g = &Map();
          aboard = false;
        }
        continue;
      }
      // A door, the boat: the step's script runs.
      Converse();
      const Snap& s = Look();
      if (s.area != area) return i + 1 == facings.size();
      if (s.Column() != c || s.Row() != r) return false;
      g = &Map();
      aboard = s.travel == 1;
    }
    const Snap& s = Look();
    return s.area == area && s.Column() == c && s.Row() == r;
  }

  // A battle (or a script) stopped the walk: it is fought, the wounded are tended, and the
  // caller plans the way again from where the party is.
  bool AfterInterruption() {
    valid_ = false;
    Converse();
    AfterBattle();
    return false;
  }
  // After a battle on the way: tend the wounded.
  void AfterBattle() {
    const Snap& s = Look();
    for (const Member& m : s.party)
      if (m.present() && (!m.alive() || m.life() * 10 < m.max_life() * 5)) {
        Tend();
        return;
      }
  }

  // ---- getting about ------------------------------------------------------------------------

  // The map of one area as the player remembers it: which cells are joined on foot (the
  // walkable cells that are neither doors nor the boat), which seas (in the open world) touch
  // which of them, where its doors lead and from which cells they are stepped on.
  struct Chart {
    int max_x = 0, max_y = 0;
    std::vector<int> comp, sea;
    struct DoorAt {
      Door d;
      std::set<int> from;  // the foot components beside it
      std::set<int> seas;  // the seas beside it (landing on it from the boat)
    };
    std::vector<DoorAt> doors;
    std::map<int, std::set<int>> shores;  // sea -> the foot components beside it
    int boat_comp = -1, boat_sea = -1;    // the boat waiting here, and beside what
    std::vector<int> signature;           // the flags and companions it was seen with
    int at(int c, int r) const { return comp[static_cast<size_t>(r * (max_x + 1) + c)]; }
  };
  std::vector<int> Signature(const Snap& s) const {
    std::vector<int> v(s.flags.begin(), s.flags.end());
    for (const Member& m : s.party) v.push_back(m.cls());
    return v;
  }

  Chart ChartOf(const Grid& g) const {
    Chart ch;
    ch.max_x = g.max_x;
    ch.max_y = g.max_y;
    const int w = g.max_x + 1, cells = w * (g.max_y + 1);
    ch.comp.assign(static_cast<size_t>(cells), -1);
    ch.sea.assign(static_cast<size_t>(cells), -1);
    auto walkable = [&](int c, int r) {
      const int st = g.at(kStep, c, r);
      return g.at(kBlocking, c, r) == 0 && (st == 0 || Encounter(st));
    };
    auto flood = [&](std::vector<int>& mark, int c0, int r0, int id,
                     const std::function<bool(int, int)>& in) {
      std::vector<int> todo{r0 * w + c0};
      mark[static_cast<size_t>(todo[0])] = id;
      while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        for (int f = 0; f < 4; ++f) {
          int c = i % w, r = i / w;
          Step(g, f, c, r);
          const int j = r * w + c;
          if (mark[static_cast<size_t>(j)] < 0 && in(c, r)) {
            mark[static_cast<size_t>(j)] = id;
            todo.push_back(j);
          }
        }
      }
    };
    int comps = 0, seas = 0;
    for (int r = 0; r <= g.max_y; ++r)
      for (int c = 0; c <= g.max_x; ++c) {
        const size_t i = static_cast<size_t>(r * w + c);
        if (ch.comp[i] < 0 && walkable(c, r)) flood(ch.comp, c, r, comps++, walkable);
        if (ch.sea[i] < 0 && g.at(kBlocking, c, r) == 2)
          flood(ch.sea, c, r, seas++, [&](int x, int y) { return g.at(kBlocking, x, y) == 2; });
      }
    for (int r = 0; r <= g.max_y; ++r)
      for (int c = 0; c <= g.max_x; ++c) {
        const int st = g.at(kStep, c, r);
        const size_t i = static_cast<size_t>(r * w + c);
        std::set<int> beside, seas_beside;
        for (int f = 0; f < 4; ++f) {
          int nc = c, nr = r;
          Step(g, f, nc, nr);
          const size_t j = static_cast<size_t>(nr * w + nc);
          if (ch.comp[j] >= 0) beside.insert(ch.comp[j]);
          if (ch.sea[j] >= 0) seas_beside.insert(ch.sea[j]);
        }
        if (ch.comp[i] >= 0)
          for (int sea : seas_beside) ch.shores[sea].insert(ch.comp[i]);
        if (st == kDoorScript && g.at(kBlocking, c, r) == 0)
          ch.doors.push_back(
              {{c, r, g.at(kParam1, c, r), g.at(kParam2, c, r), g.at(kParam3, c, r)}, beside, seas_beside});
        if (st == kBoatStepScript && g.at(kBlocking, c, r) == 0 && g.at(kKind, c, r) == 2) {
          ch.boat_comp = beside.empty() ? -1 : *beside.begin();
          ch.boat_sea = seas_beside.empty() ? -1 : *seas_beside.begin();
        }
      }
    return ch;
  }

  // The first door to take on the way to the goal, over the charts of the areas seen: goal
  // components of the target area (or, unseen, arriving in it). With `explore`, the goal is
  // any area not seen yet. False if there is no such way.
  //
  // With `hopeful`, an area seen before the flags or the companions changed may have changed
  // too: every door of it counts as reachable from wherever the party enters it.
  bool Route(int area, const std::set<int>& goal_comps, bool explore, Door* first,
             bool hopeful = false) const {
    const Snap& s = snap_;
    const std::vector<int> now = Signature(s);
    constexpr int kAnywhere = -4;
    auto stale = [&](int a) {
      auto c = charts_.find(a);
      return hopeful && c != charts_.end() && c->second.signature != now;
    };
    auto it = charts_.find(s.area);
    if (it == charts_.end()) return false;
    const Chart& here = it->second;
    constexpr int kAboard = -2;
    const bool boat = s.flags[22] != 0;
    // A state: area, foot component (or kAboard - sea), the component the boat waits beside.
    using State = std::array<int, 3>;
    const int w = here.max_x + 1;
    const int party = s.travel == 1
                          ? kAboard - std::max(0, here.sea[static_cast<size_t>(s.Row() * w + s.Column())])
                          : here.at(s.Column(), s.Row());
    int boat_comp = -1;
    if (auto w = charts_.find(kOpenWorld); w != charts_.end()) boat_comp = w->second.boat_comp;
    const State start{s.area, party, boat_comp};
    std::map<State, std::pair<State, Door>> prev;  // state -> (previous state, door taken or to_area -1)
    std::queue<State> q;
    q.push(start);
    prev[start] = {start, Door{-1, -1, -1, -1, -1}};
    State goal{-100, 0, 0};
    auto is_goal = [&](const State& st) {
      if (explore) return !charts_.count(st[0]);
      if (st[0] != area) return false;
      if (!charts_.count(area) || st[1] == kAnywhere) return true;
      return goal_comps.count(st[1]) > 0;
    };
    while (!q.empty()) {
      const State st = q.front();
      q.pop();
      if (st != start && is_goal(st)) {
        goal = st;
        break;
      }
      auto ct = charts_.find(st[0]);
      if (ct == charts_.end()) continue;
      const Chart& ch = ct->second;
      auto push = [&](const State& n, const Door& d) {
        if (prev.count(n)) return;
        prev[n] = {st, d};
        q.push(n);
      };
      auto arrive = [&](const Door& d, int boat_beside) {
        auto to = charts_.find(d.to_area);
        int comp = -3;
        if (to != charts_.end() && d.to_c >= 0 && d.to_c <= to->second.max_x && d.to_r >= 0 &&
            d.to_r <= to->second.max_y)
          comp = to->second.at(d.to_c, d.to_r);
        if (stale(d.to_area)) comp = kAnywhere;
        push({d.to_area, comp, boat_beside}, d);
      };
      if (st[1] >= 0 || st[1] == kAnywhere) {
        for (const auto& da : ch.doors)
          if (da.from.count(st[1]) || st[1] == kAnywhere) arrive(da.d, st[2]);
        if (st[0] == kOpenWorld && boat && st[1] == st[2] && ch.boat_sea >= 0)
          push({st[0], kAboard - ch.boat_sea, st[2]}, Door{-1, -1, -1, -1, -1});
      } else if (st[1] <= kAboard) {
        const int sea = kAboard - st[1];
        if (auto sh = ch.shores.find(sea); sh != ch.shores.end())
          for (int comp : sh->second) push({st[0], comp, comp}, Door{-1, -1, -1, -1, -1});
        for (const auto& da : ch.doors)
          if (da.seas.count(sea)) arrive(da.d, da.from.empty() ? -1 : *da.from.begin());
      }
    }
    if (goal[0] == -100) return false;
    // The first door taken from the start area.
    std::vector<std::pair<State, Door>> path;
    for (State st = goal; st != start; st = prev[st].first) path.push_back({st, prev[st].second});
    std::reverse(path.begin(), path.end());
    for (const auto& [st, d] : path)
      if (d.to_area >= 0) {
        *first = d;
        return true;
      }
    *first = Door{-1, -1, area, -1, -1};  // no door: the goal is in this area (by boat)
    return true;
  }

  std::string DoorsText(int area) const {
    std::string out;

    auto it = charts_.find(area);
    if (it == charts_.end()) return out;
    for (const auto& da : it->second.doors) {
      out += "; door (" + std::to_string(da.d.c) + ", " + std::to_string(da.d.r) + ") to area " +
             std::to_string(da.d.to_area);
      auto to = charts_.find(da.d.to_area);
      if (to != charts_.end() && to->second.max_x >= da.d.to_c && to->second.max_y >= da.d.to_r)
        out += " arriving in component " + std::to_string(to->second.at(da.d.to_c, da.d.to_r));
      out += " from";
      for (int c : da.from) out.append(" ").append(std::to_string(c));  // (no -Wrestrict false alarm)
    }
    return out;
  }

  // The door to an area not seen yet: of this area's doors the nearest to walk (or sail) to,
  // else the first door on the way to the nearest such area over the charts.
  bool Explore(const Grid& g, Door* door) {
    const Snap& s = Look();
    int best = 1 << 30;
    for (const Door& d : doors_[s.area]) {
      if (charts_.count(d.to_area)) continue;
      const Way way = Plan(g, s.Column(), s.Row(), s.travel == 1, {}, d.c, d.r);
      if (way.found && way.cost < best && way.cost < kDeadly) {
        best = way.cost;
        *door = d;
      }
    }
    if (best < (1 << 30)) return true;
    return Route(-1, {}, true, door) || Route(-1, {}, true, door, true);
  }

  // Goes to `area` and stands on a cell of it where `stand` holds (or, with onto, steps onto
  // that cell).
  void GoTo(int area, const std::function<bool(int, int)>& stand, int onto_c = -1, int onto_r = -1,
            const std::string& what = "", const std::function<void(const Grid&)>& prepare = {}) {
    // An area not seen yet is looked for where the story says it is entered from.
    if (!charts_.count(area) && entered_from_.count(area) && Look().area != entered_from_.at(area) &&
        Look().area != area)
      GoTo(
          entered_from_.at(area), [](int, int) { return true; }, -1, -1,
          "the way to area " + std::to_string(area));
    std::set<std::array<int, 3>> barred;
    for (int tries = 0; tries < 400; ++tries) {
      const Snap& s = Look();
      const Grid& g = Map();
      if (s.area == area) {
        if (prepare) prepare(g);
        if (onto_c < 0 && stand(s.Column(), s.Row())) return;
        Way way = Plan(g, s.Column(), s.Row(), s.travel == 1, stand, onto_c, onto_r);
        if (way.found && way.cost >= kDeadly && !brave_)
          throw DangerAhead("the way to " + what + " in area " + std::to_string(area) +
                            " crosses deadly ground");
        if (way.found) {
          if (Follow(way.facings) && (onto_c >= 0 || stand(Look().Column(), Look().Row()))) return;
          continue;
        }
      }
      // Another area, or this one the long way round: the goal's components in the chart of
      // the target area as last seen.
      std::set<int> goal_comps;
      if (auto ct = charts_.find(area); ct != charts_.end() && grids_.count(area)) {
        const Grid& tg = grids_.at(area).second;
        const Chart& ch = ct->second;
        if (prepare) prepare(tg);
        for (int r = 0; r <= tg.max_y; ++r)
          for (int c = 0; c <= tg.max_x; ++c) {
            if (onto_c >= 0) {
              if (c != onto_c || r != onto_r) continue;
              for (int f = 0; f < 4; ++f) {
                int nc = c, nr = r;
                Step(tg, f, nc, nr);
                if (ch.at(nc, nr) >= 0) goal_comps.insert(ch.at(nc, nr));
              }
            } else if (ch.at(c, r) >= 0 && stand(c, r)) {
              goal_comps.insert(ch.at(c, r));
            }
          }
        if (prepare && s.area == area) prepare(g);
      }
      Door door;
      bool routed = Route(area, goal_comps, false, &door) || Route(area, goal_comps, false, &door, true);
      if (!routed && !charts_.count(area)) routed = Explore(g, &door);
      if (!routed) {
        std::string comps;
        for (int c : goal_comps) comps += " " + std::to_string(c);
        const Chart& here = charts_.at(s.area);
        throw Stuck(
            "no known way from area " + std::to_string(s.area) + " (" + std::to_string(s.Column()) + ", " +
            std::to_string(s.Row()) + "), component " + std::to_string(here.at(s.Column(), s.Row())) +
            ", the boat at (" + std::to_string(s.boat_x) + ", " + std::to_string(s.boat_y) + ") beside " +
            std::to_string(charts_.count(kOpenWorld) ? charts_.at(kOpenWorld).boat_comp : -1) + ", to " +
            what + " in area " + std::to_string(area) + " (components" + comps + ")" + DoorsText(s.area));
      }
      if (door.c < 0) throw Stuck("no way to " + what + " in area " + std::to_string(area));
      if (verbose_)
        Say("to " + what + " in area " + std::to_string(area) + ": the door (" + std::to_string(door.c) +
            ", " + std::to_string(door.r) + ") to area " + std::to_string(door.to_area));
      Way way = Plan(g, s.Column(), s.Row(), s.travel == 1, {}, door.c, door.r);
      if (way.found && way.cost >= kDeadly && !brave_)
        throw DangerAhead("the way to the door (" + std::to_string(door.c) + ", " + std::to_string(door.r) +
                          ") of area " + std::to_string(s.area) + " crosses deadly ground");
      if (!way.found) {
        if (barred.insert({s.area, door.c, door.r}).second) continue;
        throw Stuck("the door at (" + std::to_string(door.c) + ", " + std::to_string(door.r) + ") of area " +
                    std::to_string(s.area) + " cannot be reached");
      }
      Follow(way.facings);
    }
    throw Stuck("lost on the way to area " + std::to_string(area) + " (" + what + ")");
  }

  // Stands beside a cell of the block around (c, r) that holds `script` (0: the cell itself),
  // facing it. Returns the faced cell.
  Place Face(int area, int c, int r, int script, const std::string& what) {
    // The cells to face: the block of the script, found near the named cell once the area is seen.
    std::set<std::pair<int, int>> targets;
    auto find_targets = [&](const Grid& g) {
      targets.clear();
      int tc = c, tr = r;
      if (script > 0 && g.at(kAction, tc, tr) != script) {
        int best = 1 << 30;
        for (int y = 0; y <= g.max_y; ++y)
          for (int x = 0; x <= g.max_x; ++x)
            if (g.at(kAction, x, y) == script && std::abs(x - c) + std::abs(y - r) < best) {
              best = std::abs(x - c) + std::abs(y - r);
              tc = x;
              tr = y;
            }
        if (best == 1 << 30)
          throw Stuck(what + ": script " + std::to_string(script) + " is nowhere in area " +
                      std::to_string(area));
        Say(what + ": found at (" + std::to_string(tc) + ", " + std::to_string(tr) + ") instead of (" +
            std::to_string(c) + ", " + std::to_string(r) + ")");
      }
      std::vector<std::pair<int, int>> todo{{tc, tr}};
      targets.insert({tc, tr});
      const int s0 = g.at(kAction, tc, tr);
      while (!todo.empty() && s0 > 0) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int f = 0; f < 4; ++f) {
          int nx = x, ny = y;
          Step(g, f, nx, ny);
          if (g.at(kAction, nx, ny) == s0 && targets.insert({nx, ny}).second) todo.push_back({nx, ny});
        }
      }
    };
    const Grid* grid = nullptr;
    auto beside = [&](int x, int y) {
      const Grid& g = *grid;
      for (int f = 0; f < 4; ++f) {
        int nx = x, ny = y;
        Step(g, f, nx, ny);
        if (targets.count({nx, ny})) return true;
      }
      return false;
    };
    GoTo(area, beside, -1, -1, what, [&](const Grid& g) {
      grid = &g;
      find_targets(g);
    });
    const Grid& g = Map();
    const Snap& s = Look();
    for (int f = 0; f < 4; ++f) {
      int nx = s.Column(), ny = s.Row();
      Step(g, f, nx, ny);
      if (targets.count({nx, ny})) {
        if (g.at(kBlocking, nx, ny) == 0) throw Stuck(what + ": the cell to face is free ground");
        if (s.party[0].facing() != f) {
          Press(KeyOf(f));
          Settle();
        }
        return {area, nx, ny};
      }
    }
    throw Stuck(what + ": not beside it");
  }

  // Talks to (acts on) what stands at the cell, answering with `choose`.
  // With `ready`, asked once the party stands there, the action is taken only if it says yes.
  bool Act(int area, int c, int r, int script, const std::string& what, const Chooser& choose = {},
           const std::function<bool()>& ready = {}) {
    Face(area, c, r, script, what);
    if (ready && !ready()) return false;
    Press("ctrl");
    Converse(choose);
    if (Look().quit) return true;  // the victory: the program has ended
    AfterBattle();
    return true;
  }

  // Opens the field menu (space) and answers with `choose` until it closes.
  void FieldMenu(const Chooser& choose) {
    if (Look().dna != 0) Converse();
    Press("space");
    Converse(choose);
  }

  // Uses an item (its name text, its use script) from the ITEM menu facing the cell.
  void UseItem(int area, int c, int r, int script_of_item, const std::string& what) {
    Face(area, c, r, 0, what);
    bool chosen = false;
    FieldMenu([&](const Snap& s) {
      if (s.dna == 1) return chosen ? 4 : 1;  // ITEM, then CANCEL when back
      if (s.dna == 8) {
        chosen = true;
        const int o = OptionOfValue(s, script_of_item);
        if (o < 0) throw Stuck(what + ": the item is not in the ITEM menu");
        return o;
      }
      return 0;
    });
  }

  // ---- tending the party ------------------------------------------------------------------

  // Heals the wounded with skills or potions, and rests when that is not enough.
  void Tend() {
    for (int round = 0; round < 8; ++round) {
      const Snap& s = Look();
      const auto [low, dead, hurt, worst] = WoundsOf(s);
      if (dead >= 0 && s.items[7] > 0) {
        UsePotion(31, dead);
        continue;
      }
      if (dead >= 0 && !resting_ && worst < 0.6) {  // the living rest before the walk to a shop
        Rest();
        continue;
      }
      if (dead >= 0 && !resting_ && s.gold >= 110 && !services_[28].empty()) {
        int fallen = 0;
        for (const Member& m : s.party) fallen += m.present() && !m.alive();
        Say("buying potions of revive");
        BuyNearest(28, 7, std::min(fallen, s.gold / 105));
        if (Look().items[7] > 0) continue;
      }
      if (dead >= 0) {
        if (!resting_) Say("a member has fallen and no potion of revive is left");
        if (resting_) return;
      }
      if (worst >= 0.7 || low < 0) return;
      // A healer with mana.
      int healer = -1, heal = 0;
      for (int k = 0; k < 4 && healer < 0; ++k) {
        const Member& m = s.party[static_cast<size_t>(k)];
        if (!m.present() || !m.alive()) continue;
        for (int l = m.level(); l >= 1 && healer < 0; --l) {
          const int sk = client_->ClassSkill(m.cls(), l);
          if (sk > 0 && client_->SkillScript(sk) >= 0 && IsHeal(client_->SkillScript(sk)) &&
              client_->SkillScript(sk) != 21 && client_->SkillScript(sk) != 207 &&
              client_->SkillScript(sk) != 209 && client_->ManaCost(sk) <= m.mana()) {
            healer = k;
            heal = sk;
          }
        }
      }
      if (healer >= 0) {
        HealWithSkill(healer, heal, low);
        continue;
      }
      if (s.items[5] > 0 && (worst < 0.4 || (resting_ && worst < 0.6))) {
        UsePotion(29, low);
        continue;
      }
      if (worst < 0.5 && !resting_) Rest();
      return;
    }
  }

  void HealWithSkill(int healer, int skill, int target) {
    bool done = false;
    FieldMenu([&](const Snap& s) {
      if (s.dna == 1) return done ? 4 : 0;  // SKILL, then CANCEL
      if (s.dna == 12 && s.menu_values.size() && OptionOfValue(s, skill) >= 0 && s.max_option > 0 &&
          s.menu_texts.size() && s.menu_texts[0] == 59) {
        done = true;
        return OptionOfValue(s, skill);
      }
      if (s.dna == 12) return healer;
      return target;  // the member menu of the heal
    });
  }
  void UsePotion(int script, int target) {
    bool done = false;
    FieldMenu([&](const Snap& s) {
      if (verbose_)
        Say("potion menu: script " + std::to_string(s.dna) + " options " + std::to_string(s.max_option + 1));
      if (s.dna == 1) return done ? 4 : 1;
      if (s.dna == 8) {
        done = true;
        const int o = OptionOfValue(s, script);
        return o < 0 ? 0 : o;
      }
      return target;
    });
    if (verbose_)
      Say("potion " + std::to_string(script) + " for member " + std::to_string(target) + ": life now " +
          std::to_string(Look().party[static_cast<size_t>(target & 3)].life()));
  }

  // Rests at the nearest inn or bed the party has seen (by the doors to pass).
  void Rest() {
    const Snap& s0 = Look();
    // Areas by the number of doors from here.
    std::map<int, int> hops{{s0.area, 0}};
    std::queue<int> q;
    q.push(s0.area);
    while (!q.empty()) {
      const int a = q.front();
      q.pop();
      auto it = doors_.find(a);
      if (it == doors_.end()) continue;
      for (const Door& d : it->second)
        if (!hops.count(d.to_area)) {
          hops[d.to_area] = hops[a] + 1;
          q.push(d.to_area);
        }
    }
    // The nearest by doors; a place beyond dangerous ground counts as farther, an inn without
    // the gold for it is no place to rest.
    const std::array<int, 3>* best = nullptr;
    int best_cost = 1 << 30;
    for (const auto& p : rests_) {
      auto it = hops.find(p[0]);
      if (it == hops.end()) continue;
      auto gr = grids_.find(p[0]);
      if (gr != grids_.end() && gr->second.second.at(kAction, p[1], p[2]) == 6 && s0.gold < 10) continue;
      const bool dangerous = grounds_.count(p[0]) && !grounds_.at(p[0]).empty();
      const int cost = it->second * 40 + (dangerous && p[0] != s0.area ? 150 : 0) +
                       (p[0] == s0.area ? std::abs(p[1] - s0.Column()) + std::abs(p[2] - s0.Row()) : 0);
      if (cost < best_cost) {
        best_cost = cost;
        best = &p;
      }
    }
    if (!best) {
      Say("no inn or bed known to rest in");
      return;
    }
    const auto place = *best;
    Say("resting at area " + std::to_string(place[0]) + " (" + std::to_string(place[1]) + ", " +
        std::to_string(place[2]) + ")");
    resting_ = brave_ = true;
    try {
      Act(place[0], place[1], place[2], 0, "a rest",
          [](const Snap&) { return 0; });  // YES; the save menu: CANCEL
      ++rested_;
    } catch (...) {
      resting_ = brave_ = false;
      throw;
    }
    resting_ = brave_ = false;
  }

  // ---- shops ----------------------------------------------------------------------------

  // Buys `count` of `item` at the nearest shop of `script` seen.
  void BuyNearest(int script, int item, int count) {
    const Snap& s0 = Look();
    const std::array<int, 3>* best = nullptr;
    for (const auto& p : services_[script])
      if (!best || (p[0] == s0.area && (*best)[0] != s0.area)) best = &p;
    if (!best) return;
    const auto place = *best;
    const int want = s0.items[static_cast<size_t>(item)] + count;
    const int gold = s0.gold;
    resting_ = brave_ = true;  // no tending on the way: this is the tending
    try {
      Act(place[0], place[1], place[2], script, "a shop", [&](const Snap& s) {
        const int o = OptionOfValue(s, item);
        return o > 0 && s.items[static_cast<size_t>(item)] < want &&
                       s.menu_notes.size() > static_cast<size_t>(o) &&
                       s.menu_notes[static_cast<size_t>(o)] <= s.gold
                   ? o
                   : 0;
      });
    } catch (...) {
      resting_ = brave_ = false;
      throw;
    }
    resting_ = brave_ = false;
    spent_ += std::max(0, gold - Look().gold);
  }

  // Knowledge gathered on the way.
  std::map<int, std::vector<Door>> doors_;
  std::set<int> seen_;
  std::set<std::array<int, 3>> rests_;
  std::map<int, std::set<std::array<int, 3>>> services_, scripts_;
  std::map<int, std::set<int>> grounds_;  // area -> the encounter scripts of its free cells
  std::map<int, Chart> charts_;
  std::map<int, int> entered_from_;  // what the story tells of where an area is entered from

 private:
  std::unique_ptr<Client> client_;
  std::ostream* log_;
  Snap snap_;
  bool valid_ = false;
  std::map<int, std::pair<std::vector<int>, Grid>> grids_;
  std::map<int, std::pair<std::vector<int>, int>> danger_;
  uint64_t retired_ms_ = 0;
  long retired_commands_ = 0, retired_states_ = 0;
  int battles_ = 0, random_battles_ = 0;
  std::vector<std::string> pages_;

 public:
  bool ended_ok_ = false;  // the end of the program is the goal (the victory)
  bool verbose_ = false;   // every battle in the log
  bool resting_ = false;   // on the way to an inn or a bed
  bool brave_ = false;     // crosses deadly ground (to get away from it)
  int rested_ = 0;         // rests at an inn or in a bed
  long spent_ = 0;         // gold spent in shops
};

}  // namespace velmora::playthrough
