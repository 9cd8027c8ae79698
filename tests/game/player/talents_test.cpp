/*
 * Checks the gun talents in running battles, from buying and upgrading them to their effect on
 * shots and stats. Most tests go through StartWith, then charge the gun's action by shots, kills
 * or direct calls, set it off with a reload and compare the health monsters lost with the gun's
 * attack. The recurring rule is that a bonus disappears whole when it ends or is interrupted,
 * which ExpectPlainStats verifies against the gun's level row. The last test mixes random moves in
 * search of an order that breaks this rule.
 */
#include "engine/core/random.h"
#include "framework/core/config/config_utils.h"
#include "game/core/event_id.h"
#include "game/growth/talents/talent_tree.h"
#include "game/monsters/body/body_part_define.h"
#include "game/player/talents/burst_state_action.h"
#include "game/player/talents/chain_lightning_action.h"
#include "game/player/talents/frozen_action.h"
#include "game/player/talents/super_bullet_action.h"
#include "game/player/talents/throw_gun_action.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {
namespace {

// The hundreds digit of an id tells the gun: 1 for the pistol, 2 for the machine gun, 3 for the
// scatter gun. StartWith relies on this.
constexpr int kPistolAttack = 101, kThrowGun = 103, kLightning = 106, kBurst = 203, kFrost = 206;
constexpr int kSuperBullet = 303, kGrenadeMode = 306;

class TalentsTest : public BattleTest {
 protected:
  static TalentTree& tree() { return TalentTree::instance(); }

  // In battle with that talent's gun drawn, and these parameters in place of the talent's own.
  void StartWith(int talentId, std::string_view params) {
    Boot();
    // Writes into the config row itself, and does so before the unlock, so that the talent starts
    // out with these parameters. Just the row of level 1 is replaced.
    const_cast<ParamMap&>(Talent::GetTalentLevelConfig(talentId, 1)->EffectParams) =
        ConfigUtils::ParseMapVariables(params);
    tree().TalentUnlock(talentId);
    StartBattle();
    // Integer division drops the last two digits: talent 206 gives 200, and so gun 201.
    Draw(talentId / 100 * 100 + 1);
  }

