/*
 * Follows one unlocked branch level through closing, an attempted pass and a reset of the manager.
 */
#include "game/core/branch/branch_level_manager.h"

#include "tests/game/support/battle_test.h"

namespace tolvane {
namespace {

using BranchLevelManagerTest = BattleTest;

TEST_F(BranchLevelManagerTest, AClosedLevelIsNotPassedAndComesBackOnlyWithAReset) {
  Boot([](Archive& save) { save.level = 13; });
  BranchLevelManager& manager = BranchLevelManager::instance();
  ASSERT_FALSE(manager.unLocakBranchLevelList().empty());
  const BranchLevel& level = *manager.unLocakBranchLevelList().back();
  const int levelId = level.config().LevelID;

  manager.CloseLevel(levelId);
  // Neither passing nor unlocking may bring a closed level back.
  manager.PassBranchLevel(levelId);
  manager.UnlockBranchLevel();
  EXPECT_FALSE(level.isPass());
  EXPECT_EQ(manager.GetUnlockBranchLevel(levelId), nullptr);

  // The very same object has to return, as pointers are compared.
  manager.Reset();
  EXPECT_EQ(manager.GetUnlockBranchLevel(levelId), &level);
}

}  // namespace
}  // namespace tolvane
