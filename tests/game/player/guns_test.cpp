/*
 * Fires each gun in a running battle and checks timing, damage, reloads, sounds and the crosshair.
 * A test draws a gun, aims at a brute with very high health or at the sky, presses or shoots, and
 * compares bullets, fire events and lost health with the gun's configuration row. Pressing and
 * lifting the finger are separate calls, so a press lasts across waits and gun switches until it
 * is lifted.
 */
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/flow/level.h"
#include "game/screens/widgets/screen_helpers.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {
namespace {

class GunsTest : public BattleTest {
 protected:
  GunsTest() {
    Boot([](Archive& save) { save.grenade = 1; });
    StartBattle();
  }

  // A target that outlasts the test.
  std::shared_ptr<Monster> PlaceTough(float distance) {
    auto& health = const_cast<LevelConfig*>(Game::instance().cur_level().config)->MonsterHealth;
    // The level's health list is raised before the monster is placed, so that it is born with the
    // new value.
    std::ranges::fill(health, 100000);
    return Place(kBrute, distance);
  }

  int DamageOfShot(const Monster& monster, const Vec3& point) {
    const int before = monster.hp();
    AimAt(point);
    Shoot();
    return before - monster.hp();
  }
  static Vec3 Chest(const Monster& monster) { return monster.position() + kUp * 1.5f; }

