#pragma once

#include "game/daily/offers/gun_offer_panel.h"

namespace tolvane {

// Offers for good the gun that becomes available at the level just reached.
class NewWeaponPanel final : public GunOfferPanel {
 public:
  NewWeaponPanel();

  // Whether there is a gun to offer and a video to pay with. Open offers that gun.
  bool OnCheckNewWeapon();
  void Open();

 private:
  void Grant(int gunId) override;

  int new_weapon_id_ = 0;
};

}  // namespace tolvane
