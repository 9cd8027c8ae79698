#pragma once

#include "game/player/guns/gun_base.h"

namespace tolvane {

class Preheating;

// The gatling, lent for one battle. Once its barrel has spun up it fires for as long as the finger is
// down, target or not, at the pace of the player's looping clip. It has no clip and no talents.
class GunGatlin final : public GunBase {
 public:
  GunGatlin(const GunConfig& config, int level);

 private:
  void OnCreate() override;
  void OnBeginFire() override;
  void OnEndFire() override;
  void OnDamagePoint() override;
  void PreheatComplete();

  Handle<Preheating> heating_;
};

}  // namespace tolvane