  static int LoopingSounds() {
    // The count takes in whatever else is looping, such as music, so tests compare it with a value
    // taken beforehand.
    const auto sources = World::Get().Find("GlobalAudioSource")->GetAll<AudioSource>();
    return static_cast<int>(
        std::ranges::count_if(sources, [](auto sound) { return sound->loop && sound->IsPlaying(); }));
  }
};

TEST_F(GunsTest, AHeldFingerFiresOnlyAtATargetThenReloadsAndGoesOn) {
  const auto brute = PlaceTough(15);
  const int clip = Draw(kPistol).cur_bullets();
  // A reference to the running counter, so it goes up by itself with each later shot.
  const int& shots = Count(EventID::ON_FIRE);

  AimAtSky();
  role().OnTouchDown();
  Wait(1);
  EXPECT_EQ(shots, 0);

  AimAt(Chest(*brute));
  const float start = Time::Now();
  // The last of n shots comes n - 1 intervals after the first, hence the division by clip - 1
  // below.
  ASSERT_TRUE(Until([&] { return shots == clip; }));
  EXPECT_NEAR((Time::Now() - start) / static_cast<float>(clip - 1), gun().levelConfig().AttackCD,
              1.5f * kFrame);

  ASSERT_TRUE(Until([] { return gun().isReloading(); }));
  // Three frames before the end the bullets are already back, but no shot may leave yet. Eight
  // frames later the reload is over, and exactly one more has been fired.
  Wait(gun().levelConfig().ReloadTime - 3 * kFrame);
  EXPECT_EQ(gun().cur_bullets(), clip);
  EXPECT_EQ(shots, clip) << "the clip is full before the reload is over";
  Wait(8 * kFrame);
  EXPECT_EQ(shots, clip + 1);
}

TEST_F(GunsTest, NoShotIsLostWhenTheyComeFasterThanTheirClip) {
  const auto brute = PlaceTough(15);
  // The new base value is followed by AttributeChange, so that the gun works with the shorter
  // interval before the first shot.
  Draw(kMachineGun).attributes.fireCD.SetOriValue(0.01f);
  gun().attributes.AttributeChange();
  const int clip = gun().cur_bullets();
  const int& shots = Count(EventID::ON_FIRE);
  AimAtSky();
  role().OnTouchDown();
  AimAt(Chest(*brute));
  ASSERT_TRUE(Until([] { return gun().isReloading(); }));
  EXPECT_EQ(shots, clip);
}

TEST_F(GunsTest, ScatterDamageIsCappedPerMonsterAndFallsOffWithAHint) {
  const GunLevelConfig& row = Draw(kScatterGun).levelConfig();
  const auto& ends = row.GunScatterAttenuationDistance;
  const auto rate = [&](size_t band) {
    // The table holds ten-thousandths: an entry of 7500 gives a rate of 0.75.
    return static_cast<float>(row.GunScatterAttenuationAttack[band]) / 10000;
  };
  // The end of a band still belongs to it, and a hundredth beyond it the next rate applies. Past
  // the last band its rate goes on.
  EXPECT_EQ(gun().GetDistanceDamageRate(static_cast<float>(ends[1])), rate(1));
  EXPECT_EQ(gun().GetDistanceDamageRate(static_cast<float>(ends[1]) + 0.01f), rate(2));
  EXPECT_EQ(gun().GetDistanceDamageRate(1000), rate(ends.size() - 1));

  const auto brute = PlaceTough(static_cast<float>(ends[3] - 2));
  // Only with more pellets than the cap does the expected damage depend on the cap.
  ASSERT_GT(row.GunBulletEachShoot, row.GunMaxHitEachMonster);
  // The damage is rounded down per pellet and then multiplied. With attack 7, rate 0.5 and 4 hits
  // that makes 4 * 3 = 12 and not 14.
  EXPECT_EQ(DamageOfShot(*brute, Chest(*brute)),
            row.GunMaxHitEachMonster * FloorToInt(rate(3) * static_cast<float>(row.Attack)));
  EXPECT_EQ(World::Get().Find("Aim")->FindDescendant("distance_tips")->Get<Text>()->text,
            Localized("REDUCED_DAMAGE"));

  // Half as much range again stretches the bands too, so 1.5 times the old end is still inside
  // band 1.
  gun().attributes.shootDistanceAdd.SetAddPercent(0.5f);
  EXPECT_EQ(gun().GetDistanceDamageRate(static_cast<float>(ends[1]) * 1.5f), rate(1));
}

// A shot casts no more than a few rays however many pellets it has; they share its pellets, and the cap on
// the hits that one monster takes counts pellets, so that a shot deals what its pellets would.
TEST_F(GunsTest, APelletCountBeyondAFewRaysDealsWhatItsPelletsWould) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const auto brute = PlaceTough(10);
  GunLevelConfig& row = const_cast<GunLevelConfig&>(Draw(kScatterGun).levelConfig());
  const int pellet = FloorToInt(gun().GetDistanceDamageRate(10) * static_cast<float>(row.Attack));
  const struct {
    int pellets, maxHits, damage;
  } shots[] = {{8, 3, 3 * pellet},      {31, 40, 31 * pellet}, {1000, 1000, 1000 * pellet},
               {1000, 40, 40 * pellet}, {kMax, 5, 5 * pellet}, {kMax, 0, pellet}};
  const auto fire = [&](int pellets, int maxHits) {
    row.GunBulletEachShoot = pellets;
    row.GunMaxHitEachMonster = maxHits;
    return DamageOfShot(*brute, Chest(*brute));
  };
  for (const auto& shot : shots) {
    SCOPED_TRACE(testing::Message() << shot.pellets << " pellets, " << shot.maxHits << " hits");
    EXPECT_EQ(fire(shot.pellets, shot.maxHits), shot.damage);
  }
  const int left = brute->hp();
  // Has to come last, because it kills the brute. The full product would not fit an int, so the
  // loss must stop at the health that was left.
  EXPECT_EQ(fire(kMax, kMax), left);
  EXPECT_FALSE(brute->isAlive());
}

TEST_F(GunsTest, ASwitchDropsTheReloadAndKeepsTheClip) {
  const auto brute = PlaceTough(15);
  GunBase& pistol = Draw(kPistol);
  DamageOfShot(*brute, Chest(*brute));
  // One bullet is missing, so a reload that went on after the switch would show as a higher count.
  const int left = pistol.cur_bullets();
  role().Reload();
  Step(3);
  Draw(kMachineGun);
  Wait(2);
  EXPECT_EQ(Draw(kPistol).cur_bullets(), left);
  EXPECT_GT(DamageOfShot(*brute, Chest(*brute)), 0);

  // A reload asked for during the take-out must not cut it.
  guns().TakeOutGun(kScatterGun);
  Reload();
  EXPECT_GT(DamageOfShot(*brute, Chest(*brute)), 0);
}

