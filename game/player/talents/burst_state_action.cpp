/*
 * Takes one gun through a cycle of charge, fast reload and burst. Shots count up to the reload
 * bonus, the reload swaps that bonus for the burst's stats, and Tick runs the burst down until
 * Reset takes them back. The two optionals are the state: between calls at most one is set, and it
 * holds exactly what has to be subtracted from the gun.
 */
#include "game/player/talents/burst_state_action.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/events/s_event_system.h"
#include "game/core/event_id.h"
#include "game/player/guns/gun_base.h"

namespace tolvane {

void BurstStateAction::SetParams(const ParamMap& paramMap) {
  gun_mod_.ParseFromParamMap(paramMap);
  shoot_count_ = ConfigUtils::GetIntFromParmMap(paramMap, "ShootCount");
  // The timer is refilled here too, so a burst that is running gets the whole new duration.
  cur_time_ = duration_time_ = ConfigUtils::GetFloatFromParmMap(paramMap, "DurationTime");
  ConfigUtils::FillFloatAttrFromParamMap(paramMap, "ReloadTimeEX", reload_mod_);
  ReadActiveEffect(paramMap);
}

void BurstStateAction::OnSwitched() {
  Log::Message(enable() ? "该枪可以使用爆发状态天赋" : "该枪不能使用爆发状态天赋");
}

void BurstStateAction::OnShoot() {
  if (!enable() || isEnough() || isActivate()) return;
  // With a shoot_count_ of 3 the third shot adds the bonus. From then on isEnough() stops the
  // counting, and the count stays at 3 until Reset.
  if (++cur_count_ >= shoot_count_) AddReloadBonus();
  SEventSystem::Instance().Publish(EventID::TALENT_BURST_STATE_SHOOT_COUNT);
}

void BurstStateAction::AddReloadBonus() {
  applied_reload_mod_ = reload_mod_;
  gun_.attributes.reloadTime.Add(reload_mod_);
  gun_.attributes.AttributeChange();
  Log::Message("=============触发加速换弹");
}

void BurstStateAction::RemoveReloadBonus() {
  // The bonus must be present, as an empty optional may not be dereferenced; both callers test
  // isEnough() first.
  gun_.attributes.reloadTime.Sub(*std::exchange(applied_reload_mod_, std::nullopt));
  gun_.attributes.AttributeChange();
  Log::Message("=============移除加速换弹");
}

void BurstStateAction::OnReloadTriggerBuff() {
  if (!enable() || !isEnough() || isActivate()) return;
  Log::Message("=============加速换弹完成");
  applied_gun_mod_ = gun_mod_;
  RemoveReloadBonus();
  ShowActiveEffect(true);
  gun_.attributes.Add(gun_mod_);
  Log::Message("=============进入爆发状态");
  SEventSystem::Instance().Publish(EventID::TALENT_BURST_STATE_RELOAD_INTO);
}

void BurstStateAction::Tick() {
  if (isActivate() && (cur_time_ -= Time::Delta()) <= 0) Reset();
}

void BurstStateAction::Reset() {
  if (isEnough()) RemoveReloadBonus();
  if (isActivate()) {
    ShowActiveEffect(false);
    gun_.attributes.Sub(*std::exchange(applied_gun_mod_, std::nullopt));
    Log::Message("=============退出爆发状态");
  }
  cur_count_ = 0;
  cur_time_ = duration_time_;
}

}  // namespace tolvane
