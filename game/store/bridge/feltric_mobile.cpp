/*
 * Turns the game's static calls into Java calls, one small helper for each kind of Java class.
 * They all reach Java through Java(), which first makes sure that the receiving node exists,
 * because most answers come back later as messages to it. The helpers differ in what they call:
 * static methods, methods of a fresh object, or methods of one object that is kept. The public
 * methods mostly just choose the Java name and put the arguments in the order Java expects, so
 * names and order here must match the Java side.
 */
#include "game/store/bridge/feltric_mobile.h"

#include "engine/host/java_bridge.h"
#include "framework/core/storage/json.h"
#include "game/store/bridge/feltric_mobile_content.h"

namespace tolvane {
namespace {

using Sdk = FeltricMobileAndroid;

constexpr std::string_view PluginClass = "com.quensa.advert.QuensaAdManager";
constexpr std::string_view QuensaClass = "com.quensa.core.QuensaSdk";
constexpr std::string_view StatisticsClass = "com.quensa.statistics.StatisticsManager";
constexpr std::string_view NotificationClass = "com.quensa.notification.local.NotificationUtil";
constexpr std::string_view GoogleGameManagerClass = "com.quensa.google.GoogleGameManager";
constexpr std::string_view kWebViewClass = "com.quensa.webview.WebViewUtil";
constexpr std::string_view kLoginClass = "com.quensa.login.LoginActivity";
constexpr std::string_view kPayClass = "com.quensa.googlepay.PayUtil";
constexpr std::string_view kShareClass = "com.quensa.core.utils.ShareUtil";

// Sent to the login activity to choose the provider, so the numbers must stay as Java knows them.
constexpr int kFacebookLogin = 0, kGoogleLogin = 1;
// A char array, because the save methods take a const std::string&, to which a string_view does
// not convert by itself.
constexpr char kDefaultSave[] = "gamesave";

// No call may go out before there is someone to hear its answer.
JavaBridge& Java() {
  Sdk::InitManager();
  return JavaBridge::Get();
}

// Asked for on each use and not kept, since Android may destroy an activity and create another
// during a run.
JavaValue Activity() { return Java().CurrentActivity(); }

JavaValue Ads(std::string_view method, const JavaArguments& arguments = {}) {
  return Java().CallStatic(PluginClass, method, arguments);
}

// The line is written after the call, so a call that throws leaves no line in the log.
void LoggedAds(std::string_view logText, std::string_view method, const JavaArguments& arguments = {}) {
  Ads(method, arguments);
  Sdk::FeltricLog(logText);
}

void Statistics(std::string_view logText, std::string_view method, const JavaArguments& arguments) {
  Java().CallStatic(StatisticsClass, method, arguments);
  Sdk::FeltricLog(logText);
}

// Each billing call goes to a new PayUtil object, so nothing may rely on state kept in an earlier
// one.
void Billing(std::string_view method, const JavaArguments& arguments) {
  Java().Call(Java().NewObject(kPayClass), method, arguments);
}

// These classes set themselves up in their constructors.
void CallThroughNewObject(std::string_view className, std::string_view method,
                          const JavaArguments& arguments) {
  // The new object itself is dropped; it is made only for what its constructor sets up before the
  // static call.
  Java().NewObject(className);
  Java().CallStatic(className, method, arguments);
}

void GameServices(std::string_view method, const JavaArguments& arguments = {}) {
  // Made on the first call and shared by all later ones. If the constructor throws, the static
  // stays unset and the next call tries again.
  static const JavaObject manager = Java().NewObject(GoogleGameManagerClass);
  Java().Call(manager, method, arguments);
}

// Values are written as strings, so a label of 3 arrives as "3". The map hands the names over in
// sorted order, and no labels give an empty object.
std::string LabelsToJson(const Sdk::Labels& labels) {
  JsonWriter writer;
  writer.Open('{');
  for (const auto& [name, value] : labels) {
    writer.WriteName(name);
    writer.Write(value);
  }
  writer.Close('}');
  return writer.text();
}

}  // namespace

// Needs AdManagerSettings even though the ids are passed in: the repeat time, the game id and its
// secret are still read from there. The settings are read before the first Java call, so without
// them this throws before anything has reached the SDK.
void Sdk::InitializeSdk(Str jsonAds, Str facebookid, const std::optional<std::string>& /*app_flyers_id*/,
                        Str analyticsId) {
  using Content = FeltricMobileContent;
  // Sent ahead of the SDK's start, so the interval is already set when the start call runs.
  Ads("setRepeatTime", {AdManagerSettings::instance().RepeatTime});
  Java().CallStatic(QuensaClass, "initKorvelAdSdk",
                    {Activity(), jsonAds, facebookid, Content::APPSFLYER_DEV_KEY(), analyticsId});
  Java().CallStatic(QuensaClass, "initApi", {Content::GameId(), Content::gameSecret()});
}

void Sdk::InitializeSdk() {
  using Content = FeltricMobileContent;
  // Passing nullopt loses nothing, because the other overload takes the attribution key from the
  // build in any case.
  InitializeSdk(Content::AdJsonString(), Content::FacebookAppid(), std::nullopt, Content::AnalyticsAppid());
}

void Sdk::onPause() { Ads("onMopubPause"); }
void Sdk::onResume() { Ads("onMopubResume"); }

// --- Ads

bool Sdk::HasRewardedVideo() { return JavaResult<bool>(Ads("hasRewardedVideo")); }
// The answer is the Java call's own return value, so it is there at once and needs no event.
bool Sdk::HasRewardedVideo(Str adId) { return JavaResult<bool>(Ads("hasRewardedVideo", {adId})); }
void Sdk::LoadRewardedVideoAd() {
  LoggedAds("FeltricMobileAndroid:_LoadRewardedVideoAd", "loadRewardedVideoAd");
}
void Sdk::ShowRewardedVideoAd() {
  LoggedAds("FeltricMobileAndroid:_ShowRewardedVideoAd", "showRewardedVideoAd");
}
void Sdk::ShowRewardedVideoAd(Str adid) {
  LoggedAds("FeltricMobileAndroid:_ShowRewardedVideoAd", "showRewardedVideoAd", {adid});
}
void Sdk::LoadInterstitialAd() {
  LoggedAds("FeltricMobileAndroid:_LoadInterstitialAd", "loadInterstitialAd");
}
void Sdk::ShowInterstitialAd() { LoggedAds("_ShowInterstitialAd", "showInterstitialAd"); }
void Sdk::LoadAndShowBannerAd(AdPosition adPostion, AdSize adSize) {
  LogBanner(adPostion);
  // The position goes over as its place in the enum and the size as its own value: BottomCenter
  // with H_50 sends 5 and 50.
  Ads("loadAndShowBannerAd", {static_cast<int>(adPostion), static_cast<int>(adSize)});
}
void Sdk::LoadAndShowBannerAd(AdPosition adPostion) {
  LogBanner(adPostion);
  LoadAndShowBannerAd(adPostion, AdSize::H_50);
}
void Sdk::HideBannerAd() { Ads("hideBannerAd"); }

// --- Statistics. Java takes the source last.

void Sdk::Pay(double cash, int source, double coin) { Statistics("payEvent", "pay", {cash, coin, source}); }
// The parameters here are not in Java's order: source comes second but is sent last. Java has
// several methods named pay, told apart by their arguments, so a changed type or count could pick
// another one or none.
void Sdk::PayItem(double cash, int source, Str itemName, int amount, double price) {
  Statistics("_PayItem", "pay", {cash, itemName, amount, price, source});
}
void Sdk::buyProduct(double price) { Statistics("_buyProduct", "buyProduct", {price}); }
// Makes the same Java call as buyProduct; only the log line differs.
void Sdk::buyProductEvent(double price) { Statistics("_buyProductEvent", "buyProduct", {price}); }
void Sdk::Buy(Str itemName, int amount, double price) {
  Statistics("_Buy", "buy", {itemName, amount, price});
}
void Sdk::Use(Str itemName, int amount, double price) {
  Statistics("_Use", "use", {itemName, amount, price});
}
void Sdk::StartLevel(Str levelName) { Statistics("_StartLevel", "startLevel", {levelName}); }
void Sdk::FinishLevel(Str levelName) { Statistics("_FinishLevel", "finishLevel", {levelName}); }
void Sdk::FailLevel(Str levelName) { Statistics("_FailLevel", "failLevel", {levelName}); }
void Sdk::Bonus(double coin, int source) { Statistics("_Bonus", "bonus", {coin, source}); }
// Shares the Java name bonus with the coin version above and is told apart by its four arguments.
void Sdk::BonusItem(Str itemName, int amount, double price, int source) {
  Statistics("_BonusItem", "bonus", {itemName, amount, price, source});
}
void Sdk::CustomEvent(Str key, const Labels& lable) {
  Statistics("_CustomEvent--key", "customEvent", {key, LabelsToJson(lable)});
}

// --- Billing

void Sdk::InternalPay(Str productId) {
  // Google Play's type for one-time products; Subscription makes the same call with subs, the type
  // for subscriptions.
  Billing("InternalPay", {Activity(), productId, std::string("inapp")});
}
void Sdk::Subscription(Str productId) {
  Billing("InternalPay", {Activity(), productId, std::string("subs")});
}
void Sdk::CheckPurchases(Str skuType) { Billing("checkPurchases", {Activity(), skuType}); }
void Sdk::QueryPurchases(Str skuType) { Billing("queryPurchases", {Activity(), skuType}); }
void Sdk::QueryHistoryPurchases(Str skuType) { Billing("queryHistoryPurchases", {Activity(), skuType}); }
void Sdk::querySkuDetail(const std::vector<std::string>& skus) {
  // The list crosses as one JSON text, not as a Java array.
  Billing("querySkuDetail", {Activity(), ToJson(skus)});
}

// --- Notifications, pages and sharing

void Sdk::SetLocalNotification(int id, Str title, Str content, int delayTime) {
  Java().CallStatic(NotificationClass, "SetLocalNotification", {id, title, content, delayTime});
}
void Sdk::CancelLocalNotification(int id) {
  Java().CallStatic(NotificationClass, "CancelLocalNotification", {id});
}
void Sdk::CancelAllLocalNotification() { Java().CallStatic(NotificationClass, "CancelAllLocalNotification"); }
void Sdk::FeedBackSubmit(Str msg, Str connect, Str docInfo) {
  Java().CallStatic(QuensaClass, "feedback", {msg, connect, docInfo});
}
void Sdk::ShowWebView(Str url) { CallThroughNewObject(kWebViewClass, "openHtml", {Activity(), url}); }
void Sdk::ShowGameRecommendView() { Java().CallStatic(QuensaClass, "showGameRecommend", {Activity()}); }
void Sdk::ShareText(Str extraText) { Java().CallStatic(kShareClass, "shareText", {Activity(), extraText}); }

// --- Accounts and game services

void Sdk::LoginUseGoogle() { CallThroughNewObject(kLoginClass, "jump", {Activity(), kGoogleLogin}); }
// Both logins open the same Java entry point, and only the number differs.
void Sdk::LoginUseFacebook() { CallThroughNewObject(kLoginClass, "jump", {Activity(), kFacebookLogin}); }
void Sdk::RevokeAccess() { GameServices("revokeAccess"); }
void Sdk::GameLogin() { GameServices("loginSilently", {Activity()}); }
void Sdk::GameLogin(int type) { GameServices("loginSilently", {Activity(), type}); }
void Sdk::GameCofig(int overTime) { GameServices("loginConfig", {overTime}); }
void Sdk::LoadGame() { LoadGame(kDefaultSave); }
void Sdk::LoadGame(Str name) { GameServices("loadGame", {Activity(), name}); }
// A single argument is the data, not the name as in LoadGame. It goes into the default slot, the
// one LoadGame() reads.
void Sdk::SavedGame(Str data) { SavedGame(kDefaultSave, data); }
void Sdk::SavedGame(Str name, Str data) { GameServices("saveGame", {Activity(), name, data}); }
void Sdk::ShowLeaderBoard() { GameServices("showLeaderBoard"); }
// The time span is sent as its place in the enum: daily 0, weekly 1, all time 2.
void Sdk::ShowLeaderBoard(Str id, TimeSpan timeSpan) {
  GameServices("showLeaderBoard", {id, static_cast<int>(timeSpan)});
}
void Sdk::LoadLeaderBoard(Str id, TimeSpan timeSpan) {
  GameServices("loadLeaderBoard", {id, static_cast<int>(timeSpan)});
}
void Sdk::SubmitLeaderBoardScore(Str id, std::int64_t score) {
  GameServices("submitLeaderBoardScore", {id, score});
}

}  // namespace tolvane
