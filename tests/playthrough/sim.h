// The player's judgement of a fight before it: the battle played out many times in the head,
// with the party as the state shows it and the foes of the group as the monster table shows
// them, by the rules of the blows, the skills and the potions, and the player's own way of
// fighting (heal the wounded, else strike hardest). Used to pick the dangerous ground worth
// fighting on and to know when the party is ready for a story battle.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "client.h"

namespace velmora::playthrough {

// win, death and lost are fractions rather than percentages. experience is the full reward of a
// victory, not weighted by the chance of winning.
struct Odds {
  double win = 0;      // the share of battles won
  double death = 0;    // the share in which a member falls
  double lost = 0;     // the mean share of the party's life lost
  double rounds = 0;   // the mean number of rounds
  int experience = 0;  // what the victory gives each member
};

// Fight() repeats Once() and averages the results; Once() plays one battle and calls Turn() for
// each member able to act. The judge keeps only a reference to the client, which must outlive it
// and must have read a state, because the monster and equipment lookups throw on empty tables.
class Judge {
 public:
  explicit Judge(const Client& c) : c_(c) {}

  // runs must be above zero, since every mean is divided by it.
  Odds Fight(const Snap& s, const std::array<int, kFoeSlots>& group, int runs = 60) const {
    Odds o;
    // The fixed start gives the same odds for the same party and group. It must not be zero, from
    // which the generator never leaves. Each run carries on the sequence, so the battles differ.
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    for (int k = 0; k < kFoeSlots; ++k)
      if (group[static_cast<size_t>(k)] > 0)
        o.experience += c_.Monster(group[static_cast<size_t>(k)])[MonsterRecord::ExperienceReward];
    int wins = 0, deaths = 0;
    double lost = 0, rounds = 0;
    for (int run = 0; run < runs; ++run) {
      Result r = Once(s, group, seed);
      wins += r.won;
      deaths += r.died;
      lost += r.lost;
      rounds += r.rounds;
    }
    o.win = static_cast<double>(wins) / runs;
    o.death = static_cast<double>(deaths) / runs;
    o.lost = lost / runs;
    o.rounds = rounds / runs;
    return o;
  }

 private:
  struct Result {
    bool won = false, died = false;
    double lost = 0;
    int rounds = 0;
  };
  struct Fighter {
    int life = 0, max_life = 0, mana = 0, attack = 0, defense = 0, accuracy = 0, evasion = 0, level = 0,
        cls = 0, kind = 0, creature = 0;
    bool present = false;
  };

  // A 64-bit xorshift step. The top 53 bits divided by 2^53 give a value from 0 up to but not
  // including 1.
  static double Uniform(uint64_t& x) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return static_cast<double>(x >> 11) / 9007199254740992.0;
  }
  // The damage lies between about 80% and 100% of b: for 100 it is 81 to 100. A negative b counts
  // as 0, so a blow that lands takes at least 1.
  static int Amount(double b, uint64_t& x) {
    if (b < 0) b = 0;
    return 1 + static_cast<int>(std::floor(0.8 * b + Uniform(x) * 0.2 * b));
  }
  // A hit roll of 3 beats dodge rolls up to 29. A hit roll of 0 misses whatever the dodge, so
  // accuracy of 1 or less never lands.
  static bool Hits(double accuracy, double evasion, uint64_t& x) {
    const int hit = static_cast<int>(std::floor(Uniform(x) * accuracy));
    const int dodge = static_cast<int>(std::floor(Uniform(x) * evasion));
    return dodge < 10 * hit;
  }

