#pragma once

#include <cstdint>

#include "game/store/bridge/feltric_mobile_base.h"

namespace tolvane {

// The calls into the Android SDK. Its answers come in later frames, as events of FeltricMobileManger,
// which the first call creates. A Java exception reaches the caller.
class FeltricMobileAndroid : public FeltricMobileBase {
 public:
  // The attribution key is the build's, whatever `app_flyers_id` says.
  static void InitializeSdk(Str jsonAds, Str facebookid, const std::optional<std::string>& app_flyers_id,
                            Str analyticsId);
  // With the values of AdManagerSettings.
  static void InitializeSdk();
  static void onPause();
  static void onResume();

  // Ads
  static bool HasRewardedVideo();
  static bool HasRewardedVideo(Str adId);
  static void LoadRewardedVideoAd();
  static void ShowRewardedVideoAd();
  static void ShowRewardedVideoAd(Str adid);
  static void LoadInterstitialAd();
  static void ShowInterstitialAd();
  static void LoadAndShowBannerAd(AdPosition adPostion, AdSize adSize);
  static void LoadAndShowBannerAd(AdPosition adPostion);
  static void HideBannerAd();

  // Statistics
  static void Pay(double cash, int source, double coin);
  static void PayItem(double cash, int source, Str itemName, int amount, double price);
  static void buyProduct(double price);
  static void buyProductEvent(double price);
  static void Buy(Str itemName, int amount, double price);
  static void Use(Str itemName, int amount, double price);
  static void StartLevel(Str levelName);
  static void FinishLevel(Str levelName);
  static void FailLevel(Str levelName);
  static void Bonus(double coin, int source);
  static void BonusItem(Str itemName, int amount, double price, int source);
  static void CustomEvent(Str key, const Labels& lable);

  // Billing
  static void InternalPay(Str productId);
  static void Subscription(Str productId);
  static void CheckPurchases(Str skuType);
  static void QueryPurchases(Str skuType);
  static void QueryHistoryPurchases(Str skuType);
  static void querySkuDetail(const std::vector<std::string>& skus);
  static void Restore() {}  // only Apple's store restores

  // Notifications, pages and sharing
  static void SetLocalNotification(int id, Str title, Str content, int delayTime);
  static void CancelLocalNotification(int id);
  static void CancelAllLocalNotification();
  static void FeedBackSubmit(Str msg, Str connect, Str docInfo);
  static void ShowWebView(Str url);
  static void ShowGameRecommendView();
  static void ShareText(Str extraText);

  // Accounts and game services
  static void LoginUseGoogle();
  static void LoginUseFacebook();
  static void RevokeAccess();
  static void GameLogin();
  static void GameLogin(int type);
  static void GameCofig(int overTime);
  static void LoadGame();
  static void LoadGame(Str name);
  static void SavedGame(Str data);
  static void SavedGame(Str name, Str data);
  static void ShowLeaderBoard();
  static void ShowLeaderBoard(Str id, TimeSpan timeSpan);
  static void LoadLeaderBoard(Str id, TimeSpan timeSpan);
  static void SubmitLeaderBoardScore(Str id, std::int64_t score);
};

// The bridge of the platform that we ship on.
class FeltricMobile : public FeltricMobileAndroid {};

}  // namespace tolvane
