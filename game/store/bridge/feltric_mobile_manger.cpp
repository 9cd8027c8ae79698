/*
 * Receives the SDK's messages by name and turns them into the game's events. OnJavaMessage handles
 * two names itself, then tries the table of ad messages and after that the table of plain text
 * messages; the first match wins. Supporting another message of either kind therefore means adding
 * a row, not a branch. The single live receiver is kept in g_instance, through which the bridges
 * find it.
 */
#include "game/store/bridge/feltric_mobile_manger.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/define_component.h"
#include "engine/scene/world.h"
#include "game/store/bridge/feltric_mobile.h"

namespace tolvane {
namespace {

using Receiver = FeltricMobileManger;
Handle<Receiver> g_instance;

// What an Android message hands on as its event's text.
enum class Passes { LogLine, Name, Error };

// One notice about an ad, under its three names. An empty one means that the platform has no such message.
struct AdMessage {
  // Under this name the text is passed on untouched and nothing is logged here.
  std::string_view direct;
  void (Receiver::*emit)(Receiver::Str);
  std::string_view android = {}, ios = {};
  // Applies to Android names only: LogLine passes the logged line, Name the bare message name, and
  // Error the text that came with the message.
  Passes passes = Passes::LogLine;
};

// Fills the first two columns from one word: EMIT(AdLoadedEvent) gives "EmitAdLoadedEvent" and the
// address of the method of that name.
#define EMIT(Event) "Emit" #Event, &Receiver::Emit##Event
constexpr AdMessage kAdMessages[] = {
    {EMIT(RewardedVideoLoadedEvent), "onRewardedVideoLoadSuccess", "rewardedVideoDidLoadAd", Passes::Name},
    {EMIT(RewardedVideoFailedEvent), "onRewardedVideoLoadFailure", "rewardedVideoDidFailToLoadWithMsg",
     Passes::Error},
    {EMIT(RewardedVideoShownEvent), "onRewardedVideoStarted", "rewardedVideoDidAppear"},
    {EMIT(RewardedVideoClickedEvent), "onRewardedVideoClicked", "rewardedVideoDidReceiveTapEvent"},
    {EMIT(RewardedVideoReceivedRewardEvent), "onRewardedVideoCompleted", "rewardedVideoAdShouldReward"},
    {EMIT(RewardedVideoClosedEvent), "onRewardedVideoClosed", "rewardedVideoDidDisappear"},
    {EMIT(RewardedVideoLoadedCacheEvent)},
    {EMIT(RewardedVideoExpiredEvent)},
    {EMIT(RewardedVideoFailedToPlayEvent)},
    {EMIT(InterstitialLoadedEvent), "onInterstitialLoaded", "interstitialDidLoadAd"},
    {EMIT(InterstitialFailedEvent), "onInterstitialFailed", "interstitialDidFailToLoadWithMsg",
     Passes::Error},
    {EMIT(InterstitialShownEvent), "onInterstitialShown", "interstitialDidAppear"},
    {EMIT(InterstitialClickedEvent), "onInterstitialClicked", "interstitialDidReceiveTapEvent"},
    {EMIT(InterstitialDismissedEvent), "onInterstitialDismissed", "interstitialDidDisappear"},
    {EMIT(AdLoadedEvent), "onBannerLoaded", "bannerDidLoadAd"},
    {EMIT(AdFailedEvent), "onBannerFailed", "bannerDidFailToLoadWithMsg", Passes::Error},
    {EMIT(AdClickedEvent), "onBannerClicked", "bannerDidReceiveTapEvent"},
};
#undef EMIT

// A message whose text goes to its event unchanged.
struct TextMessage {
  std::string_view name;
  // Two rows may share an event, as both leaderboard score messages do.
  Signal<Receiver::Str> Receiver::*event;
  std::string_view logLine = {};
  // Adds a second log line with the text itself.
  bool logsText = false;
};

constexpr TextMessage kTextMessages[] = {
    {"Purchase", &Receiver::MOnPurchaseEvent, "android_Purchase", true},
    {"SkuDetail", &Receiver::MOnSkuDetailEvent, "SkuDetail", true},
    {"HistoryPurchase", &Receiver::MOnPHistoryPurchaseEvent, "android_HistoryPurchase", true},
    {"internalPayResult", &Receiver::MOnPayResultEvent, "ios_internalPayResult"},
    {"loginDidComplete", &Receiver::MloginDidCompleteEvent},
    {"loginUseGoogleDidComplete", &Receiver::MloginUseGoogleEvent},
    {"loginUseFacebookDidComplete", &Receiver::MloginUseFacebookEvent},
    {"loginGame", &Receiver::MloginGameEvent},
    {"loadGame", &Receiver::MloadGameEvent},
    {"saveGame", &Receiver::MsaveGameEvent},
    {"PlayerLeaderboardScore", &Receiver::MPlayerLeaderboardScoreEvent},
    {"downLoadHighScore", &Receiver::MPlayerLeaderboardScoreEvent},
    {"ConversionData", &Receiver::MOnConversionDataEvent},
    {"ImpressionData", &Receiver::MOnImpressionDataEvent},
    {"feedBackSubmitComplected", &Receiver::MfeedBackSubmitEvent},
    {"webviewDidOpen", &Receiver::MWebviewOpenEvent},
    {"webviewDidClose", &Receiver::MWebviewCloseEvent},
};

// Text that does not parse and JSON that is not an object both end as nullopt, so no exception
// gets out to the message's sender.
std::optional<JsonValue> ParseObject(std::string_view text) try {
  const JsonValue json = JsonValue::Parse(text);
  json.RequireObject();
  return json;
} catch (const std::exception&) {
  return std::nullopt;
}

// All or nothing: one order without one of its three members makes the whole list nullopt. An
// empty list is a valid result and not the same as nullopt.
std::optional<std::vector<OrderiOS>> ParseOrders(std::string_view text) try {
  std::vector<OrderiOS> orders;
  for (const JsonValue& item : JsonValue::Parse(text).Items()) {
    OrderiOS& order = orders.emplace_back();
    item.Member("orderId").value().Read(order.orderId);
    item.Member("purchaseTime").value().Read(order.purchaseTime);
    item.Member("productId").value().Read(order.productId);
  }
  return orders;
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace

DEFINE_COMPONENT(FeltricMobileManger, Component);

Handle<Receiver> Receiver::Instance() { return g_instance; }

// The first receiver stays in charge; a later one returns at once and does not listen for focus,
// so pause and resume are not sent twice.
void Receiver::OnCreated() {
  if (g_instance) return;
  // Set before the focus listener is added, because onPause and onResume go through InitManager,
  // which would create another node if it found no receiver.
  g_instance = this;
  if (!node().Parent()) World::Get().BootScene()->Take(node());
  Engine::Get().onFocusChanged.Add(
      this, [](bool hasFocus) { hasFocus ? FeltricMobile::onResume() : FeltricMobile::onPause(); });
}

// The result says whether the name was known, not whether the text was usable: a restoreResult
// that does not parse is logged and still gives true.
bool Receiver::OnJavaMessage(std::string_view method, Str text) {
  if (method == "restoreResult") {
    TakeRestoreResult(text);
  } else if (method == "hasRewardedVideo") {
    // Raised even when the text is no JSON object, so listeners must check for nullopt.
    MhasRewardedVideoEvent.Raise(ParseObject(text));
  } else {
    // Rows without an Android or iOS name hold empty strings there, and an empty method would
    // match the first of them.
    return !method.empty() && (TakeAdMessage(method, text) || TakeTextMessage(method, text));
  }
  return true;
}

bool Receiver::TakeAdMessage(std::string_view method, Str text) {
  for (const AdMessage& message : kAdMessages) {
    if (method != message.direct && method != message.android && method != message.ios) continue;
    const std::string name(method);
    std::string passed = text;
    if (method == message.ios) Log::Message("ios_" + name);
    if (method == message.android) {
      const std::string logLine = "Android_" + name;
      Log::Message(logLine);
      // So onRewardedVideoLoadSuccess passes its own name, onRewardedVideoStarted passes
      // Android_onRewardedVideoStarted, and onBannerFailed passes the error text it came with. iOS
      // messages keep their text in every case.
      if (message.passes != Passes::Error) passed = message.passes == Passes::Name ? name : logLine;
    }
    (this->*message.emit)(passed);
    return true;
  }
  return false;
}

bool Receiver::TakeTextMessage(std::string_view method, Str text) {
  for (const TextMessage& message : kTextMessages) {
    if (method != message.name) continue;
    if (!message.logLine.empty()) Log::Message(message.logLine);
    if (message.logsText) Log::Message("json--" + text);
    (this->*message.event).Raise(text);
    return true;
  }
  return false;
}

void Receiver::TakeRestoreResult(Str text) {
  Log::Message("ios_restoreResult");
  // Tests whether parsing worked, not whether there are orders: an empty list still raises the
  // event, which tells listeners that there was nothing to restore.
  if (const auto orders = ParseOrders(text)) return RestoreResultEvent.Raise(*orders);
  Log::Error("restoreResult is not a list of orders");
}

}  // namespace tolvane
