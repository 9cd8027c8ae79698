#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/host/java_bridge.h"
#include "engine/scene/component.h"
#include "framework/core/storage/json_text.h"
#include "game/base.h"

namespace tolvane {

// A purchase that Apple's store has restored.
struct OrderiOS {
  std::string orderId, purchaseTime, productId;
};

// Turns the SDK's messages into events, and tells the SDK when the game pauses and resumes. It sits on the
// node "FeltricMobile", which is where the SDK sends them, until the process ends.
class FeltricMobileManger final : public Component, public JavaMessageReceiver {
  COMPONENT(FeltricMobileManger)

 public:
  using Str = const std::string&;

  // None before the bridge's first call.
  static Handle<FeltricMobileManger> Instance();

  bool OnJavaMessage(std::string_view method, Str text) override;

  // Banner
  Signal<Str, float> MOnAdLoadedEvent;
  Signal<Str, Str> MOnAdFailedEvent;
  Signal<Str> MOnAdClickedEvent;
  // Interstitial
  Signal<Str> MOnInterstitialLoadedEvent, MOnInterstitialShownEvent, MOnInterstitialClickedEvent,
      MOnInterstitialDismissedEvent;
  Signal<Str, Str> MOnInterstitialFailedEvent;
  // Rewarded video
  Signal<Str> MOnRewardedVideoLoadedEvent, MOnRewardedVideoLoadedCacheEvent, MOnRewardedVideoShownEvent,
      MOnRewardedVideoClickedEvent, MOnRewardedVideoExpiredEvent, MOnRewardedVideoClosedEvent;
  Signal<Str, Str> MOnRewardedVideoFailedEvent, MOnRewardedVideoFailedToPlayEvent;
  Signal<Str, Str, float> MOnRewardedVideoReceivedRewardEvent;
  Signal<const std::optional<JsonValue>&> MhasRewardedVideoEvent;  // none unless the answer is an object
  // Billing
  Signal<Str> MOnPurchaseEvent, MOnSkuDetailEvent, MOnPHistoryPurchaseEvent, MOnPayResultEvent;
  Signal<const std::vector<OrderiOS>&> RestoreResultEvent;
  // Accounts, game services and the rest
  Signal<Str> MloginDidCompleteEvent, MloginUseGoogleEvent, MloginUseFacebookEvent, MloginGameEvent,
      MloadGameEvent, MsaveGameEvent, MPlayerLeaderboardScoreEvent, MOnConversionDataEvent,
      MOnImpressionDataEvent, MfeedBackSubmitEvent, MWebviewOpenEvent, MWebviewCloseEvent;

  // The SDK may also send a message under any of these names.
  void EmitAdLoadedEvent(Str text) { MOnAdLoadedEvent.Raise(text, 0); }
  void EmitAdFailedEvent(Str text) { MOnAdFailedEvent.Raise(text, {}); }
  void EmitAdClickedEvent(Str text) { MOnAdClickedEvent.Raise(text); }
  void EmitInterstitialLoadedEvent(Str text) { MOnInterstitialLoadedEvent.Raise(text); }
  void EmitInterstitialFailedEvent(Str text) { MOnInterstitialFailedEvent.Raise(text, {}); }
  void EmitInterstitialShownEvent(Str text) { MOnInterstitialShownEvent.Raise(text); }
  void EmitInterstitialClickedEvent(Str text) { MOnInterstitialClickedEvent.Raise(text); }
  void EmitInterstitialDismissedEvent(Str text) { MOnInterstitialDismissedEvent.Raise(text); }
  void EmitRewardedVideoLoadedEvent(Str text) { MOnRewardedVideoLoadedEvent.Raise(text); }
  void EmitRewardedVideoLoadedCacheEvent(Str text) { MOnRewardedVideoLoadedCacheEvent.Raise(text); }
  void EmitRewardedVideoFailedEvent(Str text) { MOnRewardedVideoFailedEvent.Raise(text, {}); }
  void EmitRewardedVideoShownEvent(Str text) { MOnRewardedVideoShownEvent.Raise(text); }
  void EmitRewardedVideoClickedEvent(Str text) { MOnRewardedVideoClickedEvent.Raise(text); }
  void EmitRewardedVideoExpiredEvent(Str text) { MOnRewardedVideoExpiredEvent.Raise(text); }
  void EmitRewardedVideoFailedToPlayEvent(Str text) { MOnRewardedVideoFailedToPlayEvent.Raise(text, {}); }
  void EmitRewardedVideoReceivedRewardEvent(Str text) {
    MOnRewardedVideoReceivedRewardEvent.Raise(text, {}, 1);
  }
  void EmitRewardedVideoClosedEvent(Str text) { MOnRewardedVideoClosedEvent.Raise(text); }

 private:
  void OnCreated() override;
  bool TakeAdMessage(std::string_view method, Str text);
  bool TakeTextMessage(std::string_view method, Str text);
  void TakeRestoreResult(Str text);
};

}  // namespace tolvane
