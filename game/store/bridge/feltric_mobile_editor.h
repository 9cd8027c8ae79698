/*
 * Offers the same static calls as the Android bridge, so that code written for one compiles
 * against the other. Calls about ads lead to simulated notices or a log line, and most of the rest
 * share one function object that does nothing. A call added to the Android bridge needs an entry
 * here too before shared code can use it.
 */
#pragma once

#include "game/store/bridge/feltric_mobile_base.h"

namespace tolvane {

// The bridge for tools that have no Java side, real or simulated. Ads are always there and play out, a
// notice a frame; all other calls are accepted and dropped.
class FeltricMobileEditor : public FeltricMobileBase {
 public:
  // True even before a load, so a caller that checks first can go straight on to showing.
  static bool HasRewardedVideo(Str = {}) { return true; }
  static void LoadRewardedVideoAd();
  static void ShowRewardedVideoAd(Str = {});
  static void LoadInterstitialAd();
  static void ShowInterstitialAd();
  static void LoadAndShowBannerAd(AdPosition adPostion, AdSize = AdSize::H_50) { LogBanner(adPostion); }
  static void querySkuDetail(const std::vector<std::string>& skus);

  // Takes any number of arguments of any type, so one name covers all overloads, such as GameLogin
  // with and without a type. Arguments are still evaluated. A bare braced list does not compile
  // here, because its type cannot be deduced; pass a named map or vector instead.
  static constexpr auto kDropped = [](const auto&...) {};
  static constexpr auto InitializeSdk = kDropped, onPause = kDropped, onResume = kDropped,
                        HideBannerAd = kDropped;
  static constexpr auto Pay = kDropped, PayItem = kDropped, buyProduct = kDropped, buyProductEvent = kDropped,
                        Buy = kDropped, Use = kDropped, StartLevel = kDropped, FinishLevel = kDropped,
                        FailLevel = kDropped, Bonus = kDropped, BonusItem = kDropped, CustomEvent = kDropped;
  static constexpr auto InternalPay = kDropped, Subscription = kDropped, CheckPurchases = kDropped,
                        QueryPurchases = kDropped, QueryHistoryPurchases = kDropped, Restore = kDropped;
  static constexpr auto SetLocalNotification = kDropped, CancelLocalNotification = kDropped,
                        CancelAllLocalNotification = kDropped, FeedBackSubmit = kDropped,
                        ShowWebView = kDropped, ShowGameRecommendView = kDropped, ShareText = kDropped;
  static constexpr auto LoginUseGoogle = kDropped, LoginUseFacebook = kDropped, RevokeAccess = kDropped,
                        GameLogin = kDropped, GameCofig = kDropped, LoadGame = kDropped, SavedGame = kDropped,
                        ShowLeaderBoard = kDropped, LoadLeaderBoard = kDropped,
                        SubmitLeaderBoardScore = kDropped;
};

}  // namespace tolvane
