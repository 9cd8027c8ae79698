#pragma once

#include <functional>

#include "engine/motion/timer.h"
#include "game/core/branch/battle/branch_goals.h"
#include "game/core/branch/battle/branch_limits.h"
#include "game/core/branch/panels/branch_level_conditions_ui_comp.h"

namespace tolvane {

// The rules of a branch battle, on the HUD's node: it runs the goals and the limits, gives the verdict and
// has its own exit dialog. A battle has one verdict; whatever would give another is ignored.
class BattleBranch {
 public:
  // Before the HUD subscribes its widgets, which read the budgets that the same events change.
  void Create(NodeRef obj);
  // Each time the HUD opens on a branch level.
  void Open();
  // Each time the HUD closes, on any level. Resets the rules, unless the battle goes on after a revive offer.
  void Close();

  // Half a second after the player's death.
  void OnRoleDead();
  void OnFailed() { OnBattleOver(false); }
  void OnReturnBtnClick();
  void GMPassBranchLevel();

  BranchLimits& limits() { return limits_; }
  const BranchGoals& goals() const { return goals_; }

  // For the goals and the limits.
  bool isLevelOver() const { return is_level_over_; }
  void BattleOver();
  // The outcome is decided, and the verdict follows after a look at it. `isCutShort` darkens the screen.
  void BattleOverAfter(float seconds, bool isCutShort);

  std::function<void()> changeGunComplete;  // the limits have put another gun in hand, or none was to be had
  bool is_battle_init = false;              // from the HUD's first opening in a battle to its first closing

 private:
  void OnClose();
  void OnBattleOver(bool isSuccess);
  void OnExitGame(bool isEnter);
  void StopJudging();

  NodeRef mask_anim_, return_btn_, branch_exit_panel_;
  BranchConditions conditions_;
  BranchGoals goals_{*this, conditions_};
  BranchLimits limits_{*this, conditions_};
  BranchLevelConditionsUIComp conditions_ui_comp_;
  bool is_level_over_ = true;
  bool awaits_verdict_ = false;
  Timer verdict_timer_;
};

}  // namespace tolvane
