#pragma once

#include "game/base.h"
#include "game/core/config/rows/task_operation_config.h"

namespace tolvane {

// What a task's go-to button does. It skips the level gates of the home screen's menu.
struct Operation {
  // Throws, with nothing done, when the parameter that `type` needs is missing or no whole number.
  static void Execute(EnumOperationType type, const ParamMap& params);
};

}  // namespace tolvane
