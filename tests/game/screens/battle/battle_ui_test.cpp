/*
 * Drives the battle screen through its buttons and events and reads back what its widgets show:
 * ammunition, health bar, coins, hints and the Gatling's cool-down. The tests use HudTest to start
 * a battle at a chosen level and to reach widgets by path. Several of them quit and start again,
 * because delayed effects and saved times must not leak from one battle into the next. Waits stand
 * between an action and its check wherever the screen glides or updates with a delay.
 */
#include "engine/core/device_clock.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/widgets/screen_helpers.h"
#include "tests/game/screens/battle/hud_test.h"

namespace tolvane {
namespace {

using BattleUITest = HudTest;

TEST_F(BattleUITest, AmmoFollowsTheWeaponInHand) {
  Fight(7, [](Archive& save) { save.grenade = 1; });
  Press("Reload/ReloadBtn/Button");
  EXPECT_EQ(Ammo(), "10/10") << "a full clip is not reloaded";

  AimAtHead(*Place(kBrute, 12));
  Shoot();
  EXPECT_EQ(Ammo(), "9/10");
  Press("Reload/ReloadBtn/Button");
  EXPECT_EQ(Ammo(), "Reloading");
  // Switches guns in the middle of the reload, so the pistol must later come back with 9 and not
  // 10.
  Press("EquipedGuns/SGBtn");
  EXPECT_EQ(Ammo(), "6/6");
  EXPECT_TRUE(Shown("EquipedGuns/SGBtn/isOn"));
  EXPECT_FALSE(Shown("EquipedGuns/HGBtn/isOn"));

  // The broken-off reload does not block the next, even one asked for while the gun is still coming up.
  Press("EquipedGuns/HGBtn");
  EXPECT_EQ(Ammo(), "9/10");
  bus().Publish(EventID::RELOAD_BULLET);
  EXPECT_TRUE(Until([] { return Ammo() == "10/10"; }));

  Press("EquipedGuns/SecBtn");
  EXPECT_EQ(Ammo(), "Unlimited");
  EXPECT_TRUE(Shown("EquipedGuns/SecBtn/isOn"));
  EXPECT_FALSE(Shown("EquipedGuns/HGBtn/isOn"));
  Wait(1);
  // Throws the one grenade. With none left the pistol returns, and its count replaces the word for
  // the grenades.
  role().OnTouchDown();
  Wait(1);
  role().OnTouchUp();
  EXPECT_TRUE(Until([] { return Ammo() == "10/10"; }));
}

TEST_F(BattleUITest, TheTrailFollowsDamageAndLeadsHealing) {
  Fight(7);
  const Handle<Image> fill = Hud("HealthPoint/curHp")->Need<Image>();
  const Handle<Slider> trail = Hud("HealthPoint/lossHp")->Need<Slider>();
  const Handle<UiGroup> warning = Hud("HPWarning")->Need<UiGroup>();

  role().ModHp(-90);
  // Out of 100 health, a loss of 90 drops the fill to 0.1 at once, while the trail starts from 1
  // and glides down after it.
  EXPECT_FLOAT_EQ(fill->fill, 0.1f);
  EXPECT_FLOAT_EQ(trail->Value(), 1);
  Wait(1);
  EXPECT_FLOAT_EQ(trail->Value(), 0.1f);
  EXPECT_GT(warning->alpha, 0);

  role().ModHp(70);
  // A heal swaps the roles: the trail jumps ahead to 0.8 and the fill glides up from 0.1.
  EXPECT_FLOAT_EQ(fill->fill, 0.1f);
  EXPECT_FLOAT_EQ(trail->Value(), 0.8f);
  Step(3);
  // Hits three frames into that glide. 80 - 30 leaves 50, so both the fill and the progress mark
  // must settle in the middle, where the mark's x is 0.
  role().ModHp(-30);
  Wait(1);
  EXPECT_FLOAT_EQ(fill->fill, 0.5f) << "the heal's glide must not outlive the hit";
  EXPECT_NEAR(Hud("HealthPoint/progress")->LocalPosition().x, 0, 0.01f);
  EXPECT_EQ(warning->alpha, 0);
}

TEST_F(BattleUITest, PickupsBeyondTheCapBecomeCoinsOfThisBattleOnly) {
  Fight(7, [](Archive& save) { save.grenade = save.SecondaryMaxNum() - 1; });
  const int cap = archive().SecondaryMaxNum();
  // With room for one more, a pickup of three leaves two to refund. The price is made whole per
  // grenade before doubling: 7.4 coins each would give 2 * 7 = 14.
  const int refund = 2 * ToInt(archive().HangGold() * GlobalConfig::BOOM_OVERFOLOW_VALUE);
  bus().Publish(EventID::ON_GRENADE_CHANGE, 3);
  EXPECT_EQ(TextAt("EquipedGuns/SecBtn/num"), FormatText("{0}/{0}", cap));
  EXPECT_EQ(level().otherCoinNum, refund);
  EXPECT_EQ(TextAt("CurCoinTxt/coinTxt"), ToText(refund));

  // Neither these coins nor the refund may reach the purse or the next battle's counter when the
  // player quits.
  level().curCoinNum = 50;
  Press("ReturnBtn");
  Press("ExitPanel/Panel/details/Quit");
  Wait(1);
  StartBattle();
  EXPECT_EQ(TextAt("CurCoinTxt/coinTxt"), "0");
  EXPECT_EQ(archive().goldCoin, 0);
}

TEST_F(BattleUITest, ADeathCountsOnlyInItsOwnBattle) {
  Boot([](Archive& save) { save.isGetAngelResurrection = true; });
  UISystem::battleui().OnRoleDead();  // before the HUD has any widgets
  Wait(1);

  for (const bool startsAgainAtOnce : {false, true}) {
    StartBattle();
    role().ModHp(-role().hp());
    Quit();
    // In the second pass a new battle is already on its way when the death's delayed part would
    // act. It must not use up the revival there.
    if (startsAgainAtOnce) UISystem::mainui().StartPlay();
    Wait(1);
    EXPECT_FALSE(WasLogged("level_autoLife"));
    EXPECT_TRUE(Game::instance().angelRevive);
  }
}

TEST_F(BattleUITest, WaveHintsWaitForTheirGuides) {
  Fight(7);
  DynamicConfig::instance()->isShowGuide = true;
  archive().GetGuideData(EnumNoviceGuideID::ShotGunGuide)->isPass = false;
  const auto shownHint = [&] {
    // Gives a fade time to finish; a text that has faded out counts as no hint.
    Wait(1);
    return Hud("DurationTxt")->Need<UiGroup>()->alpha > 0 ? TextAt("DurationTxt/Txt") : "";
  };
  // An empty key means that no hint may show. Where such a case follows a visible hint, as 1/4
  // follows 1/3, the old one must also have been taken down.
  const struct {
    int level, wave;
    std::string key;
  } cases[] = {{1, 3, "NEW_GUIDE_HEADSHOOT"}, {1, 4, ""}, {3, 2, ""},
               {4, 9, "NEW_GUIDE_GATLIN"},    {5, 2, ""}, {7, 1, ""},
               {5, 4, "GRENADE_GUIDE"}};
  for (const auto& wave : cases) {
    UISystem::battleui().SetDurationTxt(wave.level, wave.wave);
    EXPECT_EQ(shownHint(), wave.key.empty() ? "" : Localized(wave.key)) << wave.level << "/" << wave.wave;
  }
  UISystem::battleui().ShowGuideTxt(EnumNoviceGuideID::LifeUpgrade);
  EXPECT_EQ(shownHint(), Localized("GRENADE_GUIDE"));
  Wait(7);
  EXPECT_EQ(shownHint(), "");
}

TEST_F(BattleUITest, TheGatlingCoolsDownAcrossBattlesWhereverTheClockIsSet) {
  Fight(7);
  Press("EquipedGuns/GatlinBtn");
  EXPECT_FALSE(gun().isGatlin()) << "not granted yet";
  UISystem::battleui().GetGatlin();
  EXPECT_TRUE(gun().isGatlin());
  EXPECT_FALSE(role().CanModHp());
  Wait(2);
  EXPECT_FALSE(Shown("EquipedGuns/GatlinBtn/Loading"))
      << "the mark would keep the granted gun from being drawn";

  Quit();
  Wait(1);
  StartBattle();
  EXPECT_TRUE(Shown("EquipedGuns/GatlinBtn/Loading"));
  EXPECT_FALSE(TextAt("EquipedGuns/GatlinBtn/CDText").empty());
  // The difference is minus the seconds since the last use, so this lands 245 seconds after it. Of
  // a 600-second wait 355 remain, shown as 05:55; the prefix 05:5 allows for the time the waits
  // take.
  DeviceClock::Pass(static_cast<double>(archive().last_use_gatlin_time - *RecordClock::Now()) + 245);
  Wait(1.1f);
  EXPECT_TRUE(TextAt("EquipedGuns/GatlinBtn/CDText").starts_with("05:5"));
  // Half an hour back, then 25 hours forward, far more than the whole wait. Shift sets the clock,
  // whereas Pass lets time go by.
  for (const double move : {-1800.0, 2 * 1800.0 + 24 * 3600}) {
    DeviceClock::Shift(move);
    Wait(1.1f);
    EXPECT_TRUE(TextAt("EquipedGuns/GatlinBtn/CDText").starts_with("05:5")) << "setting the clock moves no wait";
  }
  // 360 seconds exceed the 355 or fewer that are left, so the wait is over.
  DeviceClock::Pass(360);
  Wait(1.1f);
  EXPECT_TRUE(Shown("EquipedGuns/GatlinBtn/isAd"));
  EXPECT_FALSE(Shown("EquipedGuns/GatlinBtn/Loading"));
}

TEST_F(BattleUITest, WithoutAPresentTheGatlingStillCoolsDown) {
  settings.simulatedClock = 0;  // what a clock without power shows
  Restart();
  // The save remembers a clock reading, but the device now shows 0. Here even an hour's passing
  // must leave the cool-down mark in place.
  Fight(7, [](Archive& save) { save.last_clock_time = 1803891600; });
  UISystem::battleui().GetGatlin();
  Wait(2);
  Quit();
  Wait(1);
  StartBattle();
  DeviceClock::Pass(3600);
  Wait(1.1f);
  EXPECT_TRUE(Shown("EquipedGuns/GatlinBtn/Loading"));
  EXPECT_FALSE(Shown("EquipedGuns/GatlinBtn/isAd"));
}

TEST_F(BattleUITest, TheGatlingIsFreeOnItsTutorialLevelAndLocksTheOtherGuns) {
  Fight(4);
  EXPECT_FALSE(Shown("EquipedGuns/GatlinBtn/isAd"));
  EXPECT_TRUE(Shown("Invincible"));
  Press("EquipedGuns/GatlinBtn");
  EXPECT_TRUE(gun().isGatlin());
  EXPECT_FALSE(Hud("EquipedGuns/HGBtn")->Need<Button>()->interactable);
  // The free use is not recorded, so it starts no cool-down.
  EXPECT_EQ(archive().last_use_gatlin_time, 0);
}

}  // namespace
}  // namespace tolvane
