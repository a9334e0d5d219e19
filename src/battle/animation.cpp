// The battle picture steps. A combatant moves by having its picture copied into another cell
// while its own cell gets the plain ground; a blow is a second picture laid over a combatant.
// The acting member is AtualPC, the acting foe the one of slot AtualTurno, the target
// InimigoAlvo (a foe slot in the members' steps, a member in the foes').
//
// Cells: H(k) member k's home (2, 2k + 2); F the target foe's cell (Xalvo, Yalvo); B the cell
// beside it where a member stands to strike; A the acting foe's slot cell; N(t) the cell beside
// target member t where a foe stands to strike, (3, 2t + 2); G the giant foe's striking cell (3, 1).
#include "battle/battle.h"
#include "battle/damage.h"
#include "battle/monsters.h"
#include "battle/skills.h"
#include "party/equipment.h"
#include "shell/generico.h"

namespace velmora {

namespace {

PictureRef Small(int n) { return PictureRef::Of(PicList::L3, n); }
PictureRef Large(int n) { return PictureRef::Of(PicList::L5, n); }
PictureRef Giant(int n) { return PictureRef::Of(PicList::L6, n); }

// One run of Atacar: the cells it names and the pictures it draws with.
class Stage {
 public:
  explicit Stage(Generico& game) : g(game), s(game.state()), sc(game.screen()) {}

  Generico& g;
  GameState& s;
  Screen& sc;

  // The cells, as map cell indices.
  int H(int k) const { return HomeCell(MemberIndex(k)); }
  int F() const { return Lugar(s.Xalvo, s.Yalvo); }
  int B() const { return Lugar(s.Xalvo - 1, s.Yalvo); }
  int A() const {
    const FoeRecord& foe = FoeIn(s, s.AtualTurno);
    return Lugar(foe[FoeRecord::Column], foe[FoeRecord::Row]);
  }
  int N() const { return Lugar(3, 2 * MemberIndex(s.InimigoAlvo) + 2); }
  static int G() { return Lugar(3, 1); }

  PictureRef Now(int cell) const { return InArena(cell) ? sc.At(Ids::kImgPC + cell).picture : PictureRef{}; }
  void Put(int cell, const PictureRef& p) const {
    if (InArena(cell)) sc.SetPicture(Ids::kImgPC + cell, p);
  }
  void Front(int cell) const {
    if (InArena(cell)) sc.BringToFront(Ids::kImgPC + cell);
  }
  void HideAmount(int index) const {
    if (index >= 0 && index < kFoeSlots) sc.SetVisible(Ids::kEfeito + index, false);
  }

  PictureRef Ground() const { return BattleGround(s); }
  PictureRef Sprite(int k, int n) const { return SpriteOf(s, k, n); }
  // compose(x, y): y laid over x.
  static PictureRef Compose(const PictureRef& x, const PictureRef& y) { return x.Over(y); }
  // compose(compose(x, y), z): the middle picture is held in the scratch image on the way.
  PictureRef Compose(const PictureRef& x, const PictureRef& y, const PictureRef& z) const {
    const PictureRef middle = x.Over(y);
    sc.SetPicture(Ids::kImgTeste, middle);
    return middle.Over(z);
  }

  // How the foe of a slot is drawn: a small foe over the ground, a large or giant one alone.
  PictureRef FoePicture(int slot) const {
    const MonsterRecord& m = MonsterIn(s, slot);
    const int picture = m[MonsterRecord::Picture];
    switch (m[MonsterRecord::PictureList]) {
      case kSmallFoeList: return Compose(Ground(), Small(picture));
      case kLargeFoeList: return Large(picture);
      case kGiantFoeList: return Giant(picture);
      default: return Ground();
    }
  }
  // Member k back home standing, if he still lives; a fallen member's cell stays ground.
  void HomeIfAlive(int k) const {
    if (MemberAt(s, k).Alive()) Put(H(k), Compose(Ground(), Sprite(k, 4)));
  }
  // The target foe redrawn in its cell, if it still lives; a fallen foe's cell stays ground.
  void TargetIfAlive() const {
    if (FoeAlive(s, s.InimigoAlvo)) Put(F(), FoePicture(s.InimigoAlvo));
  }

