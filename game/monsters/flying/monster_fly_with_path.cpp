/*
 * Flies a monster along its spline in alternating normal and slow phases of random length, and
 * goes to the attack state at the end of the path. BeginPhase sets speed, duration and animation
 * together, and OnTick flips the phase when its time is up. FindPath also serves MonsterFlyToPath,
 * which asks it before this state is entered.
 */
#include "game/monsters/flying/monster_fly_with_path.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/fsm/state_machine.h"
#include "framework/core/log/log_system.h"
#include "game/core/event_id.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster.h"

namespace tolvane {
namespace {

// FindPath requires all of these keys, since Param reads them later without checking. A key newly
// read through Param belongs here too.
constexpr std::string_view kPhaseKeys[] = {"WalkMin", "WalkMax",   "SlowMin",
                                           "SlowMax", "SlowSpeed", "SlowStandSpeed"};

}  // namespace

MonsterFlyWithPath::MonsterFlyWithPath(Monster& monster, std::string_view attackStateId)
    : MonsterState(STATE_ID, monster),
      attack_state_id_(attackStateId),
      event_register_(monster.eventSystem()) {
  dismounts_ = true;
}

Handle<Spline> MonsterFlyWithPath::FindPath() const {
  const MonsterConfig& row = monster_.config();
  // The first missing key ends the search with an empty handle, even if the path itself exists.
  for (const std::string_view key : kPhaseKeys) {
    if (row.AIParams.contains(key)) continue;
    LogSystem::Error("monster {0} cannot fly without {1}", row.ID, key);
    return {};
  }
  const Handle<Spline> path = monster_.level().GetFlyPath(row.PathID);
  if (!path) LogSystem::Error("monster {0} cannot fly without path {1}", row.ID, row.PathID);
  return path;
}

float MonsterFlyWithPath::Param(std::string_view key) const {
  return ConfigUtils::GetFloatFromParmMap(monster_.config().AIParams, key);
}

void MonsterFlyWithPath::OnEnter() {
  MonsterState::OnEnter();
  walker_ = monster_.model()->GetOrAdd<SplineWalker>();
  walker_->spline = FindPath();
  // Starts at the point of the spline nearest to the monster, so that it does not jump back to the
  // beginning. The spline is used unchecked here, so FindPath must have succeeded.
  walker_->SetProgress(walker_->spline->NearestProgress(monster_.position()));
  walker_->onCompleted.Add([this] { fsm()->Goto(attack_state_id_); });
  monster_.anim()->SetBool("IsWalk", true);
  BeginPhase(/*isSlow=*/false);
  event_register_.Subscribe(EventID::ON_FROZEN, [this] { walker_->SetEnabled(false); });
  event_register_.Subscribe(EventID::ON_UN_FROZEN, [this] { walker_->SetEnabled(true); });
}

void MonsterFlyWithPath::BeginPhase(bool isSlow) {
  is_slow_ = isSlow;
  phase_time_left_ = isSlow ? Random::Range(Param("SlowMin"), Param("SlowMax"))
                            : Random::Range(Param("WalkMin"), Param("WalkMax"));
  walker_->speed = isSlow ? Param("SlowSpeed") : monster_.moveSpeed();
  const float clipSpeed = isSlow ? Param("SlowStandSpeed") : monster_.config().StandardSpeed;
  monster_.anim()->SetBool("IsSlow", isSlow);
  // A reference speed of 0 would divide by zero, so the animation then keeps its last rate.
  // Otherwise a speed of 3, a reference of 2 and a BodyScale of 1.5 give 3 / 2 / 1.5 = 1; a larger
  // body moves its limbs more slowly at the same speed.
  if (clipSpeed > 0)
    monster_.anim()->SetFloat("WalkSpeed", walker_->speed / clipSpeed / monster_.config().BodyScale);
}

void MonsterFlyWithPath::OnTick(float dt) {
  phase_time_left_ -= dt;
  // Time overrun is not carried over: with 0.01 seconds left and a step of 0.03, the next phase
  // still gets its full random length.
  if (phase_time_left_ <= 0) BeginPhase(!is_slow_);
}

void MonsterFlyWithPath::OnExit() {
  MonsterState::OnExit();
  event_register_.Clear();
  // The walker is reused at the next entry, so its handler must go, or the attack state would be
  // requested twice.
  walker_->onCompleted.Clear();
  walker_->SetEnabled(false);
  // Both flags are cleared so that the next state does not inherit the flying animation.
  monster_.anim()->SetBool("IsWalk", false);
  monster_.anim()->SetBool("IsSlow", false);
}

}  // namespace tolvane
