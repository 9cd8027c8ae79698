/*
 * Stops the agent and plays the cast clip, whose events drive the rest: one shows the effect, the
 * other moves on to the walk.
 */
#include "game/monsters/summoning/monster_cast.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/node.h"
#include "framework/core/fsm/state_machine.h"
#include "game/core/objects/effect_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/states/monster_walk.h"
#include "game/monsters/summoning/magic_aura.h"

namespace tolvane {
namespace {

constexpr float kAuraEffectLife = 3;

}  // namespace

void MonsterCast::OnEnter() {
  MonsterState::OnEnter();
  monster_.anim()->SetTrigger("Cast");
  monster_.navAgent()->isStopped = true;
}

void MonsterCast::OnAnimEvent(std::string_view ev) {
  if (ev == "OnStartCast") {
    const NodeRef root = monster_.obj();
    EffectManager::instance().PlayEffect("Effects", "EF_boss_buff", root->Position(), root->Forward(), root,
                                         kAuraEffectLife, 1);
  } else if (ev == "OnCastComplete") {
    fsm()->Goto(MonsterWalk::STATE_ID);
  }
}

void MonsterCast::OnExit() {
  MonsterState::OnExit();
  // A trigger that was never used up could otherwise start the clip during a later state.
  monster_.anim()->ResetTrigger("Cast");
  // Added here and not at "OnCastComplete", because a clip that is cut short never sends that
  // event.
  monster_.obj()->Add<MagicAura>()->Create(monster_);
  monster_.navAgent()->isStopped = false;
}

}  // namespace tolvane
