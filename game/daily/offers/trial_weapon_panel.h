#pragma once

#include "game/daily/offers/gun_offer_panel.h"

namespace tolvane {

// Now and then lends a gun that the player does not own, at its highest level, until the next main level
// is passed.
class TrialWeaponPanel final : public GunOfferPanel {
 public:
  TrialWeaponPanel();

  bool OnCheckTrialWeapon() const;
  // Leaves it to chance whether the popup shows, except on the first level that has trials.
  void Open();
  // Takes the lent gun back. Saves nothing.
  void OnRecycleTrialGun();

 private:
  void Grant(int gunId) override;
};

}  // namespace tolvane
