#pragma once

#include "framework/core/config/ab_asset.h"
#include "game/player/talents/gun_action.h"

namespace tolvane {

// How a gun's shots look: as its table row says, unless the lightning or frost talent names other effects.
class ChangeGunEffectAction final : public GunAction {
 public:
  using GunAction::GunAction;

  void SetParams(const ParamMap& paramMap) override;
  const ABAsset& hitEffect() const;
  const ABAsset& ballisticEffect() const;
  int fireEffectID() const;

 private:
  ABAsset hit_effect_, ballistic_effect_;
  int fire_effect_id_ = 0;
};

}  // namespace tolvane
