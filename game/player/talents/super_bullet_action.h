#pragma once

#include <optional>

#include "game/player/guns/gun_attributes.h"
#include "game/player/talents/gun_action.h"

namespace tolvane {

// Kills earn super bullets, which the next reload loads: shots with better stats and no fall-off that
// leave the clip alone.
class SuperBulletAction final : public GunAction {
 public:
  static constexpr int kMaxBullets = 5;

  using GunAction::GunAction;

  void SetParams(const ParamMap& paramMap) override;
  void OnKillCount();
  void OnReloadTriggerBuff();
  void OnShoot();
  void Reset();

  // They are loaded.
  bool isActivate() const { return applied_gun_mod_.has_value(); }
  bool isEnough() const { return bullet_count_ > 0; }
  int bulletCount() const { return bullet_count_; }
  // Kills: what one bullet costs, and those made towards the next.
  int killCount() const { return kill_count_; }
  int curCount() const { return cur_count_; }

 private:
  void OnSwitched() override;

  int kill_count_ = 0, cur_count_ = 0, bullet_count_ = 0;
  GunAttributes gun_mod_;
  // What the gun was given, as the talent's level may change before it is taken back.
  std::optional<GunAttributes> applied_gun_mod_;
};

}  // namespace tolvane
