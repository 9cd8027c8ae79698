/*
 * Plays rewarded videos on the desktop ad SDK through the Java bridge and compares the complete,
 * ordered list of notices for each outcome. A small component stands where the game's receiver
 * would be and writes down the method names.
 */
#include "game/store/desktop/desktop_ad_sdk.h"

#include "engine/core/time.h"
#include "engine/host/java_bridge.h"
#include "engine/scene/define_component.h"
#include "game/base.h"
#include "tests/support/engine_test.h"

namespace tolvane {
namespace {

class NoticeBook final : public Component, public JavaMessageReceiver {
  COMPONENT(NoticeBook)

 public:
  bool OnJavaMessage(std::string_view method, const std::string&) override {
    notices.append(method).append(" ");
    return true;
  }
  std::string notices;
};
DEFINE_COMPONENT(NoticeBook, Component);

using DesktopAdSdkTest = EngineTest;

TEST_F(DesktopAdSdkTest, EveryVideoClosesOnceInAPausedGameAndOnlyAWholeOneRewards) {
  DesktopAdSdk sdk;
  // Notices are delivered to a node by name, so this one must bear the name they are sent to.
  const auto book = Node::Create("FeltricMobile")->Add<NoticeBook>();
  const auto call = [](const char* method) {
    return JavaBridge::Get().CallStatic("com.quensa.advert.QuensaAdManager", method);
  };
  JavaBridge::Get().CallStatic("com.quensa.core.QuensaSdk", "initKorvelAdSdk");
  // Game time stays stopped throughout, so loading and playing must not depend on it. The five
  // seconds let the first video load before the loop asks for it.
  Time::SetScale(0);
  Wait(5);

  const std::string closeAndReload =
      "onRewardedVideoClosed onRewardedVideoLoadSuccess EmitRewardedVideoLoadedCacheEvent ";
  const std::pair<DesktopAdSdk::Outcome, std::string> cases[] = {
      {DesktopAdSdk::Outcome::Completed, "onRewardedVideoStarted onRewardedVideoCompleted "},
      {DesktopAdSdk::Outcome::ClosedEarly, "onRewardedVideoStarted "},
      {DesktopAdSdk::Outcome::FailedToPlay, "EmitRewardedVideoFailedToPlayEvent "}};
  // Every case ends with a close and a reload, which is why the next one finds a video ready
  // again.
  for (const auto& [outcome, beforeClose] : cases) {
    book->notices.clear();
    sdk.videoOutcome = outcome;
    EXPECT_TRUE(JavaResult<bool>(call("hasRewardedVideo")));
    call("showRewardedVideoAd");
    EXPECT_EQ(book->notices, "");
    Wait(5);
    EXPECT_EQ(book->notices, beforeClose + closeAndReload);
  }

  book->notices.clear();
  sdk.SetHasAds(false);
  EXPECT_FALSE(JavaResult<bool>(call("hasRewardedVideo")));
  call("showRewardedVideoAd");
  Wait(5);
  // With no ads left, the failure is still followed by a close, but no load notice comes after it.
  EXPECT_EQ(book->notices, "EmitRewardedVideoFailedToPlayEvent onRewardedVideoClosed ");
}

}  // namespace
}  // namespace tolvane
