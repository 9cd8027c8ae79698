/*
 * Runs the interstitial on the simulated unit or on the SDK bridge. On the bridge is_loaded_ is
 * the record of readiness: the loaded event sets it and the shown event clears it. Both routes end
 * in OnClose, which asks for the next ad and reports this one as completed.
 */
#include "game/store/ads/interstitial_ad.h"

#include "engine/core/log.h"
#include "framework/core/text/format_text.h"
#include "game/store/ads/test_ad_system.h"
#include "game/store/bridge/feltric_mobile.h"
#include "game/store/bridge/feltric_mobile_manger.h"

namespace tolvane {
namespace {

constexpr float kInterstitialRetryTime = 30;

}  // namespace

InterstitialAd::InterstitialAd() : AdUnit(kInterstitialRetryTime) {}

void InterstitialAd::Init() {
  // Binds one source only. After a simulated start the SDK events have no listener here, and
  // is_loaded_ stays false.
  if (IsSimulated()) return Bind(TestADSystem::inter());
  FeltricMobileManger& sdk = *FeltricMobileManger::Instance();
  sdk.MOnInterstitialLoadedEvent.Add([this](auto&&...) {
    Log::Message("插屏广告加载事件");
    is_loaded_ = true;
  });
  sdk.MOnInterstitialShownEvent.Add([this](auto&&...) {
    Log::Message("插屏广告播放事件");
    is_loaded_ = false;
  });
  sdk.MOnInterstitialDismissedEvent.Add([this](auto&&...) {
    Log::Message("插屏广告关闭完成事件");
    OnClose();
  });
  // Only logged. A retry through OnLoadFailed would end in Load, which asks nothing of the SDK.
  sdk.MOnInterstitialFailedEvent.Add([](auto&&...) { Log::Message("插屏广告加载失败事件"); });
  sdk.MOnInterstitialClickedEvent.Add([](auto&&...) { Log::Message("插屏广告点击事件"); });
}

void InterstitialAd::Load() {
  Log::Message("========ad: try load inter ad");
  if (IsSimulated()) TestADSystem::inter().LoadVideo();
}

bool InterstitialAd::IsLoaded() { return IsSimulated() ? TestADSystem::inter().IsVideoLoad() : is_loaded_; }

void InterstitialAd::Play() {
  if (IsSimulated()) return TestADSystem::inter().ShowVideo("这是一个插屏广告");
  FeltricMobile::ShowInterstitialAd();
}

void InterstitialAd::OnLoad() {
  Log::Message("=============ad: interstitial ad loaded!");
  AdUnit::OnLoad();
}

void InterstitialAd::OnLoadFailed(int code, const std::string& message) {
  AdUnit::OnLoadFailed(code, message);
  Log::Message(FormatText("=============ad: interstitial Ad load failed: {0} {1}", code, message));
}

void InterstitialAd::OnClose() {
  Load();
  // Set before the base call, which passes it to the callback. ADManager settles its tally only on
  // true, so without this line an ad closed early would stay due.
  is_complete_ = true;
  AdUnit::OnClose();
}

void InterstitialAd::OnCallback(int code, const std::string& message) {
  Log::Message(FormatText("========ad: got interstitial cb code={0} msg={1}", code, message));
  AdUnit::OnCallback(code, message);
}

}  // namespace tolvane
