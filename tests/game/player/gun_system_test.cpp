/*
 * Checks how guns are unlocked, equipped, lent, taken back and upgraded, and that the player's
 * archive agrees with the gun in hand. Each test boots the game first, sets level, coins or
 * unlocks, calls the gun system and reads back both the gun and the archive.
 */
#include "game/core/config/config_manager.h"
#include "game/core/event_id.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {
namespace {

using GunSystemTest = BattleTest;

TEST_F(GunSystemTest, EquippingReplacesTheGunOfThatTypeAlsoInHand) {
  Boot();
  guns().EquipGun(102);
  EXPECT_TRUE(WasLogged("gun is not unlock yet! 102"));

  guns().UnlockGun(102);
  guns().UnlockGun(202);
  // This gun is of another type than the pistol in hand, so the hand keeps the pistol. Gun 102 is
  // of the pistol's type and takes its place at once.
  guns().EquipGun(202);
  EXPECT_EQ(gun().config().ID, kPistol);
  guns().EquipGun(102);
  EXPECT_EQ(gun().config().ID, 102);
  EXPECT_EQ(archive().activeGun->id, 102);
  EXPECT_EQ(archive().equipGuns.size(), 3u);

  for (int refused : {kPistol, 0}) {
    EXPECT_FALSE(guns().TakeOutGun(refused));
    EXPECT_TRUE(TakeError("gun is not equipped"));
  }
  EXPECT_EQ(guns().GetOrNewGun(0), nullptr);

  // The pistol has just been replaced, so its model is among those dropped. Equipping it again and
  // shooting a walker shows that the model comes back.
  guns().ClearNotEquipCacheGunModel();
  Step();
  EXPECT_FALSE(guns().GetOrNewGun(kPistol)->model());
  guns().EquipGun(kPistol);
  StartBattle();
  ShootDead(*Place(kWalker, 15));
}

TEST_F(GunSystemTest, AnUpgradeNeedsCoinsAndItsGuideAndIsSavedInEveryRecord) {
  Boot([](Archive& save) {
    save.Save();
    save.Load();  // the lists no longer share their records
  });
  archive().level = 9;
  // Exactly the price, so that taking away a single coin further down is enough to forbid the
  // upgrade.
  archive().goldCoin = GunSystem::GetLevelConfig(kMachineGun, 1)->NeedGold;
  bool& isGuidePassed = archive().GetGuideData(EnumNoviceGuideID::AssaultRifleGuide)->isPass;
  isGuidePassed = false;
  EXPECT_FALSE(guns().CanUpgradeGun(kMachineGun));
  isGuidePassed = true;
  EXPECT_TRUE(guns().CanUpgradeGun(kMachineGun));
  --archive().goldCoin;
  EXPECT_FALSE(guns().CanUpgradeGun(kMachineGun));

  const int steps = guns().GetGunCanUpgradeNum();
  guns().UpdateGun(kPistol, 2);
  // Reads the saved state back without saving here, so the level can be 2 only if the upgrade
  // saved it in all three records.
  archive().Load();
  for (const auto& record :
       {archive().GetOwnGunData(kPistol), archive().GetEquipGunData(kPistol), archive().activeGun}) {
    EXPECT_EQ(record->level, 2);
  }
  EXPECT_EQ(gun().attributes.atk.value(), GunSystem::GetLevelConfig(kPistol, 2)->Attack);
  EXPECT_EQ(guns().GetGunCanUpgradeNum(), steps - 1);
}

TEST_F(GunSystemTest, ALentGunIsAtItsBestUntilItIsTakenBack) {
  Boot();
  guns().TrialMaxGun(205);
  EXPECT_EQ(gun().config().ID, 205);
  EXPECT_EQ(gun().levelConfig().Lv, gun().config().MaxLv);
  EXPECT_EQ(guns().OwnBestGun(EnumGunType::AssaultRifle, false), 205);
  // With true the lent gun is left out and the best one really owned is given.
  EXPECT_EQ(guns().OwnBestGun(EnumGunType::AssaultRifle, true), kMachineGun);

  guns().RecycleTrialGun(205);
  EXPECT_EQ(gun().config().ID, kMachineGun);
  EXPECT_FALSE(guns().IsUnlock(205) || guns().IsGunEquipped(205) || archive().trialID);
  EXPECT_EQ(guns().GetOrNewGun(205)->levelConfig().Lv, 1);
}

TEST_F(GunSystemTest, AGunOfExactlyThePlayersLevelIsBothOnSaleAndOnTrial) {
  Boot();
  // Sets the level to the very limit, where a comparison that is off by one would show.
  archive().level = ConfigManager::gun_configs.GetData(103)->NeedLevel;
  EXPECT_EQ(guns().UnlockBestGun(EnumGunType::HandGun), 103);
  EXPECT_EQ(guns().GetNotUnlockGuns().front(), 103);
  guns().UnlockGun(103);
  EXPECT_EQ(guns().UnlockBestGun(EnumGunType::HandGun), 0);
  EXPECT_FALSE(guns().CheckSurpassGun(102));
  EXPECT_EQ(std::ranges::count(guns().HaveUnlockGuns(), kGatlin), 0);
}

}  // namespace
}  // namespace tolvane
