/*
 * Plays out short battles and checks the player's aim, health, healing and grenades. A test boots,
 * in some cases with an edited save, starts a battle, acts through role(), guns() or SecondSystem,
 * lets time pass with Wait, Step or Until, and reads the outcome from the archive or the role.
 * Boot has to come before StartBattle, because the save's values are what the battle starts from.
 */
#include "framework/presentation/sound/audio_group.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/audio_id.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/player/secondary/second_system.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {
namespace {

class RoleTest : public BattleTest {
 protected:
  // The half second lets the grenade come to hand, so that a Tap right after this call throws it.
  void StartWithGrenades(int count) {
    Boot([=](Archive& save) { save.grenade = count; });
    StartBattle();
    SecondSystem::instance().UseSecondaryWeapon(EnumSecType::Grenade);
    Wait(0.5f);
  }
  static void Tap() {
    role().OnTouchDown();
    role().OnTouchUp();
  }
};

TEST_F(RoleTest, TheCrosshairFollowsTheDragAndStaysOnTheScreen) {
  Boot();
  // Outside a battle MoveAim must do nothing, so even a drag of 300 leaves this position
  // unchanged.
  const Vec2 atHome = role().aimScreenPos();
  role().MoveAim({300, 0});
  EXPECT_EQ(role().aimScreenPos(), atHome);

  StartBattle();
  for (const Vec2& way : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    // Thirty drags of 100 on both axes reach the limit from whichever corner the last pass ended
    // in; one more must then change nothing.
    for (int i = 0; i < 30; ++i) role().MoveAim(way * 100.0f);
    const Vec2 atLimit = role().aimScreenPos();
    role().MoveAim(way * 100.0f);
    EXPECT_EQ(role().aimScreenPos(), atLimit);
    // Moves the origin to the screen's centre, with the edges at 0.5, and the factor way makes
    // both axes positive in the corner dragged to. A crosshair at 90% of the width gives 0.4,
    // within the 0.45 allowed.
    const Vec2 share = (atLimit / Vec2(kScreenWidth, kScreenHeight) - 0.5f) * way;
    EXPECT_GT(std::min(share.x, share.y), 0);
    EXPECT_LT(std::max(share.x, share.y), 0.45f);
  }
}

TEST_F(RoleTest, AHealthLevelWithoutARowTakesTheNearest) {
  Boot();
  archive().hpLevel = 999;
  // The level lies past the end of the table, so the last row is the nearest. The saved level must
  // stay as it was.
  role().InitHp();
  EXPECT_TRUE(TakeError("health level 999"));
  EXPECT_EQ(role().hp(), ConfigManager::health_config.GetDatas().back().Health);
  EXPECT_EQ(archive().hpLevel, 999);
}

TEST_F(RoleTest, AnInjectorIsSpentOnlyWhenItHeals) {
  Boot([](Archive& save) {
    save.activeSec = EnumSecType::BloodInjector;
    save.bloodInjector = 2;
  });
  StartBattle();
  const auto inject = [] {
    // Null still spends the injector, because the save made it the active secondary.
    SecondSystem::instance().UseSecondaryWeapon(EnumSecType::Null);
    return archive().bloodInjector;
  };
  EXPECT_EQ(inject(), 2);

  // With one point missing, the next refusal comes from the invincibility and not from full
  // health.
  role().ModHp(-1);
  role().IsInvincible(1);
  role().ModHp(-50);
  EXPECT_EQ(inject(), 2);
  EXPECT_EQ(role().hp(), role().hpMax() - 1);

  Wait(1.1f);
  EXPECT_EQ(inject(), 1);
  EXPECT_EQ(role().hp(), role().hpMax());

  role().ModHp(-10000);
  EXPECT_TRUE(role().isDead());
  EXPECT_EQ(inject(), 1);
}

TEST_F(RoleTest, GrenadesKillWhereAimedAndTheGunComesBackAfterTheLast) {
  StartWithGrenades(2);
  for (const float distance : {12.0f, 30.0f}) {
    const auto walker = Place(kWalker, distance, 2);
    ASSERT_FALSE(role().isActiveGun());
    AimAt(walker->position());
    Tap();
    // No gun may come up while a throw is under way.
    EXPECT_FALSE(guns().TakeOutGun(kMachineGun));
    EXPECT_TRUE(Until([&] { return !walker->isAlive(); }, 3));
  }
  EXPECT_EQ(archive().grenade, 0);
  EXPECT_TRUE(role().isActiveGun());
}

TEST_F(RoleTest, TapsDuringAThrowNeitherSpendMoreNorJamTheHand) {
  StartWithGrenades(3);
  Tap();
  // These calls fall within the throw begun above: one grenade of three may go, and a gun must
  // still come out afterwards.
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    Tap();
    role().TakeOutGrenade();
    role().Reload();
  }
  Wait(2);
  EXPECT_EQ(archive().grenade, 2);
  EXPECT_TRUE(guns().TakeOutGun(kPistol));
}

TEST_F(RoleTest, QuittingInMidThrowKeepsTheGrenade) {
  StartWithGrenades(1);
  Tap();
  // Two frames end before the grenade leaves the hand. The long wait after quitting would reveal a
  // throw that went on regardless.
  Step(2);
  Quit();
  EXPECT_TRUE(role().isActiveGun());
  Wait(2);
  EXPECT_EQ(archive().grenade, 1);

  StartBattle();
  ShootDead(*Place(kWalker, 15));
}

TEST_F(RoleTest, AGrenadeInTheAirGoesWithItsBattle) {
  StartWithGrenades(1);
  const Vec3 target = Place(kWalker, 30)->position();
  AimAt(target);
  Tap();
  // The count drops as the grenade leaves the hand, so quitting now catches it on its way to a
  // target 30 away.
  ASSERT_TRUE(Until([] { return archive().grenade == 0; }));
  Quit();
  const auto blast = [] {
    // The blast is recognised by its sound; a null group counts as silence.
    const auto sound = AudioSystem::instance().GetAudioGroup(AudioID::SOUND_SUFFER01, false);
    return sound && sound->IsPlaying();
  };
  EXPECT_FALSE(Until(blast, 4));
}

TEST_F(RoleTest, APickupShotTwiceAddsOne) {
  Boot([](Archive& save) { save.grenade = 0; });
  StartBattle();
  const Vec3 spot = role().position() - kForward * 12.0f;
  SceneObjectManager::instance().CreateSceneObject(1, spot, kForward);
  // One shot of this gun can hit the pickup more than once.
  Draw(kScatterGun);
  AimAt(spot);
  Shoot();
  Wait(1);
  EXPECT_EQ(archive().grenade, 1);
}

}  // namespace
}  // namespace tolvane
