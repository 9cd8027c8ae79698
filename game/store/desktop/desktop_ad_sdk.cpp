/*
 * Answers the game's ad calls to Java with the messages that an SDK would send back, each after a
 * set delay. The constructor registers the handlers, and the start call sets the flag without
 * which no load is announced. Showing an ad sends its beginning and its end, then announces the
 * next load, so the game can go on asking for ads.
 */
#include "game/store/desktop/desktop_ad_sdk.h"

#include "engine/host/desktop/desktop_host.h"

namespace tolvane {
namespace {

constexpr std::string_view kCoreClass = "com.quensa.core.QuensaSdk";
constexpr std::string_view kAdManagerClass = "com.quensa.advert.QuensaAdManager";
constexpr const char* kReceiverNode = "FeltricMobile";

// Seconds of real time. The first load outlasts the game's start-up, whose ad units would miss its notice.
constexpr float kFirstLoadTime = 2;
constexpr float kReloadTime = 0.5f;
constexpr float kShowTime = 0.3f;

// The messages carry an empty text. The node's name must match the one on which the game's
// receiver sits.
void Send(const char* message, float delay) { engine::DesktopJava::Send(kReceiverNode, message, {}, delay); }

// For methods that neither read arguments nor return anything: the arguments are dropped and an
// empty value goes back.
void DefineAction(std::string_view className, std::string_view method, std::function<void()> action) {
  engine::DesktopHost::Get().java.Define(className, method, [action](const engine::JavaArguments&) {
    action();
    return engine::JavaValue();
  });
}

}  // namespace

DesktopAdSdk::DesktopAdSdk() {
  DefineAction(kCoreClass, "initKorvelAdSdk", [] {
    Get().is_started_ = true;
    Get().AnnounceVideo(kFirstLoadTime);
    Get().AnnounceInterstitial(kFirstLoadTime);
  });
  DefineAction(kAdManagerClass, "loadRewardedVideoAd", [] { Get().AnnounceVideo(kReloadTime); });
  DefineAction(kAdManagerClass, "loadInterstitialAd", [] { Get().AnnounceInterstitial(kReloadTime); });
  DefineAction(kAdManagerClass, "showRewardedVideoAd", [] { Get().ShowVideo(); });
  DefineAction(kAdManagerClass, "showInterstitialAd", [] { Get().ShowInterstitial(); });
  // Defined directly, since this call needs an answer and DefineAction returns an empty value.
  engine::DesktopHost::Get().java.Define(
      kAdManagerClass, "hasRewardedVideo",
      [](const engine::JavaArguments&) { return engine::JavaValue(Get().is_started_ && Get().has_ads_); });
}

void DesktopAdSdk::SetHasAds(bool hasAds) {
  // The exchange stores the new value and yields the old one, so setting the same value again
  // sends nothing. After a switch to no ads, both announcements below return early, because the
  // flag is already false.
  if (std::exchange(has_ads_, hasAds) == hasAds) return;
  AnnounceVideo(0);
  AnnounceInterstitial(0);
}

void DesktopAdSdk::AnnounceVideo(float delay) const {
  if (!is_started_ || !has_ads_) return;
  Send("onRewardedVideoLoadSuccess", delay);
  Send("EmitRewardedVideoLoadedCacheEvent", delay);
}

void DesktopAdSdk::AnnounceInterstitial(float delay) const {
  if (is_started_ && has_ads_) Send("onInterstitialLoaded", delay);
}

// Having no ads overrides videoOutcome. A completed video sends its start at 0 s, completion and
// then close at 0.3 s, and the next load at 0.8 s; one closed early leaves out the completion.
void DesktopAdSdk::ShowVideo() const {
  const Outcome outcome = has_ads_ ? videoOutcome : Outcome::FailedToPlay;
  Send(outcome == Outcome::FailedToPlay ? "EmitRewardedVideoFailedToPlayEvent" : "onRewardedVideoStarted", 0);
  if (outcome == Outcome::Completed) Send("onRewardedVideoCompleted", kShowTime);
  Send("onRewardedVideoClosed", kShowTime);
  AnnounceVideo(kShowTime + kReloadTime);
}

void DesktopAdSdk::ShowInterstitial() const {
  Send("onInterstitialShown", 0);
  Send("onInterstitialDismissed", kShowTime);
  AnnounceInterstitial(kShowTime + kReloadTime);
}

}  // namespace tolvane
