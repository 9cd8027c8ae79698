#pragma once

#include <array>

#include "engine/motion/timer.h"
#include "game/core/branch/branch_conditions.h"
#include "game/core/branch/panels/pass_conditions_item.h"

namespace tolvane {

class BattleBranch;
class BranchLevelEndPanel;

// The pass conditions of a branch battle and their rings on the HUD. Every monster must die, whether or not
// the level lists that and so shows its ring.
class BranchGoals {
 public:
  BranchGoals(BattleBranch& battle, const BranchConditions& conditions)
      : battle_(battle), conditions_(conditions) {}

  void Create(NodeRef hud);
  // Fresh counters and rings, and the countdown's start.
  void PassConditionsSetting();
  // Stops the counting; the flags stay for the game flow to read.
  void OnBattleOver();
  void Reset();

  bool AreMet() const { return is_pass_level_ && is_pass_time_ && is_pass_hurt_ && is_pass_head_shoot_; }
  void MeetAll() { is_pass_level_ = is_pass_time_ = is_pass_hurt_ = is_pass_head_shoot_ = true; }
  bool IsOutOfHits() const { return !is_pass_hurt_; }
  void SetEndPanel(BranchLevelEndPanel& panel) const;

 private:
  // Shows the ring if the level has that condition.
  bool Begin(PassConditionsItem& ring, EnumConditionsType kind, RingColor color) const;
  std::array<PassConditionsItem*, 4> Rings();
  void CancelTimer() { timer_.Cancel(); }
  void ResetPassConditonsState();

  void OnMonsterDead();
  void OnSecond();
  void OnHitRole(int value);
  void SetHurtProgress();
  void OnHeadShoot();
  void SetHeadShootProgress();

  BattleBranch& battle_;
  const BranchConditions& conditions_;
  NodeRef cur_level_, pass_conditions_;
  PassConditionsItem pass_level_item_, within_time_item_, within_hurt_item_, within_headshoot_item_;
  bool is_pass_level_ = false, is_pass_time_ = true, is_pass_hurt_ = true, is_pass_head_shoot_ = true;
  int dead_count_ = 0, head_shoot_count_ = 0;
  int time_count_ = 0, hurt_count_ = 0;  // seconds and hits left
  Timer timer_;
};

}  // namespace tolvane
