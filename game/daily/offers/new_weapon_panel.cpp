/*
 * Finds the gun whose NeedLevel equals the player's level and offers it through the base class's
 * popup. OnCheckNewWeapon stores the id that Open passes on, so Open relies on a check that has
 * just returned true. Open also sets the message UI's isShow, and while that is set the check
 * fails.
 */
#include "game/daily/offers/new_weapon_panel.h"

#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"

namespace tolvane {
namespace {

constexpr int kFirstGunOfferLevel = 11;

}  // namespace

NewWeaponPanel::NewWeaponPanel()
    : GunOfferPanel({AnalyzeID::LEVEL_AD_UNLOCKGUN_SHOW, AnalyzeID::LEVEL_AD_UNLOCKGUN_CLICK,
                     AnalyzeID::LEVEL_AD_UNLOCKGUN_FINISH}) {}

bool NewWeaponPanel::OnCheckNewWeapon() {
  const int level = Archive::Instance().level;
  if (level < kFirstGunOfferLevel || UISystem::messageui().isShow) return false;
  // The level must match exactly and the first match ends the search: at level 12 a gun with a
  // NeedLevel of 11 is passed over.
  for (const GunConfig& gun : ConfigManager::gun_configs.GetDatas()) {
    if (gun.NeedLevel != level) continue;
    new_weapon_id_ = gun.ID;
    // The event goes out with or without a video, so a found gun is counted even when it cannot be
    // offered.
    const bool hasVideo = AdSDK::videoAd().IsLoaded();
    AnalyseSDK::Event(AnalyzeID::LEVEL_AD_SHOW, hasVideo ? "3_1" : "3_0");
    return hasVideo;
  }
  return false;
}

void NewWeaponPanel::Open() {
  UISystem::messageui().isShow = true;
  Offer(new_weapon_id_);
}

void NewWeaponPanel::Grant(int gunId) {
  GunSystem::instance().UnlockGun(gunId);
  GunSystem::instance().EquipAndActiveGun(gunId);
  SEventSystem::Instance().Publish(EventID::REF_STARTUI);
}

}  // namespace tolvane
