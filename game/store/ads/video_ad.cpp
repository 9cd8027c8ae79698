/*
 * Runs the rewarded video on the simulated unit or on the SDK. Play stops game time, the reward or
 * failure event records the result, and the close event brings the answer to the game. Each load
 * is also published as VIDEO_AD_LOADED, so that others can react without holding the unit's
 * callback.
 */
#include "game/store/ads/video_ad.h"

#include "framework/core/events/s_event_system.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/event_id.h"
#include "game/store/ads/test_ad_system.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/bridge/feltric_mobile.h"
#include "game/store/bridge/feltric_mobile_manger.h"

namespace tolvane {
namespace {

constexpr float kVideoRetryTime = 20;

void SetTimeScale(float scale) {
  if (DynamicConfig::instance()->isPauseAD) Time::SetScale(scale);
}

}  // namespace

VideoAd::VideoAd() : AdUnit(kVideoRetryTime) {}

void VideoAd::Init() {
  // There is no return here, unlike in InterstitialAd: the SDK events are bound as well, and are
  // heard if isDebugAD is turned off later.
  if (IsSimulated()) Bind(TestADSystem::video());
  FeltricMobileManger& sdk = *FeltricMobileManger::Instance();
  sdk.MOnRewardedVideoLoadedCacheEvent.Add([this](auto&&...) { OnLoad(); });
  sdk.MOnRewardedVideoClickedEvent.Add(
      [](auto&&...) { AnalyseSDK::Event(AnalyzeID::LEVEL_DOWNLOAD_AD, ""); });
  // Records false; the close callback still waits for the closed event.
  sdk.MOnRewardedVideoFailedToPlayEvent.Add([this](auto&&...) { OnNotComplete(); });
  sdk.MOnRewardedVideoReceivedRewardEvent.Add([this](auto&&...) { OnComplete(); });
  sdk.MOnRewardedVideoClosedEvent.Add([this](auto&&...) { OnClose(); });
}

void VideoAd::Load() {
  if (IsSimulated()) TestADSystem::video().LoadVideo();
}

bool VideoAd::IsLoaded() {
  return IsSimulated() ? TestADSystem::video().IsVideoLoad() : FeltricMobile::HasRewardedVideo();
}

void VideoAd::Play() {
  SetTimeScale(0);
  if (IsSimulated()) return TestADSystem::video().ShowVideo("这是一个激励视频");
  FeltricMobile::ShowRewardedVideoAd();
}

void VideoAd::OnLoad() {
  AdUnit::OnLoad();
  SEventSystem::Instance().Publish(EventID::VIDEO_AD_LOADED);
}

void VideoAd::OnClose() {
  Load();
  // Game time has to run again before the base call. The callback may show the next video, whose
  // Play sets the scale to 0, and a reset after it would undo that pause.
  if (onClose) SetTimeScale(1);
  AdUnit::OnClose();
}

}  // namespace tolvane
