#pragma once

#include "game/player/secondary/grenade.h"
#include "game/player/talents/gun_action.h"

namespace tolvane {

// The gun lobs one explosive shell a shot in place of its pellets.
class GrenadeModeAction final : public GunAction {
 public:
  using GunAction::GunAction;

  void SetParams(const ParamMap& paramMap) override;
  void OnGrenadeShoot();

 private:
  void OnSwitched() override { ShowActiveEffect(enable()); }
  float Reach() const;

  Grenade::Blast blast_;
};

}  // namespace tolvane
