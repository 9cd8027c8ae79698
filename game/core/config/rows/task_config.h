#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

enum class EnumTaskRewardType { Coin = 1, Diamond, Grenade, BloodInjector };

// A daily task.
struct TaskConfig : Config {
  std::string Name, Describe;  // text keys
  std::string IocnPath, Icon;  // joined as they are; "_0" added for the locked look
  int TaskType = 0;            // accepted but unused
  std::string TaskEvent;       // the counted event's name, in upper case
  int TaskNum = 0;
  int OpenLevel = 0;
  EnumTaskRewardType RewardType{};
  // Coins are a base amount. The online-time task's grows when another task is dropped as impossible.
  mutable int RewardNum = 0;

  FIELDS(Name, Describe, IocnPath, Icon, OPTIONAL_FIELD(TaskType), TaskEvent, TaskNum, OpenLevel, RewardType,
         AT_LEAST_FIELD(RewardNum, 0))
};

}  // namespace tolvane
