/*
 * Checks two offers on the hub screen, the flying gift bag and the new weapon panel, in a booted
 * game. Both tests start through BootWithVideo, which sets the saved level and waits until a video
 * ad is loaded.
 */
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/daily/offers/gift_bag.h"
#include "game/daily/offers/new_weapon_panel.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {
namespace {

class OffersTest : public BattleTest {
 protected:
  void BootWithVideo(int level) {
    Boot([level](Archive& save) { save.level = level; });
    ASSERT_TRUE(Until([] { return AdSDK::videoAd().IsLoaded(); }, 30));
  }
  static MessagrUI& hub() { return UISystem::messageui(); }
};

TEST_F(OffersTest, AnOpenGrenadeGiftIsNotTurnedIntoCoinsByTheNextFlight) {
  BootWithVideo(9);
  GlobalConfig::GIFT_INTERVAL_TIME = 1;
  const NodeRef bag = hub().Find("OptionPanel/GiftBag/GiftBagBtn");
  hub().giftBag().Show();
  ASSERT_TRUE(bag->IsActiveSelf());
  ASSERT_TRUE(Until([&] { return !bag->IsActiveSelf(); }, 60));

  hub().giftBag().OpenBag(EnumFlyGiftBagType::SecondlyBag);
  // With the interval cut to 1, another flight can come due while the panel is open. The reward
  // must stay 3 grenades and no coins.
  Wait(2);
  // A reference, so the check below sees events published after this point.
  const int& ammoGifts = Count(EventID::ON_TASK_OPEN_ORDNANCE_PACKAGE);
  hub().Find("OptionPanel/GiftBag/GiftBagPanel/Panel/details/Unlock")->Need<Button>()->onClick.Raise();
  AdSDK::videoAd().onClose(true);
  EXPECT_EQ(ammoGifts, 1);
  EXPECT_EQ(archive().grenade, 3);
  EXPECT_EQ(archive().goldCoin, 0);
}

TEST_F(OffersTest, NewGunsAreOfferedFromLevelElevenAndNotBesideAnotherOffer) {
  BootWithVideo(1);
  const struct {
    int level;
    bool isShow, isOffered;
  } cases[] = {{9, false, false}, {11, false, true}, {11, true, false}, {12, false, false}};
  // The cases share one hub, so isShow is set anew for each. Level 12 is refused with nothing else
  // on show, so being past eleven is not enough.
  for (const auto& test : cases) {
    archive().level = test.level;
    hub().isShow = test.isShow;
    EXPECT_EQ(hub().newWeaponPanel().OnCheckNewWeapon(), test.isOffered) << "level " << test.level;
  }
}

}  // namespace
}  // namespace tolvane
