/*
 * Boots the whole game to its home screen and checks what rewards do to the saved balances: a
 * subscription purchase, an unknown product, diamond videos and flying coins. The tests call the
 * store and interface objects directly and compare the archive before and after. Desktop services
 * take the place of the real store.
 */
#include "engine/core/device_clock.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/daily/rewards/fly_reward.h"
#include "game/daily/rewards/get_panel.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/assets_ui.h"
#include "game/store/desktop/desktop_services.h"
#include "game/store/purchases/payment_system.h"
#include "game/store/purchases/product_id.h"
#include "game/store/purchases/subscription.h"
#include "tests/support/engine_test.h"

namespace tolvane {
namespace {

// The whole game, at its home screen, for what no touch can bring about on demand.
class RewardsTest : public EngineTest {
 protected:
  RewardsTest() {
    World::Get().LoadBootScene("Boot");
    Wait(10);
  }

  DesktopServices services;
  Archive& archive = Archive::Instance();
};

TEST_F(RewardsTest, TheDaysGiftIsNotPaidAgainIfItWasPaidBehindThePurchasePopup) {
  const int before = archive.diamond;
  PaymentSystem::instance().Purchaser->BuyProductID(ProductID::Subscription);
  Wait(2);
  ASSERT_TRUE(archive.canGetSubRewards);
  // Pays the day's gift while the purchase popup is still open. Closing the popup must then notice
  // that it was paid, so the total is the first bonus plus one day's gift, not two.
  Subscription::instance().TodayRewards();
  RewardPopup().ClosePanel();
  EXPECT_EQ(archive.diamond - before,
            GlobalConfig::SUBSCRIPTION_FIRST_DIAMOND + GlobalConfig::SUBSCRIPTION_DAY_DIAMOND);
}

TEST_F(RewardsTest, AnUnknownProductGrantsNothing) {
  const int before = archive.diamond;
  StoreProduct product;
  product.id = "com.example.other";
  PaymentSystem::instance().Purchaser->ProcessPurchase(product);
  EXPECT_EQ(archive.diamond, before);
  EXPECT_TRUE(WasLogged("Unrecognized product: 'com.example.other'"));
}

TEST_F(RewardsTest, ADiamondVideoCountsAgainstTheDayOnlyOutsideTheCoolDown) {
  AssetsUI& bar = UISystem::assetsui();
  archive.dailyDiamondRewardsNum = 3;
  const int counted = GlobalConfig::CN_WATCH_VIDEO_DIAMOND, coolDown = GlobalConfig::CN_WATCH_VIDEO_CD * 60;
  // Only counted videos start the cool-down: the one watched a second too early pays 50, and a
  // single second later the next one counts. Setting the clock back by a minute or by two days
  // neither ends the cool-down nor refills the day's videos. In the last row the cool-down is over
  // but no video is left, so it pays 50 too.
  constexpr int kTwoDays = 2 * 24 * 3600;
  // Time passes, or the clock is set back, which changes nothing while the game runs.
  const struct {
    int secondsLater, clockMove, diamonds, left;
  } videos[] = {{0, 0, counted, 2},
                {coolDown - 1, 0, 50, 2},
                {1, 0, counted, 1},
                {0, -60, 50, 1},
                {0, -kTwoDays, 50, 1},
                {coolDown, 0, counted, 0},
                {coolDown, 0, 50, 0}};
  for (const auto& video : videos) {
    DeviceClock::Pass(video.secondsLater);
    DeviceClock::Shift(video.clockMove);
    // The value has to be read before it is paid, because paying changes both the videos left and
    // the cool-down.
    const int diamonds = bar.ViewAdForDiamondValue();
    bar.GetAdDiamonds(diamonds);
    EXPECT_EQ(diamonds, video.diamonds);
    EXPECT_EQ(archive.dailyDiamondRewardsNum, video.left);
  }
}

TEST_F(RewardsTest, FlyingCoinsBlockTouchesAndCountUpButCreditNothing) {
  const AssetsUI& bar = UISystem::assetsui();
  archive.ModGoldCoin(100, true);
  // The number of children is kept to show at the end that the flown coins were removed again.
  const int nodes = bar.GiftCoin->Parent()->ChildCount();
  int arrivals = 0;
  FlyReward fly;
  fly.OnFlyComplete = [&] { ++arrivals; };
  fly.Init(EnumFlyRewardType::Coin, bar.GiftCoin, 7);
  fly.StartToFly(1);
  // After two seconds the coins are still in flight and the mask is up; by the third they have
  // landed, and completion is reported once, not once per coin.
  Wait(2);
  EXPECT_TRUE(bar.animMask->IsActiveSelf());
  EXPECT_EQ(arrivals, 0);
  Wait(1);
  EXPECT_FALSE(bar.animMask->IsActiveSelf());
  EXPECT_EQ(arrivals, 1);
  // The label counts up to 100 + 7 = 107 while the archive stays at 100, so whoever starts a
  // flight must credit the coins separately.
  EXPECT_EQ(bar.GoldCoinObj->Need<Text>("curNum")->text, "107");
  EXPECT_EQ(archive.goldCoin, 100);
  EXPECT_EQ(bar.GiftCoin->Parent()->ChildCount(), nodes);
}

}  // namespace
}  // namespace tolvane
