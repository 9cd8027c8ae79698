/*
 * Replaces the base trigger: a touch spins the barrel up through Preheating, whose completion
 * starts the player's fire clip, and that clip's DamagePoint events then fire the pellets.
 */
#include "game/player/guns/gun_gatlin.h"

#include "engine/scene/node.h"
#include "framework/core/events/s_event_system.h"
#include "game/core/event_id.h"
#include "game/player/guns/preheating.h"
#include "game/player/role.h"

namespace tolvane {

GunGatlin::GunGatlin(const GunConfig& config, int level) : GunBase(config, level) {
  isContinuousFire = isUnlimitedBullet = true;
  // Makes TryShootWhenAnimTarget return at once, so Tick starts no shots here.
  isFireOnlyAimedTarget = false;
}

void GunGatlin::OnCreate() {
  heating_ = model()->Need("Barrel")->GetOrAdd<Preheating>();
  heating_->OnPreheatComplete = [this] { PreheatComplete(); };
}

void GunGatlin::OnBeginFire() {
  heating_->SetTouchDown(true);
  heating_->PlayPreheatSE();
}

void GunGatlin::OnEndFire() {
  heating_->SetTouchDown(false);
  heating_->PlayCoolingSE();
}

void GunGatlin::OnDamagePoint() {
  // The clip can still send an event after the finger has lifted; that one fires nothing.
  if (!isFire()) return;
  SEventSystem::Instance().Publish(EventID::ON_FIRE);
  FireBullets();
}

void GunGatlin::PreheatComplete() {
  heating_->PlayKeepSE();
  if (role_) role_->PlayAnim(EnumRoleAnim::FIRE);
}

}  // namespace tolvane
