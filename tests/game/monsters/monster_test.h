/*
 * Sets the stage for the monster tests in two layers: a lane whose monsters all have the same
 * health and attack, and on top of it a running battle with a very tough player. The base
 * constructor boots the game before it edits the level, and the derived one then starts the
 * battle, so tests that must change waves before the start build on the lane alone. Rows are
 * edited in place by casting away const, so later readers of a row see the change.
 */
#pragma once

#include "framework/core/fsm/state_machine.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster_manager.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {

enum MonsterRow {
  kBucketHead = 2,
  kBomber = 7,
  kShaman = 9,
  kSlinger = 10,
  kBat = 11,
  kPuffer = 13,
  kRider = 14,
  kSkyRider = 16,
  kBroodling = 18,
  kThrower = 104,
  kBrood = 106,
  kScorpion = 107,
  kDesertBrood = 206,
};

// An empty lane on which monsters move as they do in play. Each has kHealth and hits for kAttack.
class LaneTest : public BattleTest {
 protected:
  static constexpr int kHealth = 1000, kAttack = 3;
  static constexpr float kPatience = 30;

  LaneTest() {
    monstersStandStill = false;
    Boot();
    manager().Reset();
    GlobalConfig::DROP_HEART_RATE = 0;
    // Keeps the list's length and overwrites each entry, so it does not matter which entry a
    // monster draws its health from.
    EditLevel().MonsterHealth.assign(EditLevel().MonsterHealth.size(), kHealth);
    EditLevel().MonsterAtk.assign(EditLevel().MonsterAtk.size(), kAttack);
    // Far more than a test kills, so that the level does not end under it.
    EditLevel().TotalMonsterCount = 1000;
  }

  static Level& level() { return Game::instance().cur_level(); }
  static MonsterManager& manager() { return level().monster_manager(); }
  // The list must not be empty, since back() is undefined then.
  static std::shared_ptr<Monster> Newest() { return manager().monsters().back(); }
  static LevelConfig& EditLevel() { return const_cast<LevelConfig&>(*level().config); }
  static MonsterConfig& EditRow(int row) {
    return const_cast<MonsterConfig&>(*ConfigManager::monster_config.GetData(row));
  }
  static void Kill(Monster& monster) {
    monster.OnDamage(EnumBodyPartType::BODY, monster.position(), kHealth * 10);
  }

  bool Until(const std::function<bool()>& condition, float seconds = kPatience) {
    return BattleTest::Until(condition, seconds);
  }
  bool UntilState(const Monster& monster, std::string_view state, float seconds = kPatience) {
    return Until([&] { return monster.fsm().IsStateActive(state); }, seconds);
  }
};

// The same in a running battle, with a player who does not die.
class MonsterTest : public LaneTest {
 protected:
  static constexpr int kPlayerHealth = 10000;

  MonsterTest() {
    StartBattle();
    role().SetMaxHp(kPlayerHealth);
  }

  static int HealthLost() { return kPlayerHealth - role().hp(); }
  static void SetParam(int row, const char* key, const char* value) { EditRow(row).AIParams[key] = value; }
  // A grenade's push at its feet, with next to no damage.
  static void Blast(Monster& monster) {
    // The centre lies one unit in front of the monster, so the push sends it backwards.
    monster.OnExplosion(monster.position() + kForward, 750, 6, 1, false, false, false);
  }

  // It enters as a wave's monster does.
  static std::shared_ptr<Monster> Born(int row, const Vec3& position) {
    const auto monster = manager().CreateMonster(row, position, kForward, {}, false);
    // Throws because the callers use the result at once and could not go on without a monster.
    if (!monster) throw std::runtime_error("no monster " + std::to_string(row));
    monster->Born();
    return monster;
  }
  std::shared_ptr<Monster> Walking(int row, const Vec3& position) {
    const auto monster = Born(row, position);
    EXPECT_TRUE(UntilState(*monster, "walk"));
    return monster;
  }
};

}  // namespace tolvane
