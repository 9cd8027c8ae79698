/*
 * Hands the model's clip events to the running state, and gives states shared helpers for delayed
 * battle steps and for ragdoll control. Entering a state puts its handler on the eventor and
 * leaving it clears the handler, so a state that has been left hears no more events.
 */
#include "game/monsters/states/monster_state.h"

#include "engine/physics/ragdoll.h"
#include "engine/scene/node.h"
#include "framework/core/fsm/state_machine.h"
#include "framework/presentation/model/action_eventor.h"
#include "game/core/event_id.h"
#include "game/core/flow/game.h"
#include "game/core/layers.h"
#include "game/monsters/monster.h"
#include "game/monsters/riding/ride_states.h"

namespace tolvane {

void MonsterState::OnEnter() {
  monster_.view()->state = id();
  if (const auto eventor = monster_.eventor()) {
    eventor->onAnimEvent = [this](const std::string& ev) { OnAnimEvent(ev); };
  }
}

void MonsterState::OnExit() {
  if (const auto eventor = monster_.eventor()) eventor->onAnimEvent = nullptr;
}

void MonsterState::OnEvent(std::string_view ev) {
  if (dismounts_ && ev == EventID::MOUNT_DEAD) fsm()->Goto(MonsterDismount::STATE_ID);
}

void MonsterState::InBattleAfter(float seconds, std::function<void()> step) {
  // The timer belongs to the monster's node and not to the state, so leaving the state doesn't
  // cancel it. A step that needs the state to be running must test is_active() itself.
  Timer::After(seconds, [this, step = std::move(step)] {
    if (Game::instance().isBattle && !monster_.isDestroyed()) step();
  }).OwnedBy(monster_.obj());
}

void MonsterState::FreeRagdoll() {
  if (!monster_.IsStoic()) monster_.ragdallMgr()->mode = RagdollMode::Physics;
}

void MonsterState::HoldRagdoll() { monster_.ragdallMgr()->mode = RagdollMode::Animation; }

void MonsterState::LiftOutOfPhysics() {
  monster_.EnableOutChecker(false);
  HoldRagdoll();
  monster_.ragdallMgr()->blendTime = 0;
  monster_.SetLayer(Layers::bornMonsterLayer());
}

}  // namespace tolvane
