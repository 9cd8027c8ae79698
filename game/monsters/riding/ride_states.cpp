/*
 * Gives a mounted monster its own versions of the born, idle and walk states, and gives the mount
 * its walk. Entering a ride state also sets the mount's animation, so the two move together. The
 * born state makes the mount, so it has to come before the others. The three ride states set
 * dismounts_, and MonsterDismount puts the monster on foot.
 */
#include "game/monsters/riding/ride_states.h"

#include "engine/animation/animator.h"
#include "framework/core/fsm/state_machine.h"
#include "game/monsters/monster.h"
#include "game/monsters/riding/monster_mount.h"

namespace tolvane {
namespace {

// The "BornType" that tells a rider's animator to leave its seated clips.
constexpr int kOnFoot = 0;

}  // namespace

MonsterRideBorn::MonsterRideBorn(std::string_view nextStateId, Monster& monster, int mountMonsterConfigId,
                                 std::string attachPoint)
    : MonsterBorn(STATE_ID, monster),
      next_state_id_(nextStateId),
      attach_point_(std::move(attachPoint)),
      mount_monster_config_id_(mountMonsterConfigId) {
  dismounts_ = true;
}

void MonsterRideBorn::OnEnter() {
  // The mount is made before the entrance starts. If that fails, the call to Idle does nothing and
  // the rider enters alone.
  monster_.mount().CreateAndRide(mount_monster_config_id_, attach_point_);
  monster_.mount().Idle();
  StartEntrance(monster_.config().BornType);
}

void MonsterRideBorn::OnBornComplete() { fsm()->Goto(next_state_id_); }

MonsterRideIdle::MonsterRideIdle(Monster& monster, std::string_view moveStateId, EnumAttackType attackType,
                                 std::string_view attackStateId)
    : MonsterIdle(STATE_ID, monster, moveStateId, attackType, attackStateId) {
  dismounts_ = true;
}

void MonsterRideIdle::OnEnter() {
  // Calls the base state directly, passing over MonsterIdle's own entry.
  MonsterState::OnEnter();
  monster_.mount().Idle();
}

MonsterRideWalk::MonsterRideWalk(Monster& monster, std::string_view stopToStateId)
    : MonsterWalk(STATE_ID, monster, stopToStateId) {
  dismounts_ = true;
}

void MonsterRideWalk::OnEnter() {
  SetOut();
  monster_.mount().Walk();
}

void MonsterDismount::OnEnter() {
  MonsterState::OnEnter();
  // On foot the monster moves at its own dismount speed and is no longer stoic.
  monster_.SetMoveSpeed(dismount_speed_);
  monster_.SetStoic(false);
  monster_.anim()->SetInt("BornType", kOnFoot);
}

void MonsterMountWalk::OnEnter() {
  MonsterState::OnEnter();
  monster_.anim()->SetBool("IsWalk", true);
}

void MonsterMountWalk::OnExit() {
  MonsterState::OnExit();
  // Cleared on leaving, or the animator would still be told to walk in the next state.
  monster_.anim()->SetBool("IsWalk", false);
}

}  // namespace tolvane
