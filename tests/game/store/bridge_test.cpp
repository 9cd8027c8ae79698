/*
 * Checks both directions of the Java bridge: the calls the game sends out, compared as recorded
 * text, and the messages coming back, which the receiver turns into events. StartSdk spawns the
 * component that starts the SDK, and Receive sends a message as Java would. The last test uses the
 * editor's substitute instead and checks the order of its events.
 */
#include "engine/host/build_settings.h"
#include "engine/host/desktop/desktop_host.h"
#include "game/store/bridge/feltric_mobile.h"
#include "game/store/bridge/feltric_mobile_editor.h"
#include "game/store/bridge/feltric_mobile_manger.h"
#include "tests/support/engine_test.h"

namespace tolvane {
namespace {

class BridgeTest : public EngineTest {
 protected:
  // The settings are used during this start, so a test that needs its own must write them first.
  void StartSdk() {
    Spawn("<Node><FeltricSDK/></Node>");
    Step();
  }
  void Receive(const std::string& method, const std::string& text = {}) {
    // Two frames are stepped after sending, so that the listeners have run before the test looks
    // at what they heard.
    DesktopJava::Send("FeltricMobile", method, text);
    Step(2);
  }
  static FeltricMobileManger& Receiver() { return *FeltricMobileManger::Instance(); }
  static CallRecord& Calls() { return DesktopHost::Get().java.calls; }
};

TEST_F(BridgeTest, StartsTheSdkInOrderAndLogsNoSecret) {
  // The video ids are split at the comma and trimmed, giving v1 and v2. The interstitial id is
  // left out on purpose: its list must still be sent, as an empty one.
  WriteContent("AdManagerSettings.settings", R"(<AdManagerSettings RepeatTime="7" AndroidBannerID="b"
      AndroidVideoID="v1, v2" AndroidFacebookID="fb" AndroidAnalyticsAppid="an" AndroidGameId="game"
      AndroidGameSecret="hush"/>)");
  StartSdk();
  const std::deque<std::string> expected = {
      "com.quensa.advert.QuensaAdManager.setRepeatTime(7)",
      R"(com.quensa.core.QuensaSdk.initKorvelAdSdk(<android.app.Activity>, )"
      R"({"bannerIds":["b"],"interstIds":[],"videoIds":["v1","v2"]}, fb, )" +
          std::string(kBuildSettings.attributionKey) + ", an)",
      "com.quensa.core.QuensaSdk.initApi(game, hush)"};
  EXPECT_EQ(Calls().All(), expected);
  // Both values have to reach the Java calls above, but neither may appear in the log.
  EXPECT_FALSE(WasLogged("hush"));
  EXPECT_FALSE(WasLogged(kBuildSettings.attributionKey));

  Engine::Get().SetFocus(false);
  Engine::Get().SetFocus(true);
  EXPECT_EQ(Calls().Count("onMopubPause()"), 1);
  EXPECT_EQ(Calls().Count("onMopubResume()"), 1);
}

TEST_F(BridgeTest, WithoutSettingsTheSdkStaysOffButTheReceiverIsThere) {
  // The element is never closed, so parsing fails. That must leave an error and make no Java call
  // at all, while the receiver still comes into being.
  WriteContent("AdManagerSettings.settings", "<AdManagerSettings");
  StartSdk();
  EXPECT_TRUE(TakeError("AdManagerSettings"));
  EXPECT_TRUE(Calls().All().empty());
  EXPECT_TRUE(FeltricMobileManger::Instance());
}

TEST_F(BridgeTest, PassesArgumentsInJavasOrder) {
  // Java takes the second argument last: 1.5, 7, 2.5 goes out as 1.5, 2.5, 7. PayItem moves the
  // same argument to the end.
  FeltricMobile::Pay(1.5, 7, 2.5);
  FeltricMobile::PayItem(1.5, 7, "gun", 3, 2.5);
  FeltricMobile::CustomEvent("key", {{"a", "\"1\""}});
  FeltricMobile::LoadAndShowBannerAd(FeltricMobile::AdPosition::BottomCenter);
  FeltricMobile::Subscription("sub");
  FeltricMobile::SavedGame("data");
  FeltricMobile::LoadGame();
  for (const char* call :
       {"pay(1.5, 2.5, 7)", "pay(1.5, gun, 3, 2.5, 7)", R"(customEvent(key, {"a":"\"1\""}))",
        "loadAndShowBannerAd(5, 50)", "PayUtil.InternalPay(<android.app.Activity>, sub, subs)",
        "saveGame(<android.app.Activity>, gamesave, data)", "GoogleGameManager.new("}) {
    // Count matches a part of the recorded call, so the class names can be left out and an opening
    // bracket is enough for the constructor.
    EXPECT_EQ(Calls().Count(call), 1) << call;
  }
}

