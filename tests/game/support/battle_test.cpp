/*
 * Gives battle tests their steps: boot the game, start a battle, place monsters, draw a gun, aim,
 * shoot and count events. Boot comes first, then StartBattle, and the remaining steps act on the
 * running level and its player. Waiting is done by stepping frames, either for a fixed time or
 * until a condition holds.
 */
#include "tests/game/support/battle_test.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/event_id.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster_manager.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {
namespace {

constexpr float kNever = 1e6f;
constexpr float kEntranceSeconds = 1.5f, kTakeOutSeconds = 0.6f;

// Writes through const into the shared config rows, so it must run once the tables are loaded and
// before monsters are created from them. The groups are delayed by a million seconds, which leaves
// the field to the monsters a test places itself.
void HoldMonstersBack(bool standStill) {
  for (const MonsterBornConfig& group : ConfigManager::monster_born_config.GetDatas()) {
    const_cast<MonsterBornConfig&>(group).ActionTime = kNever;
  }
  if (!standStill) return;
  for (const MonsterConfig& row : ConfigManager::monster_config.GetDatas()) {
    const_cast<MonsterConfig&>(row).MoveSpeed = 0;
  }
}

}  // namespace

// The save is edited as soon as it is loaded and before waiting for the ready state. A failed
// ASSERT leaves only this function, not the test that called it.
void BattleTest::Boot(const std::function<void(Archive&)>& editSave) {
  ASSERT_TRUE(World::Get().LoadBootScene("Boot"));
  DynamicConfig::instance()->isShowGuide = false;
  ASSERT_TRUE(Until([] { return archive().IsLoaded(); }));
  HoldMonstersBack(monstersStandStill);
  if (editSave) editSave(archive());
  ASSERT_TRUE(Until([] { return Game::instance().state() == Game::kReady; }));
  Wait(1);
}

void BattleTest::StartBattle() {
  UISystem::mainui().StartPlay();
  ASSERT_TRUE(Game::instance().isBattle);
  Wait(1);
}

void BattleTest::Quit() { Game::instance().Restart(); }

// The condition is tried before each step, so one that already holds costs no frame. After a
// timeout the result is that of a last try.
bool BattleTest::Until(const std::function<bool()>& condition, float seconds) {
  for (float waited = 0; waited < seconds && !condition(); waited += kFrame) Step();
  return condition();
}

std::shared_ptr<Monster> BattleTest::Place(int row, float distance, float x) {
  // Forward is towards smaller z, so a distance of 10 puts the monster at the player's z minus 10.
  const Vec3 position(x, 0, role().position().z - distance);
  const auto monster =
      Game::instance().cur_level().monster_manager().CreateMonster(row, position, kForward, {}, false);
  Wait(kEntranceSeconds);
  return monster;
}

GunBase& BattleTest::Draw(int gunId) {
  if (gunId == kGatlin) guns().isGatlinUnlocked = true;
  EXPECT_TRUE(guns().TakeOutGun(gunId));
  // An aim range of zero takes the spread away, so that shots go where the test aims.
  gun().attributes.aimRange.SetOriValue(0);
  gun().attributes.AttributeChange();
  Wait(kTakeOutSeconds);
  return gun();
}

// Measures the miss in pixels and turns by a matching angle, again and again, because the
// pixel-to-degree factor is only approximate: a miss of 100 pixels asks for 2.7 degrees. Dividing
// by the sensitivity keeps the turn independent of the player's setting.
void BattleTest::AimAt(const Vec3& point) {
  constexpr int kCorrections = 8;
  constexpr float kDegreesPerPixel = 0.027f;
  for (int i = 0; i < kCorrections; ++i) {
    const Vec2 miss = Vec2(Game::instance().mainCamera()->WorldToScreen(point)) - role().aimScreenPos();
    role().MoveAim(miss * kDegreesPerPixel / archive().sensitivity);
  }
}

void BattleTest::AimAtHead(const Monster& monster) {
  AimAt(monster.headAttach()->Need<Collider>()->InWorld().center);
}

void BattleTest::AimAtSky() { AimAt(role().position() + Vec3(0, 8, -20)); }

void BattleTest::Shoot() {
  ASSERT_TRUE(Until([] { return !gun().isReloading(); }));
  role().OnTouchDown();
  role().OnTouchUp();
  // Waits out the gun's cooldown and two more frames, so that an immediate next shot is not
  // swallowed.
  Wait(gun().attributes.fireCD.value() + 2 * kFrame);
}

void BattleTest::ShootDead(const Monster& monster) {
  constexpr int kMostShots = 60;
  for (int shots = 0; shots < kMostShots && monster.isAlive(); ++shots) {
    // The reload is waited for before aiming, since a walking monster would leave the aim point in
    // the meantime.
    Until([] { return !gun().isReloading(); });
    AimAtHead(monster);
    Shoot();
  }
  ASSERT_FALSE(monster.isAlive());
}

void BattleTest::Reload() {
  role().Reload();
  ASSERT_TRUE(Until([] { return !gun().isReloading(); }));
}

// Counting begins with the first call for an event, so call it before the action to be counted.
// The handler keeps a pointer to the counter, so counts_ must be a container that does not move
// its entries as it grows.
const int& BattleTest::Count(const char* event) {
  const auto [entry, isNew] = counts_.try_emplace(event);
  if (isNew) events_.Subscribe(event, [count = &entry->second] { ++*count; });
  return entry->second;
}

}  // namespace tolvane
