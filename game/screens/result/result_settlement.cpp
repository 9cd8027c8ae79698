/*
 * Pays out a result in two parts that repeat differently: coins by the difference from what was
 * paid before, everything else once per level.
 */
#include "game/screens/result/result_settlement.h"

#include <utility>

#include "game/core/archive/archive.h"
#include "game/core/branch/branch_level_manager.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/daily/offers/trial_weapon_panel.h"
#include "game/player/secondary/second_system.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {

void SettleResult(Level& level, int coins) {
  Archive& archive = Archive::Instance();
  // With 120 coins paid and a total of 240 now, this adds 120 and records 240. An equal or smaller
  // total changes nothing.
  if (coins > level.paidCoinNum) archive.ModGoldCoin(coins - std::exchange(level.paidCoinNum, coins), false);
  // The exchange stands first so that a lost level is marked too.
  if (std::exchange(level.isSettled, true) || !level.isPass) return;

  SecondSystem::instance().AddSecondaryWeapon(archive.activeSec, level.curSecNum);
  archive.ModDiamond(level.config->SuccessDiamonds, false);
  if (level.isBranchLevel()) return BranchLevelManager::instance().PassBranchLevel(level.levelID());
  if (archive.trialID != 0) UISystem::messageui().trialWeaponPanel().OnRecycleTrialGun();
  Game::instance().PassLevel();
}

}  // namespace tolvane