TEST_F(GunsTest, ALiftReachesThePressedGunWhateverIsInHand) {
  const auto brute = PlaceTough(15);
  const int& shots = Count(EventID::ON_FIRE);
  AimAtSky();
  // The pistol is pressed but the finger is lifted with another gun in hand. If the lift did not
  // reach the pistol, it would fire by itself once it is drawn again over a target.
  role().OnTouchDown();
  Draw(kMachineGun);
  role().OnTouchUp();
  AimAt(Chest(*brute));
  Draw(kPistol);
  EXPECT_EQ(shots, 0);

  AimAtSky();
  role().OnTouchDown();
  // The same with a lift that comes while firing is disabled: it must still be noted.
  role().EnableFire(false);
  role().OnTouchUp();
  role().EnableFire(true);
  Draw(kMachineGun);
  AimAt(Chest(*brute));
  Draw(kPistol);
  EXPECT_EQ(shots, 0);
}

TEST_F(GunsTest, TheGatlingSpinsUpFiresWithoutATargetAndFallsSilentWhenPutAway) {
  EXPECT_FALSE(guns().TakeOutGun(kGatlin));
  const auto brute = PlaceTough(15);
  const GunLevelConfig& row = Draw(kGatlin).levelConfig();
  // The archive goes on naming the pistol, so the gatling in hand is not recorded as the active
  // gun.
  EXPECT_EQ(archive().activeGun->id, kPistol);
  const int& shots = Count(EventID::ON_FIRE);
  const int music = LoopingSounds();

  AimAtSky();
  role().OnTouchDown();
  Wait(GlobalConfig::GATLIN_LOAD_TIME - kFrame);
  EXPECT_EQ(shots, 0);
  ASSERT_TRUE(Until([&] { return shots == 1; }, 0.2f));
  Wait(2);
  // The first shot opens the span, so it is left out. At 0.1 seconds per shot, 2 seconds give 20
  // more, with one either way allowed.
  EXPECT_NEAR(shots - 1, 2 / row.ActFireTime, 1);
  EXPECT_EQ(LoopingSounds(), music + 1);

  AimAt(Chest(*brute));
  ASSERT_TRUE(Until([&] { return brute->hp() < brute->maxHP(); }));
  // The wait stops at the first hit. The damage per hit comes from the level's configuration and
  // not from the gun's row.
  EXPECT_EQ(brute->maxHP() - brute->hp(),
            row.GunMaxHitEachMonster * Game::instance().cur_level().config->GatlingAtk);

  // Puts the gatling away while the finger is still down, so both the firing and its sound have to
  // be stopped by the switch. It needs the one grenade that the fixture puts in the save.
  role().TakeOutGrenade();
  const int fired = shots;
  Wait(1);
  EXPECT_EQ(shots, fired);
  EXPECT_EQ(LoopingSounds(), music);
}

TEST_F(GunsTest, TheCrosshairWidensUnderFireAndFallsBack) {
  const auto brute = PlaceTough(15);
  Draw(kMachineGun);
  const NodeRef bar = World::Get().Find("Aim")->Need("AimPoint/GunRange/ArRange/left");
  EXPECT_EQ(bar->LocalPosition().x, -30);
  AimAt(Chest(*brute));
  role().OnTouchDown();
  EXPECT_TRUE(Until([&] { return bar->LocalPosition().x < -60; }, 2));
  role().OnTouchUp();
  Wait(1);
  EXPECT_EQ(bar->LocalPosition().x, -30);

  // Switches in the middle of firing, while the bar is spread. The hidden bar must not leave a
  // running tween behind.
  role().OnTouchDown();
  Wait(1.5f);
  Draw(kPistol);
  EXPECT_FALSE(bar->IsActiveInTree());
  EXPECT_FALSE(Tween::IsTweening(bar));
}

TEST_F(GunsTest, EveryGunFiresAndReloadsInItsOwnTime) {
  const auto brute = PlaceTough(15);
  for (const GunConfig& row : ConfigManager::gun_configs.GetDatas()) {
    if (row.ID == kGatlin) continue;
    SCOPED_TRACE(row.GunName);
    // The order matters: a gun that is not unlocked cannot be equipped, and one that is not
    // equipped cannot be taken out.
    guns().UnlockGun(row.ID);
    guns().EquipGun(row.ID);
    Draw(row.ID);
    // Besides checking the damage, this shot takes a bullet from the clip, so that there is
    // something to reload.
    EXPECT_GT(DamageOfShot(*brute, Chest(*brute)), 0);
    const float start = Time::Now();
    Reload();
    EXPECT_NEAR(Time::Now() - start, gun().levelConfig().ReloadTime, 2 * kFrame);
  }
}

}  // namespace
}  // namespace tolvane
