/*
 * Creates the ad units on first use and starts them. Init comes before Load for each, so that its
 * listeners are in place when a load reports.
 */
#include "game/store/ads/ad_sdk.h"

#include "game/store/ads/banner_ad.h"
#include "game/store/ads/interstitial_ad.h"
#include "game/store/ads/video_ad.h"

namespace tolvane {
namespace {

constexpr float kBannerDelay = 2;

// Each Unit type gets its own static, allocated and not deleted, so references to it stay valid
// during exit.
template <class Unit>
Ad& Only() {
  static Unit* const unit = new Unit();
  return *unit;
}

}  // namespace

Ad& AdSDK::videoAd() { return Only<VideoAd>(); }
Ad& AdSDK::interstitialAd() { return Only<InterstitialAd>(); }
Ad& AdSDK::bannerAd() { return Only<BannerAd>(); }

void AdSDK::Init() {
  for (Ad* unit : {&videoAd(), &interstitialAd()}) {
    unit->Init();
    unit->Load();
  }
  bannerAd().Init();
  Timer::After(kBannerDelay, [] { bannerAd().Load(); });
}

}  // namespace tolvane
