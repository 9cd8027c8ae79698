#pragma once

#include <string>
#include <string_view>

#include "engine/host/build_settings.h"
#include "game/store/bridge/ad_manager_settings.h"

namespace tolvane {

struct FeltricMobVersion {
  static constexpr std::string_view Ad_Version = "1.5.8";
};

// The SDK's settings for the platform that we ship on. Those from AdManagerSettings throw without it.
struct FeltricMobileContent {
  static constexpr std::string_view Channel = "GooglePlay";
  static constexpr std::string_view AppsFlyerAppid = "GooglePlay";
  static constexpr std::string_view baseUrl = "";
  static constexpr int GameServiceOverTime = 0;

  static std::string APPSFLYER_DEV_KEY() { return kBuildSettings.attributionKey; }
  static std::string Admob_appid() { return AdManagerSettings::instance().QuensaAndroidAdmobId; }
  static std::string AnalyticsAppid() { return AdManagerSettings::instance().AndroidAnalyticsAppid; }
  static std::string FacebookAppid() { return AdManagerSettings::instance().AndroidFacebookID; }
  static std::string FacebookDisplayName() {
    return AdManagerSettings::instance().AndroidFacebookDisplayname;
  }
  static std::string GameId() { return AdManagerSettings::instance().AndroidGameId; }
  static std::string gameSecret() { return AdManagerSettings::instance().AndroidGameSecret; }
  // The ad unit ids, as the SDK's start takes them.
  static std::string AdJsonString();
};

}  // namespace tolvane
