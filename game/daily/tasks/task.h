#pragma once

#include <memory>
#include <string>

#include "game/base.h"
#include "game/core/archive/archive_records.h"
#include "game/core/config/rows/task_config.h"

namespace tolvane {

enum class EnumTaskState {
  Locked,
  DoTasking,
  CompleteTask,  // its reward waits
  FinishTask,    // its reward is taken
};

// A daily task: counts one event of the bus, straight into its save record, and never saves.
// It stays subscribed for good, so it must live as long as the process.
class Task {
 public:
  explicit Task(const TaskConfig& config);
  Task(const Task&) = delete;

  int ID() const { return config_.ID; }
  const TaskConfig& config() const { return config_; }
  // The counted event, as the bus spells it.
  std::string EventName() const;
  EnumTaskState taskState() const;
  int progress() const { return data_->currentValue; }
  // From 0 to 1.
  float completionDegree() const;
  bool IsComplete() const { return progress() >= config_.TaskNum; }

  // Opens the task, and marks it as new, once the player has reached its level.
  void UnlockTask();
  // Whether the claim is accepted. The caller grants the reward.
  bool ReceiveReward();
  void Reset();

 private:
  bool UnlockEnough() const;
  void OnUpdateTaskProgress();

  const TaskConfig& config_;
  std::shared_ptr<ArchiveTask> data_;
  bool is_unlocked_;  // the record's flag is rewritten by a reset; this one is not
};

}  // namespace tolvane
