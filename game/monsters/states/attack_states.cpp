/*
 * Drives an attack from the turn towards the player to the hit itself. OnTick turns the monster,
 * and once it faces the player calls TryAttack, where each subclass decides whether to call
 * BeginAttack. From then on the clip leads: its events come back through OnAnimEvent, which calls
 * Strike at strike_event_ and closes the attack at "OnAttackComplete". is_attacking_ and the
 * animator's IsAttack flag change together, in BeginAttack and EndAttack.
 */
#include "game/monsters/states/attack_states.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "framework/core/fsm/state_machine.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster.h"
#include "game/player/role.h"

namespace tolvane {
namespace {

constexpr float kSummonLandsShort = 5;  // of the front line
// A throw at the player hits this far short of him, towards the thrower. Any nearer, and in its last frames
// the missile fills the view or is cut open by the camera's near plane.
constexpr float kThrowLandsShort = 1.2f;

}  // namespace

MonsterAttack::MonsterAttack(std::string_view id, Monster& monster)
    : MonsterState(id, monster), attack_cd_(monster.config().AttackInterval) {}

void MonsterAttack::OnEnter() {
  MonsterState::OnEnter();
  monster_.CreateWeapon();
  // Drops a turn left over from an earlier entry. If the player is already within the angle, the
  // rotator stays complete and the first tick goes straight to TryAttack.
  face_rotator_.Complete();
  const Vec3 player = Game::instance().role().position();
  if (!FaceRotator::IsFacedTarget(monster_.faceDir(), player - monster_.position(),
                                  GlobalConfig::FACED_DIR_ANGLE)) {
    face_rotator_.FaceTo(monster_.model(), player, GlobalConfig::MONSTER_ROTATE_SPEED, /*ignoreY=*/true);
  }
}

void MonsterAttack::OnTick(float) {
  if (face_rotator_.isComplete()) return TryAttack();
  if (turns_while_frozen_ || !monster_.IsFrozen()) face_rotator_.Tick();
}

void MonsterAttack::OnAnimEvent(std::string_view ev) {
  if (ev == strike_event_) {
    Strike();
  } else if (ev == "OnAttackComplete") {
    monster_.CreateWeapon();
    EndAttack();
  }
}

// The clip may be cut off before "OnAttackComplete", so the attack is closed here too, and a
// trigger that is still pending must not start a swing in a later state.
void MonsterAttack::OnExit() {
  MonsterState::OnExit();
  EndAttack();
  monster_.anim()->ResetTrigger("Attack");
}

// A true answer spends the turn, because the interval restarts at once. Ask only when ready to
// attack: melee tests its range first, so that a player out of reach costs it nothing.
bool MonsterAttack::TakeTurn() {
  attack_cd_.CompleteCheck(Time::Now());
  if (!attack_cd_.IsComplete()) return false;
  attack_cd_.Restart(Time::Now());
  return true;
}

void MonsterAttack::BeginAttack() {
  is_attacking_ = true;
  monster_.anim()->SetBool("IsAttack", true);
  monster_.anim()->SetTrigger("Attack");
}

void MonsterAttack::EndAttack() {
  is_attacking_ = false;
  monster_.anim()->SetBool("IsAttack", false);
}

void MonsterAttack::HurtPlayer() { Game::instance().role().ModHp(-monster_.Attack()); }

// --- Melee

MonsterMeleeAttack::MonsterMeleeAttack(Monster& monster, std::string_view walkStateId)
    : MonsterAttack(STATE_ID, monster), walk_state_id_(walkStateId) {
  dismounts_ = true;
}

void MonsterMeleeAttack::TryAttack() {
  if (monster_.IsInAttackRange()) {
    // Out of reach in mid-swing, neither branch acts; the monster walks on only after the clip has
    // ended and cleared is_attacking_.
    if (TakeTurn()) BeginAttack();
  } else if (!is_attacking_) {
    fsm()->Goto(walk_state_id_);
  }
}

// --- Ranged

MonsterRangeAttack::MonsterRangeAttack(Monster& monster) : MonsterAttack(STATE_ID, monster) {
  strike_event_ = "OnThrowPoint";
}

void MonsterRangeAttack::TryAttack() {
  if (!TakeTurn()) return;
  // The exchange hands over 1 the first time and leaves 0 behind, so only the first attack is held
  // back by a second. The monster may die during the wait, hence the check inside.
  InBattleAfter(std::exchange(first_attack_, 0.0f), [this] {
    if (monster_.isAlive()) BeginAttack();
  });
}

// Not from inside the clip's event, since a throw may make a monster or leave this state.
void MonsterRangeAttack::Strike() {
  InBattleAfter(0, [this] { monster_.ThrowWeapon(PickTarget()); });
}

Vec3 MonsterRangeAttack::PickTarget() const {
  const Level& level = monster_.level();
  if (monster_.config().IsWeaponExplode) return level.GetMonsterDesirePos(monster_.position());
  if (monster_.IsMonsterCanSummon())
    return level.GetMonsterDesirePos(monster_.position()) - kForward * kSummonLandsShort;

  const DynamicConfig& tuning = *DynamicConfig::instance();
  const float x = Random::Range(-tuning.attackRandomRangeX, tuning.attackRandomRangeX);
  const float y = Random::Range(-tuning.attackRandomRangeY, tuning.attackRandomRangeY);
  const Vec3 player = Game::instance().role().position();
  // Height is dropped so that the shortfall is measured along the ground. With the player at (0,
  // 0, 0) and the thrower at (0, 3, 10), the direction is (0, 0, 1) and the missile aims at (x, y,
  // 1.2).
  Vec3 towardsThrower = monster_.position() - player;
  towardsThrower.y = 0;
  return player + Normalized(towardsThrower) * kThrowLandsShort + Vec3(x, y, 0);
}

// --- Bomb

MonsterBombAttack::MonsterBombAttack(Monster& monster) : MonsterAttack(STATE_ID, monster) {
  turns_while_frozen_ = true;
}

void MonsterBombAttack::TryAttack() {
  // No interval here: is_attacking_ alone keeps the trigger from being set again on every tick of
  // the clip.
  if (!is_attacking_) BeginAttack();
}

void MonsterBombAttack::Strike() {
  monster_.Explode();
  // The damage is read from the monster, so it is dealt only if Explode has left the monster in
  // existence.
  if (!monster_.isDestroyed()) HurtPlayer();
}

}  // namespace tolvane
