#include "engine/core/time.h"
#include "engine/host/desktop/desktop_host.h"
#include "game/core/archive/archive.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/store/ads/ad_manager.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/bridge/feltric_mobile.h"
#include "game/store/desktop/desktop_services.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

// The ad units on the bridge, with the desktop playing the SDK.
class AdsTest : public TablesTest {
 protected:
  // Members are constructed before this body runs, so the desktop services are already in place
  // when the SDK is started.
  AdsTest() {
    DynamicConfig::instance()->isDebugAD = false;
    GlobalConfig::INTERSTITIAL_FIRST_LEVEL = 3;
    GlobalConfig::INTERSTITIAL_INTERVAL = 2;
    GlobalConfig::INTERSTITIAL_FIRST_LEVEL_2 = 5;
    GlobalConfig::INTERSTITIAL_TIME = 10;
    FeltricMobile::InitializeSdk();
    AdSDK::Init();
    Wait(3);
  }

  // Returns how many interstitials the home screen showed afterwards.
  int PlayAndGoHome(int battles, int seconds) {
    for (int battle = 0; battle < battles; ++battle) ADManager::instance().Check();
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      Step();
      ADManager::instance().Tick();
    }
    // Clearing the records just before TryShow makes the counts below cover this visit alone.
    host.java.calls.Clear();
    host.analytics.calls.Clear();
    ADManager::instance().TryShow();
    Wait(2);
    const int shows = host.java.calls.Count("showInterstitialAd");
    EXPECT_EQ(host.analytics.calls.Count("Level_Interstitial_AD_Show"), shows);
    return shows;
  }

  DesktopHost& host = DesktopHost::Get();
  DesktopServices services;
};

TEST_F(AdsTest, AVideoPausesTheGameAndCompletesOnlyWithItsReward) {
  using enum DesktopAdSdk::Outcome;
  for (const auto outcome : {Completed, ClosedEarly, Completed, FailedToPlay}) {
    services.ads.videoOutcome = outcome;
    std::vector<bool> closes;
    AdSDK::videoAd().Show([&](bool completed) { closes.push_back(completed); }, nullptr);
    // Time stops as soon as Show is called, before any outcome is known, and runs again after
    // every outcome. The close callback comes exactly once, with true only for a completed video.
    EXPECT_EQ(Time::Scale(), 0);
    Wait(2);
    EXPECT_EQ(closes, std::vector{outcome == Completed});
    EXPECT_EQ(Time::Scale(), 1);
  }

  // Without an ad to play, the failure callback runs in place of the close callback, and the game
  // must not stay paused.
  services.ads.SetHasAds(false);
  bool hasFailed = false;
  AdSDK::videoAd().Show([](bool) { ADD_FAILURE(); }, [&] { hasFailed = true; });
  Wait(2);
  EXPECT_TRUE(hasFailed);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, InterstitialsComeByCountOrByTimeAndNeverTwoAtOnce) {
  // The rows share one running state, so their order matters. In the sixth, the second battle
  // since the last show by count meets the interval of 2, and 11 s exceed the limit of 10, yet one
  // ad appears. The count stays due and is used up by the next visit, which has no battle.
  const struct {
    int level, battles, seconds, shows;
    const char* why;
  } visits[] = {
      {2, 5, 0, 0, "too early to count"},
      {3, 1, 0, 0, "one battle of two"},
      {3, 1, 11, 1, "by count; too early for the time"},
      {5, 0, 0, 0, "the time is due, but there was no battle"},
      {5, 1, 0, 1, "by time"},
      {5, 1, 11, 1, "both are due"},
      {5, 0, 0, 1, "the count has stayed due"},
      {5, 1, 0, 0, "both are settled"},
  };
  for (const auto& visit : visits) {
    Archive::Instance().level = visit.level;
    EXPECT_EQ(PlayAndGoHome(visit.battles, visit.seconds), visit.shows) << visit.why;
  }
}

TEST_F(AdsTest, ReportsCarryTheLevelUnlessTheyAreNumbers) {
  // At level 7 an empty text becomes the level alone and 12_1 becomes 7_12_1, while a number or a
  // missing value is passed on without it.
  Archive::Instance().level = 7;
  AnalyseSDK::Event("a", "");
  AnalyseSDK::Event("b", "12_1");
  AnalyseSDK::Event("c", 0);
  AnalyseSDK::Event("d");
  const std::deque<std::string> expected = {"Event(a, 7)", "Event(b, 7_12_1)", "Event(c, 0)", "Event(d)"};
  EXPECT_EQ(host.analytics.calls.All(), expected);
}

}  // namespace
}  // namespace tolvane
