/*
 * Packs the Android ad unit ids into the one JSON text that the SDK's start takes.
 */
#include "game/store/bridge/feltric_mobile_content.h"

#include "framework/core/storage/json.h"
#include "game/store/bridge/feltric_mobile_base.h"

namespace tolvane {
namespace {

// Filled by position in AdJsonString, so banner, interstitial and video must keep this order.
struct AdIds {
  std::vector<std::string> bannerIds, interstIds, videoIds;
  FIELDS(bannerIds, interstIds, videoIds)
};

}  // namespace

std::string FeltricMobileContent::AdJsonString() {
  const AdManagerSettings& settings = AdManagerSettings::instance();
  const std::string json =
      ToJson(AdIds{settings.AndroidBannerID, settings.AndroidInterstitialID, settings.AndroidVideoID});
  FeltricMobileBase::FeltricLog("json字符串的值" + json);
  return json;
}

}  // namespace tolvane
