// The painting and placement lists of the areas, as data: one row per call of a painting
// operation or terrain shape, with its argument list as the area's plan writes it, and the
// guards (story flags, the roster, the boat) that decide whether a placement is made.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace velmora {

// What one row paints.
enum class Paint : uint8_t {
  Fill,        // Numerar_Rapido_Coordenadas
  Object,      // Numerar_Rapido_Coordenadas2
  ObjectRect,  // Numerar_Rapido_Coordenadas3
  Chest,       // Bau
  FlagObject,  // Objeto
  Talker,      // Falante
  Trigger,     // Transporte
  Boss,        // Lider
  Room,        // Sala
  House,       // Casa
  Castle,      // Castelo
  Island,      // Ilha
  Bounds,      // MaximoX, MaximoY := elements 0, 1 (the open world's bounds)
  BoatObject,  // the object list 0..5 (frame .. step script) on cell (BoatX, BoatY)
};

// When a row is painted.
enum class Guard : uint8_t {
  Always,
  FlagClear,      // while Flags(arg) is 0
  FlagSet,        // once Flags(arg) is 1
  MemberNoClass,  // while the Class of member arg is 0 (that companion has not joined)
  BoatAshore,     // Flags(22) is 1 and TravelMode is 0: the boat waits where it was left
};

struct Condition {
  Guard guard = Guard::Always;
  int16_t arg = 0;
};
constexpr Condition WhileClear(int16_t flag) { return {Guard::FlagClear, flag}; }
constexpr Condition OnceSet(int16_t flag) { return {Guard::FlagSet, flag}; }
constexpr Condition WhileNoClass(int16_t member) { return {Guard::MemberNoClass, member}; }
constexpr Condition BoatLeftAshore() { return {Guard::BoatAshore, 22}; }

// Stand for the area's bounds inside an argument list: fill (0, MaxX, 0, MaxY, ...).
inline constexpr int16_t MaxX = -32768;
inline constexpr int16_t MaxY = -32767;

struct Placement {
  static constexpr int kMaxArgs = 15;
  Paint op = Paint::Fill;
  std::array<Condition, 2> when{};
  uint8_t count = 0;
  std::array<int16_t, kMaxArgs> args{};

  constexpr Placement(Paint p, std::initializer_list<int16_t> a) : op(p) { Set(a); }
  constexpr Placement(Condition c, Paint p, std::initializer_list<int16_t> a) : op(p), when{c, Condition{}} {
    Set(a);
  }
  constexpr Placement(Condition c1, Condition c2, Paint p, std::initializer_list<int16_t> a)
      : op(p), when{c1, c2} {
    Set(a);
  }
  std::span<const int16_t> Args() const { return {args.data(), count}; }

 private:
  // A list longer than kMaxArgs fails to compile.
  constexpr void Set(std::initializer_list<int16_t> a) {
    for (int16_t v : a) args[count++] = v;
  }
};

// One area's lists: its terrain (painting list) and its objects (placement list). An area may
// have a plan in more than one data file: the terrain pass runs the groundwork of all of them
// (a background, the walls a gate or castle stands in), then their terrain, and the object pass
// their objects, each in the order of AreaPlans.
struct AreaPlan {
  int16_t area = -1;
  std::span<const Placement> terrain;
  std::span<const Placement> objects;
  std::span<const Placement> groundwork = {};
};

// The plans the data files hold (data/areas*.cpp).
std::span<const AreaPlan> VillageAndWorldPlans();  // areas 0 and 1
std::span<const AreaPlan> ClosedAreaPlans();       // the other areas' fixed pieces, 2..36
std::span<const AreaPlan> TownPlans();             // towns, houses, the harbour, the refuge
std::span<const AreaPlan> CavePlans();             // caves and the boss rooms at their ends
std::span<const AreaPlan> CastlePlans();           // the castles and the rooms below them

// Every plan of `area`, in the order above; empty when the area has no painting list.
std::vector<const AreaPlan*> AreaPlans(int area);
// The first plan of `area`, or nullptr when the area has no painting list.
const AreaPlan* FindAreaPlan(int area);

inline constexpr int kOpenWorld = 1;         // the open world, the one area with the sea and the boat
inline constexpr int kFirstClosedArea = 13;  // Numerar_Moveis2 places the areas 13..36
inline constexpr int kLastArea = 36;

}  // namespace velmora
