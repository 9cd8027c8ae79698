#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

// A task chest.
struct TaskBoxConfig : Config {
  // Finished tasks that open it. The last chest's shrinks when a task is dropped as impossible.
  mutable int TaskAskNum = 0;
  std::vector<int> RewardType;  // EnumTaskRewardType values
  std::vector<int> RewardNum;   // the amount of each

  FIELDS(TaskAskNum, RewardType, RewardNum)
};

}  // namespace tolvane