  // Works on copies of the party, the foes' lives and the potions, so the snapshot stays as it
  // was. Only x carries over to the next run.
  Result Once(const Snap& s, const std::array<int, kFoeSlots>& group, uint64_t& x) const {
    std::array<Fighter, 4> p{};
    double total = 0;
    for (size_t k = 0; k < 4; ++k) {
      const Member& m = s.party[k];
      Fighter& f = p[k];
      f.present = m.present();
      if (!f.present) continue;
      f.life = m.life();
      f.max_life = m.max_life();
      f.mana = m.mana();
      f.attack = m.f[MemberRecord::Attack];
      f.defense = m.f[MemberRecord::Defense];
      f.accuracy = m.f[MemberRecord::Accuracy];
      f.evasion = m.f[MemberRecord::Evasion];
      f.level = m.level();
      f.cls = m.cls();
      // With nothing in the right hand the blow is of kind 0.
      f.kind = m.right() > 0 ? c_.Piece(m.right())[EquipmentRecord::AttackKind] : 0;
      f.creature = c_.ClassKind(f.cls);
      // Losses are measured against the life at the start, not the maximum.
      total += f.life;
    }
    std::array<int, kFoeSlots> life{};
    for (size_t k = 0; k < kFoeSlots; ++k)
      life[k] = group[k] > 0 ? c_.Monster(group[k])[MonsterRecord::Life] : 0;
    // Items 5 and 7 are the healing and reviving potions; the whole party draws on these two
    // counts.
    int heals = s.items[5], revives = s.items[7];
    Result r;
    // A battle undecided after 60 rounds ends without a victory.
    for (r.rounds = 1; r.rounds <= 60; ++r.rounds) {
      // The members' turns, then the foes'.
      for (size_t k = 0; k < 4; ++k) {
        Fighter& me = p[k];
        // Life is checked at each member's turn, so one revived by an earlier member still acts in
        // the same round.
        if (!me.present || me.life <= 0) continue;
        if (std::none_of(life.begin(), life.end(), [](int l) { return l > 0; })) break;
        Turn(me, p, group, life, heals, revives, x);
      }
      if (std::none_of(life.begin(), life.end(), [](int l) { return l > 0; })) {
        r.won = true;
        break;
      }
      for (size_t k = 0; k < kFoeSlots; ++k) {
        if (life[k] <= 0) continue;
        const auto& mon = c_.Monster(group[k]);
        auto strike = [&](Fighter& t) {
          if (!Hits(mon[MonsterRecord::Accuracy], t.evasion, x)) return;
          t.life -= Amount((mon[MonsterRecord::Attack] - t.defense) *
                               c_.Multiplier(t.creature, mon[MonsterRecord::AttackKind]),
                           x);
        };
        // Turn script 210 strikes every living member, each with its own hit roll; other scripts
        // strike one living member at random.
        if (mon[MonsterRecord::TurnScript] == 210) {
          for (Fighter& t : p)
            if (t.present && t.life > 0) strike(t);
        } else {
          std::vector<size_t> alive;
          for (size_t m = 0; m < 4; ++m)
            if (p[m].present && p[m].life > 0) alive.push_back(m);
          if (alive.empty()) break;
          strike(
              p[alive[static_cast<size_t>(Uniform(x) * static_cast<double>(alive.size())) % alive.size()]]);
        }
      }
      bool any = false;
      for (Fighter& f : p) {
        if (f.present && f.life <= 0) {
          f.life = 0;
          // Stays set even if the member is revived later, so death counts battles with any fall.
          r.died = true;
        }
        any = any || (f.present && f.life > 0);
      }
      if (!any) break;
    }
    double left = 0;
    for (const Fighter& f : p)
      if (f.present) left += std::max(0, f.life);
    // From 400 life down to 300 gives 0.25. Healing above the starting life makes it negative.
    r.lost = total > 0 ? 1 - left / total : 0;
    return r;
  }

