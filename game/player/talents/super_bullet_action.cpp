/*
 * Turns kills into super bullets, loads them at a reload and spends one a shot. Loading adds the
 * stats and frees the clip; the last shot goes through Reset, which undoes both. The optional
 * marks the loaded state and also holds what must be subtracted.
 */
#include "game/player/talents/super_bullet_action.h"

#include "engine/core/log.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/events/s_event_system.h"
#include "game/core/event_id.h"
#include "game/player/guns/gun_base.h"

namespace tolvane {

void SuperBulletAction::SetParams(const ParamMap& paramMap) {
  gun_mod_.ParseFromParamMap(paramMap);
  kill_count_ = ConfigUtils::GetIntFromParmMap(paramMap, "KillCount");
  ReadActiveEffect(paramMap);
}

void SuperBulletAction::OnSwitched() {
  Log::Message(enable() ? "该枪可以使用超级子弹天赋" : "该枪不能使用超级子弹天赋");
}

void SuperBulletAction::OnKillCount() {
  // Kills made while bullets are loaded, or with five in stock, do not count at all.
  if (!enable() || isActivate() || bullet_count_ >= kMaxBullets) return;
  if (++cur_count_ >= kill_count_) {
    ++bullet_count_;
    // Subtracting keeps the surplus when a new level lowers the cost: with 6 kills made and a new
    // cost of 5, the next kill gives one bullet and leaves 2.
    cur_count_ -= kill_count_;
  }
  SEventSystem::Instance().Publish(EventID::TALENT_SUPER_BULLET_KILL_COUNT);
}

void SuperBulletAction::OnReloadTriggerBuff() {
  if (!enable() || isActivate() || !isEnough()) return;
  applied_gun_mod_ = gun_mod_;
  ShowActiveEffect(true);
  gun_.attributes.Add(gun_mod_);
  gun_.isUnlimitedBullet = true;
  Log::Message("=============使用超级子弹");
  SEventSystem::Instance().Publish(EventID::TALENT_SUPER_BULLET_RELOAD_INTO);
}

void SuperBulletAction::OnShoot() {
  if (!enable() || !isActivate()) return;
  // Reset comes before the event, so listeners already see the unloaded state after the last shot.
  if (--bullet_count_ == 0) Reset();
  SEventSystem::Instance().Publish(EventID::TALENT_SUPER_BULLET_SHOOT_NUM);
}

void SuperBulletAction::Reset() {
  if (isActivate()) {
    ShowActiveEffect(false);
    gun_.isUnlimitedBullet = false;
    gun_.attributes.Sub(*std::exchange(applied_gun_mod_, std::nullopt));
    Log::Message("=============超级子弹用尽");
  }
  cur_count_ = bullet_count_ = 0;
}

}  // namespace tolvane
