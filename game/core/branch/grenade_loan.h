#pragma once

#include "framework/core/singleton.h"
#include "game/base.h"

namespace tolvane {

struct BranchLevelConfig;

// A level that hands out grenades refunds each throw, but the hand takes one only from a stock that is not
// empty. So a player who has none is lent one for the length of the battle.
class GrenadeLoan : public Singleton<GrenadeLoan> {
 public:
  void LendIfNeeded(const BranchLevelConfig& row);
  // Does nothing unless one is on loan.
  void TakeBack();

 private:
  bool is_lent_ = false;
};

}  // namespace tolvane
