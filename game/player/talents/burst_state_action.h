#pragma once

#include <optional>

#include "game/player/guns/gun_attributes.h"
#include "game/player/talents/gun_action.h"

namespace tolvane {

// Enough shots earn a fast reload, and that reload starts a timed burst of better stats.
class BurstStateAction final : public GunAction {
 public:
  using GunAction::GunAction;

  void SetParams(const ParamMap& paramMap) override;
  void OnShoot();
  void OnReloadTriggerBuff();
  void Tick();
  void Reset();

  // Charged: the next reload is fast.
  bool isEnough() const { return applied_reload_mod_.has_value(); }
  // The burst is running.
  bool isActivate() const { return applied_gun_mod_.has_value(); }
  int shootCount() const { return shoot_count_; }
  int curCount() const { return cur_count_; }
  // Seconds: the whole burst, and what is left of it.
  float durationTime() const { return duration_time_; }
  float curTime() const { return cur_time_; }

 private:
  void OnSwitched() override;
  void AddReloadBonus();
  void RemoveReloadBonus();

  int shoot_count_ = 0, cur_count_ = 0;
  float duration_time_ = 0, cur_time_ = 0;
  FloatAttribute reload_mod_;
  GunAttributes gun_mod_;
  // What the gun was given, as the talent's level may change before it is taken back.
  std::optional<FloatAttribute> applied_reload_mod_;
  std::optional<GunAttributes> applied_gun_mod_;
};

}  // namespace tolvane
