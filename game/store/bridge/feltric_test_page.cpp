/*
 * Drives the SDK by hand and shows what it reports. The buttons call the bridge's functions
 * directly, while the answers come back separately as events of the receiver. Handlers for those
 * events turn them into lines for Note, which keeps the latest few and rewrites the whole text.
 */
#include "game/store/bridge/feltric_test_page.h"

#include "engine/scene/define_component.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/bridge/feltric_mobile.h"
#include "game/store/bridge/feltric_mobile_manger.h"

namespace tolvane {
namespace {

constexpr std::size_t kNoticesShown = 14;

}  // namespace

DEFINE_COMPONENT(FeltricTestPage, Component);

void FeltricTestPage::OnStart() {
  AddButtons();
  // This has to come before Instance(), which has nothing to give until the bridge's first call
  // and is dereferenced at once.
  FeltricMobile::InitManager();
  FeltricMobileManger& sdk = *FeltricMobileManger::Instance();
  // Events differ in their arguments, so the handler takes the first text and drops the rest: a
  // reward's amount is not listed. The name is copied because the handler outlives this call.
  const auto list = [this](auto& event, std::string name) {
    event.Add(this, [this, name](const std::string& text, auto&&...) { Note(name + ": " + text); });
  };
  list(sdk.MOnRewardedVideoLoadedEvent, "video loaded");
  list(sdk.MOnRewardedVideoFailedEvent, "video failed");
  list(sdk.MOnRewardedVideoReceivedRewardEvent, "video reward");
  list(sdk.MOnRewardedVideoClosedEvent, "video closed");
  list(sdk.MOnInterstitialLoadedEvent, "interstitial loaded");
  list(sdk.MOnInterstitialFailedEvent, "interstitial failed");
  list(sdk.MOnInterstitialDismissedEvent, "interstitial closed");
  list(sdk.MOnAdLoadedEvent, "banner loaded");
  list(sdk.MOnAdFailedEvent, "banner failed");
  list(sdk.MloginUseGoogleEvent, "Google login");
  list(sdk.MloginUseFacebookEvent, "Facebook login");
}

void FeltricTestPage::AddButtons() {
  const std::pair<const char*, void (*)()> calls[] = {
      {"Load video", FeltricMobile::LoadRewardedVideoAd},
      {"Show video", [] { FeltricMobile::ShowRewardedVideoAd(); }},
      {"Load interstitial", FeltricMobile::LoadInterstitialAd},
      {"Show interstitial", FeltricMobile::ShowInterstitialAd},
      {"Show banner", [] { FeltricMobile::LoadAndShowBannerAd(FeltricMobile::AdPosition::BottomCenter); }},
      {"Hide banner", FeltricMobile::HideBannerAd},
      {"Google login", FeltricMobile::LoginUseGoogle},
      {"Facebook login", FeltricMobile::LoginUseFacebook},
  };
  for (const auto& [name, call] : calls) {
    const NodeRef button = AddRow(node().Need("Call"), node().Need("Calls"), name);
    SetText(button->Need("Text"), name);
    BindButton(button, call);
  }
}

void FeltricTestPage::Note(std::string line) {
  // Making room first keeps the list at 14 at most: the 15th notice pushes out the first.
  if (notices_.size() == kNoticesShown) notices_.pop_front();
  notices_.push_back(std::move(line));
  std::string text;
  for (const std::string& notice : notices_) text += notice + '\n';
  SetText(node().Need("Notices"), std::move(text));
}

}  // namespace tolvane