  // One action per call, in this order: revive the fallen, heal the badly wounded, strike.
  void Turn(Fighter& me, std::array<Fighter, 4>& p, const std::array<int, kFoeSlots>& group,
            std::array<int, kFoeSlots>& life, int& heals, int& revives, uint64_t& x) const {
    int low = -1, dead = -1, hurt = 0;
    double worst = 1;
    for (size_t k = 0; k < 4; ++k) {
      if (!p[k].present) continue;
      if (p[k].life <= 0) {
        if (dead < 0) dead = static_cast<int>(k);
        continue;
      }
      const double ratio = static_cast<double>(p[k].life) / std::max(1, p[k].max_life);
      // Counts those below half life, a wider limit than the 0.45 that sets off healing, to weigh
      // a heal for the whole party.
      if (ratio < 0.5) ++hurt;
      if (ratio < worst) {
        worst = ratio;
        low = static_cast<int>(k);
      }
    }
    if (dead >= 0 && revives > 0) {
      --revives;
      p[static_cast<size_t>(dead)].life = 50;
      return;
    }
    std::vector<int> known;
    for (int l = 1; l <= me.level; ++l)
      if (int sk = c_.ClassSkill(me.cls, l); sk > 0) known.push_back(sk);
    if (low >= 0 && worst < 0.45) {
      int best = 0, best_worth = 0, amount = 0;
      bool multi = false;
      for (int sk : known) {
        const int sc = c_.SkillScript(sk);
        if (!(sc == 20 || sc == 21 || (sc >= 206 && sc <= 209)) || c_.ManaCost(sk) > me.mana) continue;
        const bool m = sc == 21 || sc == 207 || sc == 209;
        // Scripts 20 and 21 restore 200, 206 and 207 restore 500, 208 and 209 restore 10000, which
        // the cap at maximum life turns into a full heal. 21, 207 and 209 reach the whole party.
        const int a = (sc == 20 || sc == 21) ? 200 : (sc == 206 || sc == 207) ? 500 : 10000;
        // With a maximum of 350 and three hurt, a party heal of 200 is worth 600 and a single heal
        // of 500 only 350. On a tie the skill learnt first stays.
        const int worth = std::min(a, p[static_cast<size_t>(low)].max_life) * (m ? std::max(1, hurt) : 1);
        if (worth > best_worth) {
          best_worth = worth;
          best = sk;
          amount = a;
          multi = m;
        }
      }
      if (best > 0) {
        me.mana -= c_.ManaCost(best);
        for (size_t k = 0; k < 4; ++k)
          if ((multi || static_cast<int>(k) == low) && p[k].present && p[k].life > 0)
            p[k].life = std::min(p[k].max_life, p[k].life + amount);
        return;
      }
      // A potion is used only when no healing skill can be paid for; with neither, the member goes
      // on to strike.
      if (heals > 0) {
        --heals;
        Fighter& t = p[static_cast<size_t>(low)];
        t.life = std::min(t.max_life, t.life + 500);
        return;
      }
    }
    int first = -1;
    for (size_t k = 0; k < kFoeSlots; ++k)
      if (life[k] > 0 && first < 0) first = static_cast<int>(k);
    if (first < 0) return;
    auto blow = [&](size_t k) {
      const auto& mon = c_.Monster(group[k]);
      return std::max(0.0, (me.attack - mon[MonsterRecord::Defense]) *
                               c_.Multiplier(mon[MonsterRecord::CreatureKind], me.kind));
    };
    auto skill_hit = [&](int sk, size_t k) {
      const auto& mon = c_.Monster(group[k]);
      return std::max(0.0, std::floor((c_.SkillPower(sk) * (me.level + 19) - mon[MonsterRecord::Defense]) *
                                      c_.Multiplier(mon[MonsterRecord::CreatureKind], c_.SkillKind(sk))));
    };
    // Twice the dearest healing cost is held back: with a heal of 8, an attack skill costing 10
    // needs 26 mana.
    int reserve = 0;
    for (int sk : known) {
      const int sc = c_.SkillScript(sk);
      if (sc == 20 || sc == 21 || (sc >= 206 && sc <= 209)) reserve = std::max(reserve, 2 * c_.ManaCost(sk));
    }
    double best = blow(static_cast<size_t>(first));
    int best_skill = 0;
    for (int sk : known) {
      const int sc = c_.SkillScript(sk);
      if (sc == 20 || sc == 21 || (sc >= 206 && sc <= 209) || c_.ManaCost(sk) + reserve > me.mana) continue;
      double dmg = 0;
      // Scripts 23 and 64 hit every living foe. Damage is capped at each foe's remaining life, so
      // mana is not spent on overkill.
      if (sc == 23 || sc == 64) {
        for (size_t k = 0; k < kFoeSlots; ++k)
          if (life[k] > 0) dmg += std::min<double>(skill_hit(sk, k), life[k]);
      } else {
        dmg = std::min<double>(skill_hit(sk, static_cast<size_t>(first)), life[static_cast<size_t>(first)]);
      }
      // A skill must beat the best so far by a fifth: against a blow of 100, 115 is passed over
      // and 125 is taken, after which the next needs more than 150.
      if (dmg > best * 1.2) {
        best = dmg;
        best_skill = sk;
      }
    }
    if (best_skill == 0) {
      const auto& mon = c_.Monster(group[static_cast<size_t>(first)]);
      if (Hits(me.accuracy, mon[MonsterRecord::Evasion], x))
        life[static_cast<size_t>(first)] -= Amount(blow(static_cast<size_t>(first)), x);
      return;
    }
    // Paid before the hit rolls, so a miss costs the same mana.
    me.mana -= c_.ManaCost(best_skill);
    const int sc = c_.SkillScript(best_skill);
    for (size_t k = 0; k < kFoeSlots; ++k) {
      if (life[k] <= 0 || ((sc != 23 && sc != 64) && static_cast<int>(k) != first)) continue;
      const auto& mon = c_.Monster(group[k]);
      const double acc = c_.SkillAccuracy(best_skill) * (me.level + 19);
      if (Hits(acc, mon[MonsterRecord::Evasion], x)) life[k] -= Amount(skill_hit(best_skill, k), x);
    }
  }

  const Client& c_;
};

}  // namespace velmora::playthrough
