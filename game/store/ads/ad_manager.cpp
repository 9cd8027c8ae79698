/*
 * Decides when an interstitial may play. Check counts battles and marks that one has started, Tick
 * adds up game time, and TryShow holds both against the limits in GlobalConfig. Settle zeroes one
 * tally and runs only from the ad's close callback, so an ad that is due but not loaded leaves
 * both standing for the next look.
 */
#include "game/store/ads/ad_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/text/format_text.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"

namespace tolvane {

void ADManager::Check() {
  const int level = Archive::Instance().level;
  if (level >= GlobalConfig::INTERSTITIAL_FIRST_LEVEL)
    Log::Message(FormatText("当前第{0}次进入关卡", ++cd_count_));
  if (level >= GlobalConfig::INTERSTITIAL_FIRST_LEVEL_2) is_ready_ = true;
}

void ADManager::TryShow() {
  if (!std::exchange(is_timer_, true)) Log::Message("计时插屏广告模式启动");
  // The flag is taken first, even when the time is short or no ad is loaded. An ad due by time
  // then needs another battle before the next call can show it.
  const bool isDueByTime = std::exchange(is_ready_, false) && cd_time_ >= GlobalConfig::INTERSTITIAL_TIME;
  const bool isDueByCount = cd_count_ >= GlobalConfig::INTERSTITIAL_INTERVAL;
  if (!(isDueByTime || isDueByCount) || !AdSDK::interstitialAd().IsLoaded()) return;

  // With both due the ad settles the time, and the count stays due.
  Log::Message(isDueByTime ? FormatText("游戏累计时间{0}秒,开始播放插屏广告", cd_time_)
                           : FormatText("进入关卡{0}次,开始播放插屏广告", cd_count_));
  AnalyseSDK::Event(AnalyzeID::LEVEL_INTERSTITIAL_AD_SHOW, "");
  AdSDK::interstitialAd().Show(
      [this, isDueByTime](bool completed) {
        if (completed) Settle(isDueByTime);
      },
      nullptr);
}

void ADManager::Settle(bool byTime) {
  Log::Message(byTime ? "插屏计时清零" : "插屏计数清零");
  if (byTime) {
    cd_time_ = 0;
  } else {
    cd_count_ = 0;
  }
}

void ADManager::Tick() {
  if (is_timer_) cd_time_ += Time::Delta();
}

}  // namespace tolvane
