/*
 * Describes a table row that pairs a task with an operation and its parameters.
 */
#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

enum class EnumOperationType { NONE, SWITCH_UI, OPEN_BAG, FIGHT };

// A task's go-to button.
struct TaskOperationConfig : Config {
  int TaskID = 0;
  // Empty braces give 0, which is NONE.
  EnumOperationType OperationType{};
  ParamMap OperationParams;

  FIELDS(TaskID, OperationType, OperationParams)
};

}  // namespace tolvane