  // Compares the gun in hand with its level's row. It suits tests whose talents give passing
  // bonuses; a lasting one such as kPistolAttack would make it fail.
  static void ExpectPlainStats() {
    const GunLevelConfig& row = gun().levelConfig();
    EXPECT_EQ(gun().attributes.atk.value(), row.Attack);
    EXPECT_NEAR(gun().attributes.fireCD.value(), row.AttackCD, 1e-5f);
    EXPECT_NEAR(gun().attributes.reloadTime.value(), row.ReloadTime, 1e-5f);
    EXPECT_FALSE(gun().isUnlimitedBullet);
  }
  // Measures from full health, so the damage of earlier hits is included.
  static int Lost(const Monster& monster) { return monster.maxHP() - monster.hp(); }
};

TEST_F(TalentsTest, TheChainIsBoughtInOrderAndALevelReplacesTheBonusOfTheLast) {
  Boot();
  const TalentConfig& first = tree().GetTalent(kPistolAttack)->config();
  archive().level = 60;
  // One diamond short of the price. The level is already high enough, so the refusal is due to the
  // diamonds alone.
  archive().diamond = first.LockDiamond - 1;
  EXPECT_FALSE(tree().UnlockEnough(kPistolAttack));
  archive().diamond = 10000;
  EXPECT_TRUE(tree().UnlockEnough(kPistolAttack));
  // Three refusals: the second talent waits for the first, a locked talent cannot be upgraded, and
  // 999 is no talent.
  EXPECT_FALSE(tree().UnlockEnough(kPistolAttack + 1) || tree().UpgradeEnough(kPistolAttack) ||
               tree().UnlockEnough(999));

  // Count gives a live reference, so this number keeps growing as events are published.
  const int& upgrades = Count(EventID::ON_TASK_UPGRADE_TECHNOLOGY);
  // Neither this upgrade of a locked talent nor the second unlock below may have an effect; they
  // would show up in the upgrade count or the saved level.
  tree().TalentUpgrade(kPistolAttack);
  tree().TalentUnlock(kPistolAttack);
  tree().TalentUnlock(kPistolAttack);
  EXPECT_TRUE(tree().UnlockEnough(kPistolAttack + 1));
  // Unlocking gives level 1, so MaxLevel - 1 calls succeed and the rest do nothing. With a
  // MaxLevel of 5, four of the 20 would count.
  for (int i = 0; i < 20; ++i) tree().TalentUpgrade(kPistolAttack);
  EXPECT_EQ(upgrades, first.MaxLevel - 1);
  EXPECT_TRUE(WasLogged("pistolGun_Talent_NO1_Upgrade"));

  // The top level's bonus on its own is the expected value; bonuses added up over the levels would
  // exceed it.
  GunAttributes top;
  top.ParseFromParamMap(Talent::GetTalentLevelConfig(kPistolAttack, first.MaxLevel)->EffectParams);
  // The bonus belongs to the gun type, so a second pistol has it too, while the machine gun gets
  // none.
  for (int pistol : {kPistol, 102}) {
    EXPECT_NEAR(guns().GetOrNewGun(pistol)->attributes.atk.addPercent(), top.atk.addPercent(), 1e-5f);
  }
  EXPECT_EQ(guns().GetOrNewGun(kMachineGun)->attributes.atk.addPercent(), 0);

  // Loading again shows that the talent and its level were saved, not just held in memory.
  archive().Load();
  ASSERT_EQ(archive().talents.size(), 1u);
  EXPECT_EQ(archive().talents[0]->level, first.MaxLevel);
}

TEST_F(TalentsTest, AChargedPistolIsThrownAndASwitchLeavesNoCopyInHand) {
  StartWith(kThrowGun, "HeadCount=2,DamageAdd=50%,ExploreRadius=4,ExploreEffect=Effects*Explosion_Small");
  const ThrowGunAction& action = gun().throwGunAction();
  ShootDead(*Place(kWalker, 15, -4));
  EXPECT_FALSE(action.isFull());
  ShootDead(*Place(kWalker, 15, 4));
  ASSERT_TRUE(action.isFull());

  // The throw puts a copy of the gun under the same parent as the model, so two children mean that
  // a throw is under way.
  const NodeRef hand = gun().model()->Parent();
  role().Reload();
  ASSERT_TRUE(Until([&] { return hand->ChildCount() == 2; }));
  Draw(kMachineGun);
  EXPECT_EQ(hand->ChildCount(), 1);

  Draw(kPistol);
  // No head shot was made since the broken-off throw, yet the next reload throws again: the switch
  // must leave the charge unspent.
  const auto brute = Place(kBrute, 20);
  AimAtHead(*brute);
  Reload();
  ASSERT_TRUE(Until([&] { return Lost(*brute) > 0; }, 2));
  // DamageAdd=50% makes the throw worth one and a half times the attack: an attack of 20 costs the
  // brute 30.
  EXPECT_EQ(Lost(*brute), gun().attributes.atk.value() * 3 / 2);
  EXPECT_EQ(action.curHeadShootCount(), 0);
  EXPECT_TRUE(gun().model()->IsActiveInTree());

  for (int i = 0; i < 2; ++i) gun().throwGunAction().OnHeadShoot();
  role().Reload();
  ASSERT_TRUE(Until([&] { return hand->ChildCount() == 2; }));
  // Quits while the copy exists; one frame later it must be gone.
  Quit();
  Step();
  EXPECT_EQ(hand->ChildCount(), 1);
}

TEST_F(TalentsTest, LightningWeakensWithEachJumpAndSparesTheDistantAndTheDestroyed) {
  StartWith(
      kLightning,
      "ChainCount=5,ChainRadius=8,DamageAttenuate=25%,RemainTime=0.4,LightningEffect=Effects*LightningArc");
  // The first two brutes stand 6 apart, within the ChainRadius of 8, and the walker shot below
  // stands between them. The distant one is about 20 from its nearest neighbour, out of reach.
  const auto left = Place(kBrute, 20, -3), right = Place(kBrute, 20, 3), distant = Place(kBrute, 40, 4);
  ShootDead(*Place(kWalker, 18));
  Wait(1);
  const auto headDamage = [&](float share) {
    // The share of the attack is cut to a whole number before the head rate applies. With an
    // attack of 21, a share of 0.75 gives 15.75, which becomes 15.
    return ToInt(std::trunc(static_cast<float>(gun().attributes.atk.value()) * share) *
                 left->GetPartDamageRate(EnumBodyPartType::HEAD));
  };
  // The two brutes are equally far from the walker, so either may be struck first; max and min
  // make the order irrelevant. Each jump takes 25% of the full attack, hence 0.75 and then 0.5,
  // not 0.75 squared.
  EXPECT_EQ(std::max(Lost(*left), Lost(*right)), headDamage(0.75f));
  EXPECT_EQ(std::min(Lost(*left), Lost(*right)), headDamage(0.5f));
  EXPECT_EQ(Lost(*distant), 0);

  // The one monster within reach is gone when the lightning strikes, or only its model is.
  right->Remove();
  for (const bool isModelOnly : {false, true}) {
    SCOPED_TRACE(isModelOnly ? "its model is gone" : "it is removed");
    const auto target = Place(kBrute, 20, 3);
    const int before = target->hp();
    // Starts the chain at left while the target still stands; the target is taken away before any
    // time passes.
    gun().chainLightningAction().OnHeadShoot(left);
    if (isModelOnly) {
      target->obj()->Destroy();
    } else {
      target->Remove();
    }
    Wait(1);
    EXPECT_EQ(target->hp(), before);
  }
  const auto next = Place(kBrute, 20, 3);
  gun().chainLightningAction().OnHeadShoot(left);
  Wait(1);
  EXPECT_GT(Lost(*next), 0) << "the lightning works on";
}

TEST_F(TalentsTest, ABurstFollowsAFastReloadAndGivesBackWhatItTookEvenAcrossATrial) {
  StartWith(kBurst, "ShootCount=3,DurationTime=2,Atk=100%,FireCD=-20%,ReloadTimeEX=-50%");
  const BurstStateAction& burst = gun().burstStateAction();
  const auto brute = Place(kBrute, 15);
  const auto charge = [&] {
    // One shot more than ShootCount: the count must stop at 3.
    for (int i = 0; i < 4; ++i) {
      AimAt(brute->position() + kUp * 1.5f);
      Shoot();
    }
    EXPECT_EQ(burst.curCount(), 3);
  };
  charge();
  // The full charge already shortens the reload that will set off the burst; the attack bonus
  // comes after that reload.
  EXPECT_FLOAT_EQ(gun().attributes.reloadTime.value(), gun().levelConfig().ReloadTime / 2);
  Reload();
  // Atk=100% is added to the base, so an attack of 20 becomes 40.
  EXPECT_EQ(gun().attributes.atk.value(), gun().levelConfig().Attack * 2);
  Wait(2.1f);
  ExpectPlainStats();

  charge();
  // The charge is earned before the trial, the burst starts during it, and the trial is taken back
  // while the burst still runs. What is removed at the end must match what was added, whichever
  // parameters were in force.
  tree().TrialMaxTalent(EnumGunType::AssaultRifle);
  Reload();
  EXPECT_TRUE(burst.isActivate() && gun().frozenAction().enable());
  tree().RecycleTrialTalent();
  Quit();
  ExpectPlainStats();
  EXPECT_FALSE(gun().frozenAction().enable());
  // Just the burst bought at the start is saved; the talents on trial leave no trace in the
  // archive.
  EXPECT_EQ(archive().talents.size(), 1u);
}

TEST_F(TalentsTest, FrostFreezesAndThenHurtsMore) {
  // A Rate above 100% takes chance out of the freezing.
  StartWith(kFrost, "Rate=200%,FrozenTimeSec=5,DamageAdd=100%");
  const auto brute = Place(kBrute, 15);
  AimAt(brute->position() + kUp * 1.5f);
  Shoot();
  const int plain = Lost(*brute);
  ASSERT_TRUE(Until([&] { return brute->IsFrozen(); }, 1));
  Shoot();
  // The first shot lands before the freeze and does plain damage, the second does double. With a
  // plain damage of 10 that makes 10 + 20 = 30.
  EXPECT_EQ(Lost(*brute), 3 * plain);
}

TEST_F(TalentsTest, SuperBulletsAreLoadedByAReloadAndSpareTheClip) {
  StartWith(kSuperBullet, "KillCount=1,Atk=50%");
  SuperBulletAction& super = gun().superBulletAction();
  ShootDead(*Place(kWalker, 12));
  EXPECT_EQ(super.bulletCount(), 1);
  // Ten kills in all, enough to bring the count up to kMaxBullets.
  for (int i = 0; i < 9; ++i) super.OnKillCount();
  Reload();
  // Loaded super bullets lose nothing over distance, so the rate is 1 even at 100.
  EXPECT_EQ(gun().GetDistanceDamageRate(100), 1);

  // Upgrading with the bullets loaded must neither drop them nor leave their attack bonus behind.
  tree().TalentUpgrade(kSuperBullet);
  const int clip = gun().cur_bullets();
  for (int left = SuperBulletAction::kMaxBullets; left > 0; --left) {
    EXPECT_EQ(super.bulletCount(), left);
    // One walker costs exactly one super bullet. The offset spreads the walkers 2 apart: left = 5
    // gives 4, left = 1 gives -4.
    ShootDead(*Place(kWalker, 12, static_cast<float>(left - 3) * 2));
  }
  EXPECT_EQ(gun().cur_bullets(), clip);
  ExpectPlainStats();
}

TEST_F(TalentsTest, ALentGunKeepsNoChargeForItsBuyer) {
  constexpr int kLent = kScatterGun + 1;
  StartWith(kSuperBullet, "KillCount=1,Atk=50%");
  guns().TrialMaxGun(kLent);
  // Charges and loads the gun while it is lent, so that it carries the bonus when it is taken
  // back. The same gun, once bought, must start plain.
  gun().superBulletAction().OnKillCount();
  gun().superBulletAction().OnReloadTriggerBuff();
  guns().RecycleTrialGun(kLent);
  Quit();
  guns().UnlockGun(kLent);
  guns().EquipAndActiveGun(kLent);
  ExpectPlainStats();
}

TEST_F(TalentsTest, GrenadeModeLobsOneShellOfTripleAttack) {
  StartWith(kGrenadeMode, "ExploreRadius=3,ExploreEffect=Effects*Explosion_Small");
  const auto brute = Place(kBrute, 18);
  AimAtHead(*brute);
  Shoot();
  Wait(1);
  // An exact match rules out extra pellets and a blast that counts twice: an attack of 20 costs
  // the brute 60.
  EXPECT_EQ(Lost(*brute), 3 * gun().attributes.atk.value());
}

TEST_F(TalentsTest, NoOrderOfInterruptionsJamsAGunOrLeavesABonus) {
  Boot();
  for (int id : {kThrowGun, kLightning, kBurst, kFrost, kSuperBullet}) tree().TalentUnlock(id);
  const std::function<void()> moves[] = {
      [] { role().OnTouchDown(); },
      [] { role().OnTouchUp(); },
      [] { role().Reload(); },
      [] { role().TakeOutGrenade(); },
      [] { guns().TakeOutGun(kPistol); },
      [] { guns().TakeOutGun(kMachineGun); },
      [] { guns().TakeOutGun(kScatterGun); },
      [] { guns().TakeOutGun(kGatlin); },
      [] { gun().Reset(); },
      [] { tree().TrialMaxTalent(gun().config().TypeID); },
      [] { tree().RecycleTrialTalent(); },
      [] {
        // Charges the talents of whichever gun is in hand, so that a reload among the other moves
        // can set them off.
        for (int i = 0; i < 60; ++i) {
          gun().throwGunAction().OnHeadShoot();
          gun().burstStateAction().OnShoot();
          gun().superBulletAction().OnKillCount();
        }
      },
  };
  RandomStream dice;
  const int& shots = Count(EventID::ON_FIRE);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    StartBattle();
    // Earlier rounds may have used up the grenades, so both are granted afresh.
    guns().isGatlinUnlocked = true;
    archive().grenade = 2;
    AimAtHead(*Place(kBrute, 25));
    for (int move = 0; move < 40; ++move) {
      moves[dice.Range(0, static_cast<int>(std::size(moves)))]();
      // Range leaves out its upper bound, so the first factor is 0 or 1. About half of the moves
      // are followed by no frame at all, the others by up to 19, which also puts several moves
      // into the same frame.
      Step(dice.Range(0, 2) * dice.Range(0, 20));
    }
    // Even rounds let things settle and demand that a gun still fires; odd rounds quit in the
    // middle of whatever is going on.
    if (round % 2 == 0) {
      role().OnTouchUp();
      Wait(3);
      const auto target = Place(kBrute, 10, 3);
      if (!role().isActiveGun() || gun().isGatlin()) Draw(kPistol);
      // A copy, because shots itself changes with the next shot.
      const int before = shots;
      AimAtHead(*target);
      Shoot();
      ASSERT_GT(shots, before);
    }
    Quit();
    // A move may have left the finger down or a trial running, and either would carry over into
    // the checks and the next round.
    role().OnTouchUp();
    tree().RecycleTrialTalent();
    Wait(1);
    for (int gunId : {kPistol, kMachineGun, kScatterGun}) {
      ASSERT_EQ(Draw(gunId).model()->Parent()->ChildCount(), 1);
      ASSERT_TRUE(gun().model()->IsActiveInTree());
      ExpectPlainStats();
    }
  }
}

}  // namespace
}  // namespace tolvane
