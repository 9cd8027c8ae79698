/*
 * Decides whether a gun is lent for a video and keeps the loan in the archive's trialID. The check
 * demands an id of 0, Grant writes the lent gun's id there, and OnRecycleTrialGun passes that id
 * to the gun system. Open does not repeat the check, so the check has to be asked first.
 */
#include "game/daily/offers/trial_weapon_panel.h"

#include "engine/core/random.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyze_id.h"

namespace tolvane {

TrialWeaponPanel::TrialWeaponPanel()
    : GunOfferPanel({AnalyzeID::LEVEL_AD_TRYGUN_SHOW, AnalyzeID::LEVEL_AD_TRYGUN_CLICK,
                     AnalyzeID::LEVEL_AD_TRYGUN_FINISH}) {}

bool TrialWeaponPanel::OnCheckTrialWeapon() const {
  const Archive& archive = Archive::Instance();
  return archive.level >= GlobalConfig::TRIAL_OPEN && archive.level <= GlobalConfig::TRIAL_MAX_LEVEL &&
         archive.trialID == 0 && AdSDK::videoAd().IsLoaded() && !UISystem::messageui().isShow;
}

void TrialWeaponPanel::Open() {
  const std::vector<int> candidates = GunSystem::instance().GetNotUnlockGuns();
  // Leaves before isShow is set, so that having no gun to lend does not hold back the other
  // offers.
  if (candidates.empty()) return;
  // Also when the roll fails, so that there is one roll between two battles.
  UISystem::messageui().isShow = true;
  const int percentRoll = Random::Range(1, 101);
  // The roll runs from 1 to 100 and the comparison is strict: with a threshold of 30, the rolls 1
  // to 29 win.
  const bool isLucky = static_cast<float>(percentRoll) < GlobalConfig::TRIAL_RANDOM_OPEN;
  if (!isLucky && Archive::Instance().level != GlobalConfig::TRIAL_OPEN) return;
  Offer(candidates[Random::Range(0, static_cast<int>(candidates.size()))]);
}

void TrialWeaponPanel::Grant(int gunId) {
  Archive::Instance().trialID = gunId;
  GunSystem::instance().TrialMaxGun(gunId);
}

void TrialWeaponPanel::OnRecycleTrialGun() {
  GunSystem::instance().RecycleTrialGun(Archive::Instance().trialID);
  SEventSystem::Instance().Publish(EventID::REF_STARTUI);
}

}  // namespace tolvane
