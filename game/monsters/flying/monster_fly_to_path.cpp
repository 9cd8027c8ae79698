/*
 * Brings a flying monster onto its path in a straight line, then hands over to MonsterFlyWithPath.
 * That state also supplies the path and the attack state to use when there is none. Each way out
 * is a Goto, and OnExit undoes the subscriptions and the walker's handler.
 */
#include "game/monsters/flying/monster_fly_to_path.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/node.h"
#include "framework/core/fsm/state_machine.h"
#include "game/core/event_id.h"
#include "game/monsters/flying/monster_fly_with_path.h"
#include "game/monsters/monster.h"

namespace tolvane {

MonsterFlyToPath::MonsterFlyToPath(Monster& monster)
    : MonsterState(STATE_ID, monster), event_register_(monster.eventSystem()) {
  dismounts_ = true;
}

void MonsterFlyToPath::OnEnter() {
  MonsterState::OnEnter();
  monster_.navAgent()->SetEnabled(false);
  const auto flight = fsm()->GetState<MonsterFlyWithPath>(MonsterFlyWithPath::STATE_ID);
  const Handle<Spline> path = flight->FindPath();
  // Leaving here keeps a monster without a usable path out of MonsterFlyWithPath, whose OnEnter
  // uses the path unchecked.
  if (!path) return fsm()->Goto(flight->attackStateId());
  const Vec3 target = path->NearestPoint(monster_.position());
  // A move of no length would never arrive.
  if (target == monster_.position()) return fsm()->Goto(MonsterFlyWithPath::STATE_ID);

  line_walker_ = monster_.model()->GetOrAdd<LineWalker>();
  line_walker_->speed = monster_.moveSpeed();
  line_walker_->Move(target);
  line_walker_->onArrive.Add([this] { fsm()->Goto(MonsterFlyWithPath::STATE_ID); });
  monster_.anim()->SetBool("IsWalk", true);
  event_register_.Subscribe(EventID::ON_FROZEN, [this] { line_walker_->SetEnabled(false); });
  event_register_.Subscribe(EventID::ON_UN_FROZEN, [this] { line_walker_->SetEnabled(true); });
}

void MonsterFlyToPath::OnExit() {
  MonsterState::OnExit();
  event_register_.Clear();
  // Both early exits in OnEnter can leave the state before any walker was fetched.
  if (!line_walker_) return;
  // The walker stays on the model and is fetched again at the next entry, where a leftover handler
  // would fire as well.
  line_walker_->onArrive.Clear();
  line_walker_->SetEnabled(false);
}

}  // namespace tolvane
