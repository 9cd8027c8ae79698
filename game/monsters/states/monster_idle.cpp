/*
 * Waits in place and picks the next state. Each tick asks first whether to attack, then, at
 * intervals, whether the target position is far enough away to walk. The ragdoll is held from
 * OnEnter to OnExit.
 */
#include "game/monsters/states/monster_idle.h"

#include "framework/core/fsm/state_machine.h"
#include "game/core/config/global_config.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"

namespace tolvane {
namespace {

constexpr float kMoveCheckInterval = 0.5f;

}  // namespace

MonsterIdle::MonsterIdle(std::string_view id, Monster& monster, std::string_view moveStateId,
                         EnumAttackType attackType, std::string_view attackStateId)
    : MonsterState(id, monster),
      move_state_id_(moveStateId),
      attack_state_id_(attackStateId),
      attack_type_(attackType) {}

void MonsterIdle::OnEnter() {
  MonsterState::OnEnter();
  last_move_check_time_ = Time::Now();
  HoldRagdoll();
}

void MonsterIdle::OnTick(float) {
  if (WantsToAttack()) return fsm()->Goto(attack_state_id_);
  if (attack_type_ == EnumAttackType::RANGE_ATTACK) return;
  if (Time::Now() >= last_move_check_time_ + kMoveCheckInterval) CheckMove();
}

bool MonsterIdle::WantsToAttack() const {
  if (attack_type_ == EnumAttackType::SUMMON) return true;
  // A thrower does not look at its distance to the player; the manager's permission alone decides.
  if (attack_type_ == EnumAttackType::RANGE_ATTACK) return monster_.monsterMgr()->allowSummon();
  return monster_.IsInAttackRange();
}

void MonsterIdle::CheckMove() {
  // The time is not renewed here, so a monster without speed is asked again on each tick and can
  // walk as soon as it gains some.
  if (monster_.moveSpeed() <= 0) return;
  last_move_check_time_ = Time::Now();
  const float remaining = glm::distance(monster_.position(), monster_.moveTargetPos());
  if (!monster_.IsFrozen() && remaining > GlobalConfig::STOP_MIN_DISTANCE) fsm()->Goto(move_state_id_);
}

void MonsterIdle::OnExit() {
  MonsterState::OnExit();
  FreeRagdoll();
}

}  // namespace tolvane
