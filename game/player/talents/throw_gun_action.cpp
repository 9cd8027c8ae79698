/*
 * Counts head-shot kills up to a full charge, arms a copy of the gun as a grenade and launches it.
 * SetThrowGun fills grenade_in_hand_, and ThrowOutGun or DiscardCopy empties it. Neither of those
 * clears the charge; that takes Reset. Later changes of the count go through SetCount, which keeps
 * the effect and the progress event in step with it.
 */
#include "game/player/talents/throw_gun_action.h"

#include "engine/scene/node.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/event_id.h"
#include "game/core/flow/game.h"
#include "game/player/role.h"
#include "game/player/secondary/grenade_system.h"
#include "game/player/talents/blast_params.h"

namespace tolvane {
namespace {

constexpr float kDefaultRadius = 10;

}  // namespace

void ThrowGunAction::SetParams(const ParamMap& paramMap) {
  head_shoot_count_ = ConfigUtils::GetIntFromParmMap(paramMap, "HeadCount", kDefaultHeadCount);
  ConfigUtils::FillIntAttrFromParamMap(paramMap, "DamageAdd", damage_add_);
  blast_ = ReadBlast(paramMap, kDefaultRadius);
  ReadActiveEffect(paramMap);
  // Setting the same count again fits it to the new maximum: 7 kills under a maximum that drops to
  // 5 become 5, a full charge if the talent is enabled.
  SetCount(cur_head_shoot_count_);
}

void ThrowGunAction::SetCount(int count) {
  cur_head_shoot_count_ = std::min(count, head_shoot_count_);
  ShowActiveEffect(isFull());
  SEventSystem::Instance().Publish(EventID::TALENT_THROW_GUN_PROGRESS);
}

void ThrowGunAction::OnHeadShoot() {
  if (enable() && !isFull()) SetCount(cur_head_shoot_count_ + 1);
}

void ThrowGunAction::Reset() {
  if (enable()) SetCount(0);
}

void ThrowGunAction::SetThrowGun(NodeRef copy, int atk) {
  // The effect stays off while the copy is in hand; DiscardCopy shows it again if the gun is still
  // charged.
  ShowActiveEffect(false);
  // The carrier is created under the copy's present parent and then takes the copy as its child,
  // so the grenade moves both.
  const NodeRef carrier = ResourceManager::instance().Instantiate("Guns", "ThrowGunTemplate", copy->Parent());
  copy->SetParent(carrier);
  ResourceManager::Identify(copy);

  damage_add_.SetOriValue(atk);
  grenade_in_hand_ = std::make_shared<Grenade>();
  grenade_in_hand_->Create(carrier);
  grenade_in_hand_->SetExplodeInfo(blast_, false);
  grenade_in_hand_->damage = damage_add_.value();
  grenade_in_hand_->isPercentDamage = false;
}

void ThrowGunAction::ThrowOutGun() {
  if (!grenade_in_hand_) return;
  const auto [target, angle] = Game::instance().role().grenadeSystem().GetThrowTargetPos();
  // The member is emptied as the gun leaves, so a later DiscardCopy cannot destroy a copy in
  // flight.
  std::exchange(grenade_in_hand_, nullptr)->Launch(target, angle);
}

void ThrowGunAction::DiscardCopy() {
  if (grenade_in_hand_) std::exchange(grenade_in_hand_, nullptr)->OnDestroy();
  ShowActiveEffect(isFull());
}

}  // namespace tolvane
