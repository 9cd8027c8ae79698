/*
 * Starts the summon clip on a cooldown, and lets the clip's events throw the projectile through
 * the Necronator and then end the summon. The Necronator is also told when the state is left, so
 * it can settle a summon that was cut short.
 */
#include "game/monsters/summoning/monster_summon.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "framework/core/fsm/state_machine.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/states/monster_walk.h"
#include "game/monsters/summoning/necronator.h"

namespace tolvane {

MonsterSummon::MonsterSummon(Monster& monster)
    : MonsterState(STATE_ID, monster),
      necronator_(monster.GetNecScripts()),
      summon_cd_(monster.config().AttackInterval) {
  necronator_->Create(monster);
}

void MonsterSummon::OnEnter() {
  MonsterState::OnEnter();
  monster_.navAgent()->isStopped = true;
}

void MonsterSummon::OnTick(float) {
  // Tested before the cooldown, so a full level doesn't use up a summon.
  if (!monster_.monsterMgr()->allowSummon()) return;
  summon_cd_.CompleteCheck(Time::Now());
  if (!summon_cd_.IsComplete()) return;
  summon_cd_.Restart(Time::Now());
  // The exchange gives 1 on the first call and leaves 0, so only the first summon waits a second.
  InBattleAfter(std::exchange(first_attack_, 0.0f), [this] {
    // InBattleAfter runs its step even after the state has been left, and the clip must not start
    // over another state.
    if (!is_active()) return;
    monster_.anim()->SetBool("IsSummon", true);
    monster_.anim()->SetTrigger("Summon");
  });
}

void MonsterSummon::OnStartSummon() { necronator_->CastingAction(); }

void MonsterSummon::OnAnimEvent(std::string_view ev) {
  if (ev == "OnStartSummon") {
    OnStartSummon();
  } else if (ev == "OnSummonComplete") {
    monster_.anim()->SetBool("IsSummon", false);
    if (!monster_.CheckMonsterType(EnumMonsterAIType::MOTHER_BROOD)) fsm()->Goto(MonsterWalk::STATE_ID);
  }
}

// The agent is left stopped: a walk starts it again, and a dying boss must not wander off.
void MonsterSummon::OnExit() {
  MonsterState::OnExit();
  monster_.anim()->SetBool("IsSummon", false);
  monster_.anim()->ResetTrigger("Summon");
  necronator_->OnSummonStateLeft();
}

}  // namespace tolvane