  const MemberRecord& Actor() const { return MemberAt(s, s.AtualPC); }
  const MonsterRecord& ActingFoe() const { return MonsterIn(s, s.AtualTurno); }
  const SkillRecord& Skill() const { return SkillOf(s, s.SkillNo); }

 private:
  static bool InArena(int cell) { return cell >= 0 && cell < kMapCells; }
};

// What the acting member holds: a hand weapon, a drawn bow (arrows in the right hand and the
// bow that takes them in the left), nothing, or arrows without a matching bow.
enum class Grip { Weapon, Bow, EmptyHand, LooseArrows };

Grip GripOf(const Stage& st) {
  const MemberRecord& m = st.Actor();
  if (m[MemberRecord::RightHand] <= 0) return Grip::EmptyHand;
  const EquipmentRecord& right = WornPiece(st.s, m, 0);
  if (right[EquipmentRecord::Ranged] == 0) return Grip::Weapon;
  const EquipmentRecord& left = WornPiece(st.s, m, 1);
  return right[EquipmentRecord::AmmunitionKind] == left[EquipmentRecord::AmmunitionKind] ? Grip::Bow
                                                                                         : Grip::LooseArrows;
}

using F = EquipmentRecord::Field;

// Step 0: the member steps beside the target (an archer stays home and draws).
void WindUp(const Stage& st) {
  const int m = MemberIndex(st.s.AtualPC);
  const Grip grip = GripOf(st);
  const EquipmentRecord& right = WornPiece(st.s, st.Actor(), 0);
  const EquipmentRecord& left = WornPiece(st.s, st.Actor(), 1);
  if (grip == Grip::Weapon) {
    st.Put(st.B(), st.Compose(st.Ground(), st.Sprite(m, 4), Small(right[F::Field10])));
    st.Put(st.H(m), st.Ground());
  } else if (grip == Grip::Bow) {
    st.Put(st.H(m), st.Compose(st.Ground(), st.Sprite(m, 9), Small(left[F::Field10])));
  } else {
    st.Put(st.B(), st.Now(st.H(m)));
    st.Put(st.H(m), st.Ground());
  }
}

// Step 1: the blow (the arrow lands on the foe).
void Blow(const Stage& st) {
  const int m = MemberIndex(st.s.AtualPC);
  const EquipmentRecord& right = WornPiece(st.s, st.Actor(), 0);
  const EquipmentRecord& left = WornPiece(st.s, st.Actor(), 1);
  switch (GripOf(st)) {
    case Grip::Weapon:
      st.Put(st.B(), st.Compose(st.Ground(), st.Sprite(m, 9), Small(right[F::Field11])));
      break;
    case Grip::Bow:
      st.Put(st.H(m), st.Compose(st.Ground(), st.Sprite(m, 4), Small(left[F::Field11])));
      st.Put(st.F(), Stage::Compose(st.Now(st.F()), Small(right[F::Field10])));
      break;
    case Grip::EmptyHand: st.Put(st.B(), Stage::Compose(st.Ground(), st.Sprite(m, 9))); break;
    case Grip::LooseArrows: break;
  }
}

// Step 2: the member goes home, the target shows again if it lives, an arrow is used up.
void MemberReturns(const Stage& st) {
  const int m = MemberIndex(st.s.AtualPC);
  st.Put(st.B(), st.Ground());
  st.Put(st.H(m), Stage::Compose(st.Ground(), st.Sprite(m, 4)));
  st.HideAmount(st.s.InimigoAlvo);
  st.TargetIfAlive();
  Gastar_Flecha(st.g);
}

// Steps 3 and 12: the acting foe moves to its striking cell, which comes to the front.
void FoeForward(const Stage& st, int striking_cell) {
  st.Front(striking_cell);
  st.Put(striking_cell, st.Now(st.A()));
  st.Put(st.A(), st.Ground());
}

// Steps 5 and 7: the foe goes back to its slot; the struck member shows again if he lives.
void FoeReturns(const Stage& st, const PictureRef& foe) {
  st.Put(st.N(), st.Ground());
  st.Put(st.A(), foe);
  st.HideAmount(st.s.InimigoAlvo);
  st.HomeIfAlive(st.s.InimigoAlvo);
}

// Steps 10 and 15: the caster stands again, the target shows again if it lives.
void SkillEnds(const Stage& st) {
  const int m = MemberIndex(st.s.AtualPC);
  st.Put(st.H(m), Stage::Compose(st.Ground(), st.Sprite(m, 4)));
  st.HideAmount(st.s.InimigoAlvo);
  st.TargetIfAlive();
}

// Steps 9 and 14: the caster's pose, and the effect on the target (spell) or beside it (summoning).
void SkillEffect(const Stage& st, bool over_target) {
  const int m = MemberIndex(st.s.AtualPC);
  st.Put(st.H(m), Stage::Compose(st.Ground(), st.Sprite(m, 9)));
  if (!FoeAlive(st.s, st.s.InimigoAlvo)) return;
  const PictureRef effect = Small(st.Skill().EffectPicture);
  if (over_target) {
    st.Put(st.F(), Stage::Compose(st.Now(st.F()), effect));
  } else {
    st.Put(st.B(), Stage::Compose(st.Ground(), effect));
  }
}

}  // namespace

void Atacar(Generico& g, int step) {
  const Stage st(g);
  GameState& s = st.s;
  using M = MonsterRecord;
  const int m = MemberIndex(s.AtualPC);
  const int t = MemberIndex(s.InimigoAlvo);
  switch (step) {
    case 0: WindUp(st); break;
    case 1: Blow(st); break;
    case 2: MemberReturns(st); break;
    case 3: FoeForward(st, st.N()); break;
    case 4: st.Put(st.N(), Stage::Compose(st.Ground(), Small(st.ActingFoe()[M::AttackPicture]))); break;
    case 5: FoeReturns(st, Stage::Compose(st.Ground(), Small(st.ActingFoe()[M::Picture]))); break;
    case 6:
      if (st.ActingFoe()[M::PictureList] == kLargeFoeList)
        st.Put(st.N(), Large(st.ActingFoe()[M::AttackPicture]));
      if (st.ActingFoe()[M::PictureList] == kGiantFoeList)
        st.Put(Stage::G(), Giant(st.ActingFoe()[M::AttackPicture]));
      break;
    case 7: FoeReturns(st, Large(st.ActingFoe()[M::Picture])); break;
    case 8: st.Put(st.H(m), Stage::Compose(st.Now(st.H(m)), Small(st.Skill().CastPicture))); break;
    case 9: SkillEffect(st, true); break;
    case 10: SkillEnds(st); break;
    case 11:
      st.Put(st.A(), Stage::Compose(st.Ground(), Small(st.ActingFoe()[M::AttackPicture])));
      st.Put(st.H(t), Stage::Compose(st.Now(st.H(t)), Small(st.ActingFoe()[M::EffectPicture])));
      break;
    case 12: FoeForward(st, Stage::G()); break;
    case 13:
      st.Put(Stage::G(), st.Ground());
      st.Put(st.A(), Giant(st.ActingFoe()[M::Picture]));
      for (int k = 0; k < kPartyMembers; ++k) {
        st.HideAmount(k);
        st.HomeIfAlive(k);
      }
      break;
    case 14: SkillEffect(st, false); break;
    case 15:
      st.Put(st.B(), st.Ground());
      SkillEnds(st);
      break;
    default: break;  // no picture step
  }
}

}  // namespace velmora
