#pragma once

#include "framework/core/stats/attribute.h"
#include "game/player/talents/gun_action.h"

namespace tolvane {

class Monster;

// Each hit may freeze the monster, and frozen monsters take more damage.
class FrozenAction final : public GunAction {
 public:
  using GunAction::GunAction;

  void SetParams(const ParamMap& paramMap) override;
  int GetFrozenDamage(int oriDamage) const;
  void OnShootMonster(Monster& monster) const;

 private:
  void OnSwitched() override;

  FloatAttribute rate_;  // only its percent counts
  FloatAttribute damage_add_;
  float frozen_time_sec_ = 1;
  int freeze_audio_id_ = 0;
};

}  // namespace tolvane
