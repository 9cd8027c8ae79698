/*
 * Moves a monster to a target point with its nav agent, and ends the walk when it is close enough
 * or has become too slow. SetOut picks the target and starts the agent, the clock and the freeze
 * subscriptions. Each tick feeds the speed analyser and tests both endings, and exit stops the
 * agent and clears the samples and subscriptions.
 */
#include "game/monsters/states/monster_walk.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "framework/core/fsm/state_machine.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/layers.h"
#include "game/monsters/monster.h"
#include "game/monsters/states/monster_idle.h"

namespace tolvane {
namespace {

constexpr float kSpeedWindow = 0.25f;
constexpr float kMinMoveTime = 0.5f;  // before slowness counts as being held up

}  // namespace

MonsterWalk::MonsterWalk(Monster& monster) : MonsterWalk(STATE_ID, monster, MonsterIdle::STATE_ID) {}

MonsterWalk::MonsterWalk(std::string_view id, Monster& monster, std::string_view stopToStateId)
    : MonsterState(id, monster),
      stop_to_state_id_(stopToStateId),
      speed_analyser_(kSpeedWindow),
      event_register_(monster.eventSystem()) {}

void MonsterWalk::OnEnter() {
  monster_.navAgent()->SetEnabled(true);
  monster_.SetLayer(Layers::rigMonsterLayer());
  // FreeRagdoll leaves a stoic monster's mode alone, so this line makes sure that it walks in
  // Animation mode; the others end up in Physics.
  HoldRagdoll();
  FreeRagdoll();
  SetOut();
}

void MonsterWalk::SetOut() {
  MonsterState::OnEnter();
  target_pos_ = monster_.FindNewMoveTargetPos();
  const Handle<NavAgent> agent = monster_.navAgent();
  // Read here because the subscriptions below hear only later changes.
  agent->isStopped = monster_.IsFrozen();
  agent->speed = monster_.moveSpeed();
  agent->SetDestination(target_pos_);
  monster_.anim()->SetBool("IsWalk", true);

  start_move_time_ = Time::Now();
  speed_analyser_.SaveStepInfo(monster_.position(), start_move_time_);
  // The handlers act on the agent whatever the state, so OnExit has to clear them. Otherwise a
  // later unfreeze would start the agent again after the walk.
  event_register_.Subscribe(EventID::ON_FROZEN, [agent] { agent->isStopped = true; });
  event_register_.Subscribe(EventID::ON_UN_FROZEN, [agent] { agent->isStopped = false; });
}

void MonsterWalk::OnTick(float) {
  speed_analyser_.SaveStepInfo(monster_.position(), Time::Now());
  const float speed = speed_analyser_.CalcRecentSpeed();
  monster_.view()->recent_speed = speed;
  monster_.view()->step_info_count = speed_analyser_.recentDataCount();

  const bool hasArrived = glm::distance(monster_.position(), target_pos_) <= GlobalConfig::STOP_MIN_DISTANCE;
  // A monster still speeding up after 0.3 s is not stalled, however slow it is; from 0.5 s on, a
  // valid sample window at or below monsterStopSpeed ends the walk.
  const bool hasStalled = Time::Now() - start_move_time_ >= kMinMoveTime &&
                          speed_analyser_.IsAnalyseValid() &&
                          speed <= DynamicConfig::instance()->monsterStopSpeed;
  if (hasArrived || hasStalled) fsm()->Goto(stop_to_state_id_);
}

void MonsterWalk::OnExit() {
  MonsterState::OnExit();
  monster_.navAgent()->isStopped = true;
  monster_.anim()->SetBool("IsWalk", false);
  speed_analyser_.Clear();
  event_register_.Clear();
}

}  // namespace tolvane
