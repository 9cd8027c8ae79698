/*
 * Decides whether a monster may freeze, tells its states when a freeze begins and ends, and keeps
 * its ragdoll off physics in between. The Frozen component is added at the first freeze; it does
 * the timing and calls back when melting starts. The flag is_frozen_ pairs the two events, so that
 * prolonging a freeze publishes nothing.
 */
#include "game/monsters/freezing/monster_frozen.h"

#include "engine/physics/ragdoll.h"
#include "engine/scene/node.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/monsters/freezing/frozen.h"
#include "game/monsters/monster.h"
#include "game/monsters/states/monster_blow_away.h"
#include "game/monsters/states/monster_born.h"
#include "game/monsters/states/monster_lose_balance.h"

namespace tolvane {

void MonsterFrozen::Frozen(float timeSec) {
  NoTransmitFrozen(timeSec);
  // Links point both ways, so the partner gets the variant that doesn't pass the freeze on;
  // otherwise the two would call each other forever. Each applies its own CanFreeze.
  if (const auto linked = link_monster_.lock()) linked->frozen().NoTransmitFrozen(timeSec);
}

bool MonsterFrozen::CanFreeze() const {
  // Both tests are needed: a monster destroyed by a level reset still counts as alive.
  if (!monster_.isAlive() || monster_.isDestroyed()) return false;
  const StateMachine& fsm = monster_.fsm();
  return !fsm.IsStateActive(MonsterBorn::STATE_ID) && !fsm.IsStateActive(MonsterBlowAway::STATE_ID) &&
         !fsm.IsStateActive(MonsterLoseBalance::STATE_ID);
}

void MonsterFrozen::NoTransmitFrozen(float timeSec) {
  if (!CanFreeze()) return;
  if (!frozen_) AddLook();
  frozen_->StartFrozen(timeSec);
  // A repeated freeze stops here, with only its time renewed. Going on would read the ragdoll mode
  // that the first freeze set and lose the one to restore.
  if (std::exchange(is_frozen_, true)) return;
  monster_.eventSystem().Publish(EventID::ON_FROZEN);
  if (const auto ragdoll = monster_.ragdallMgr()) {
    was_physics_driven_ = std::exchange(ragdoll->mode, RagdollMode::Animation) == RagdollMode::Physics;
  }
}

void MonsterFrozen::AddLook() {
  frozen_ = monster_.obj()->GetOrAdd<tolvane::Frozen>();
  // An empty key leaves the look as it is, and the monster freezes all the same; the start has warned of it.
  if (ABAsset::IsValid(GlobalConfig::FROZEN_MATERIAL)) {
    frozen_->frozenMaterial = ResourceManager::instance().LoadAsset<Material>(GlobalConfig::FROZEN_MATERIAL);
  }
  frozen_->frozenAnimator = monster_.anim();
  frozen_->startFrozenPercent = GlobalConfig::START_FROZEN_PERCENT;
  frozen_->transitionToFrozenSec = GlobalConfig::TRANSITION_TO_FROZEN_SEC;
  frozen_->recoverSec = GlobalConfig::RECOVER_SEC;
  frozen_->recoverEndPercent = GlobalConfig::RECOVER_END_FROZEN_PERCENT;
  frozen_->onFrozenComplete = [this] { OnFrozenComplete(); };
  // Children excluded before the component existed were kept in this list and are handed over
  // once. Null ones are skipped because the component dereferences them.
  for (const NodeRef& child : std::exchange(exclude_child_, {})) {
    if (child) frozen_->SetExcludeChild(child);
  }
}

void MonsterFrozen::OnFrozenComplete() {
  // Melting that follows no freeze from here, such as one started on the component directly,
  // publishes nothing.
  if (!std::exchange(is_frozen_, false)) return;
  monster_.eventSystem().Publish(EventID::ON_UN_FROZEN);
  if (const auto ragdoll = monster_.ragdallMgr()) {
    ragdoll->mode = was_physics_driven_ ? RagdollMode::Physics : RagdollMode::Animation;
  }
}

// Only starts the melting; is_frozen_ is cleared by the callback. A linked monster stays frozen.
void MonsterFrozen::UnFrozen() {
  if (frozen_) frozen_->UnFrozen();
}

bool MonsterFrozen::IsFrozen() const { return frozen_ && frozen_->isFrozen(); }

void MonsterFrozen::SetExcludeChild(NodeRef child) {
  frozen_ ? frozen_->SetExcludeChild(child) : exclude_child_.push_back(child);
}

// Both monsters must already be owned by a shared_ptr. The weak pointers keep neither alive, and
// Unlink clears only its own side.
void MonsterFrozen::Link(Monster& monster) {
  link_monster_ = monster.weak_from_this();
  monster.frozen().link_monster_ = monster_.weak_from_this();
}

}  // namespace tolvane
