/*
 * Handles a blast in one of two ways, fixed at construction. An ordinary monster goes limp, takes
 * the push on its second tick, and is watched by stop_checker_ until OnStop lets it rise;
 * OnRegainBalance then returns it to idle. A sliding one only plays a clip and a tween, and leaves
 * for walking at "OnBackComplete".
 */
#include "game/monsters/states/monster_blow_away.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/motion/node_tweens.h"
#include "engine/physics/ragdoll.h"
#include "framework/core/fsm/state_machine.h"
#include "game/core/config/global_config.h"
#include "game/core/layers.h"
#include "game/monsters/monster.h"
#include "game/monsters/states/monster_idle.h"
#include "game/monsters/states/monster_walk.h"

namespace tolvane {
namespace {

constexpr float kSlideLength = 20, kSlideTime = 1;
// No slide goes beyond this depth: off the ground's far end it could neither walk back nor be shot.
constexpr float kFarthestSlide = -30;

}  // namespace

MonsterBlowAway::MonsterBlowAway(Monster& monster)
    : MonsterState(STATE_ID, monster),
      is_repulse_(monster.CheckMonsterType(EnumMonsterAIType::SCORPION_KING)) {
  stop_checker_.onStop = [this] { OnStop(); };
}

void MonsterBlowAway::OnEnter() {
  MonsterState::OnEnter();
  is_stoped_ = false;
  // Counted afresh at each entry, so that each blast is applied exactly once.
  frame_ = 0;
  if (is_repulse_) {
    monster_.anim()->SetBool("IsRepulse", true);
    // From z = -20 only 10 are left before the limit, so it slides 10. From z = -5 the 25 left are
    // cut to 20, and from z = -35 the result is 0, never a slide forwards.
    const float length = std::clamp(monster_.position().z - kFarthestSlide, 0.0f, kSlideLength);
    TweenLocalOffset(monster_.model(), kForward * -length, kSlideTime, /*snap=*/true);
    return;
  }
  monster_.UnFrozen();
  if (monster_.IsStoic()) monster_.ragdallMgr()->mode = RagdollMode::Physics;
  monster_.ragdallMgr()->SetLimp(true);
  monster_.SetLayer(Layers::blowAwayMonsterLayer());
  stop_checker_.StartCheck(monster_.model(), GlobalConfig::STOPED_DISTANCE, GlobalConfig::STOPED_INTERVAL);
}

void MonsterBlowAway::OnTick(float) {
  if (is_repulse_) return;
  // By the second tick the ragdoll has surely been handed to physics.
  if (++frame_ == 2) monster_.AddForce(blast_.center, blast_.force, blast_.radius);
  stop_checker_.Tick();
}

void MonsterBlowAway::OnStop() {
  is_stoped_ = true;
  monster_.ragdallMgr()->SetLimp(false);
  monster_.SetLayer(Layers::rigMonsterLayer());
}

// Ignored until the body has come to rest, so a call that arrives while it is still limp cannot
// send it to idle.
void MonsterBlowAway::OnRegainBalance() {
  if (is_stoped_) fsm()->Goto(MonsterIdle::STATE_ID);
}

void MonsterBlowAway::OnAnimEvent(std::string_view ev) {
  if (ev == "OnBackComplete") fsm()->Goto(MonsterWalk::STATE_ID);
}

void MonsterBlowAway::OnExit() {
  MonsterState::OnExit();
  if (is_repulse_) {
    monster_.anim()->SetBool("IsRepulse", false);
  } else if (monster_.IsStoic()) {
    HoldRagdoll();
  }
}

}  // namespace tolvane