TEST_F(BridgeTest, TurnsEachPlatformsMessagesIntoTheSameEvents) {
  StartSdk();
  std::vector<std::string> heard;
  // Takes the first argument and ignores the others, so one handler fits events with different
  // argument lists.
  const auto hear = [&](const std::string& text, auto&&...) { heard.push_back(text); };
  Receiver().MOnRewardedVideoLoadedEvent.Add(hear);
  Receiver().MOnRewardedVideoReceivedRewardEvent.Add(hear);
  Receiver().MOnInterstitialFailedEvent.Add(hear);
  Receiver().MPlayerLeaderboardScoreEvent.Add(hear);
  Receiver().MhasRewardedVideoEvent.Add([&](const auto& json) { heard.push_back(json ? "object" : "none"); });

  // Three different method names lead to the same reward event. Where Java sends no text, a name
  // is passed on in its place; a text that was sent arrives unchanged. For hasRewardedVideo an
  // array is valid JSON but not an object, so listeners get none.
  const char* const cases[][3] = {
      {"onRewardedVideoLoadSuccess", "", "onRewardedVideoLoadSuccess"},
      {"onRewardedVideoCompleted", "", "Android_onRewardedVideoCompleted"},
      {"rewardedVideoAdShouldReward", "ios", "ios"},
      {"EmitRewardedVideoReceivedRewardEvent", "direct", "direct"},
      {"onInterstitialFailed", "no fill", "no fill"},
      {"downLoadHighScore", "12", "12"},
      {"hasRewardedVideo", R"({"ready":true})", "object"},
      {"hasRewardedVideo", "[]", "none"},
  };
  for (const auto& [method, text, expected] : cases) {
    Receive(method, text);
    // The exchange empties the list for the next case, and comparing whole lists also catches an
    // event raised twice.
    EXPECT_EQ(std::exchange(heard, {}), std::vector<std::string>{expected}) << method;
  }
}

TEST_F(BridgeTest, RestoresOnlyAWholeListOfOrders) {
  StartSdk();
  std::vector<std::vector<OrderiOS>> restored;
  Receiver().RestoreResultEvent.Add([&](const auto& orders) { restored.push_back(orders); });
  // Each text breaks one rule: no JSON, not a list, an entry that is no object, a missing
  // productId, and an orderId that is a number instead of a string.
  for (const char* text : {"", "{}", "[1]", R"([{"orderId":"1","purchaseTime":"2"}])",
                           R"([{"orderId":1,"purchaseTime":"2","productId":"3"}])"}) {
    Receive("restoreResult", text);
    EXPECT_TRUE(TakeError("restoreResult")) << text;
  }
  Receive("restoreResult", R"([{"orderId":"1","purchaseTime":"2","productId":"3"}])");
  // A size of one also proves that none of the refused lists raised the event.
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_EQ(restored[0].at(0).productId, "3");
}

TEST_F(BridgeTest, TheEditorPlaysAVideoOutInLaterFrames) {
  // StartSdk is not used here and Receiver() dereferences the instance, so this call has to come
  // before the listeners are added.
  FeltricMobileEditor::InitManager();
  std::string heard;
  Receiver().MOnRewardedVideoShownEvent.Add([&](auto&&...) { heard += "shown "; });
  Receiver().MOnRewardedVideoReceivedRewardEvent.Add([&](auto&&...) { heard += "reward "; });
  Receiver().MOnRewardedVideoClosedEvent.Add([&](auto&&...) { heard += "closed"; });
  FeltricMobileEditor::ShowRewardedVideoAd();
  EXPECT_EQ(heard, "");
  Step(5);
  // The reward comes before the close, so a listener to the close can already know whether the
  // video was rewarded.
  EXPECT_EQ(heard, "shown reward closed");
}

}  // namespace
}  // namespace tolvane
