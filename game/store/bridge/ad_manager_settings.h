#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/reflect.h"
#include "game/base.h"

namespace tolvane {

// What the SDK is started with, from content/AdManagerSettings.settings. Never log the secrets.
struct AdManagerSettings {
  static constexpr std::string_view kExtension = ".settings";
  static Asset<AdManagerSettings> FromElement(const Element& element);
  // Loaded on first use; throws when the file is missing or broken.
  static const AdManagerSettings& instance();

  // Ad unit ids
  std::vector<std::string> iOSBannerID, iOSInterstitialID, iOSVideoID;
  std::vector<std::string> AndroidBannerID, AndroidInterstitialID, AndroidVideoID;
  int RepeatTime = 120;  // the SDK's own reload interval

  std::string QuensaIosAdmobId, AppleID, iOSAnalyticsAppid, iOSFacebookID, iOSFacebookDisplayname = "ios";
  std::string iOSGameId, iOSGameSecret;

  std::string QuensaAndroidAdmobId, AndroidAnalyticsAppid, AndroidFacebookID;
  std::string AndroidFacebookDisplayname = "Android";
  std::string AndroidGameId, AndroidGameSecret, GoogleGamesAppID;

  FIELDS(iOSBannerID, iOSInterstitialID, iOSVideoID, AndroidBannerID, AndroidInterstitialID, AndroidVideoID,
         RepeatTime, QuensaIosAdmobId, AppleID, iOSAnalyticsAppid, iOSFacebookID, iOSFacebookDisplayname,
         iOSGameId, iOSGameSecret, QuensaAndroidAdmobId, AndroidAnalyticsAppid, AndroidFacebookID,
         AndroidFacebookDisplayname, AndroidGameId, AndroidGameSecret, GoogleGamesAppID)
};

}  // namespace tolvane
