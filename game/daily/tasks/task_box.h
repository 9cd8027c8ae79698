#pragma once

#include <memory>
#include <optional>

#include "game/base.h"
#include "game/core/archive/archive_records.h"
#include "game/core/config/rows/task_box_config.h"
#include "game/core/config/rows/task_config.h"

namespace tolvane {

// A task chest, which opens once a day when enough tasks are complete.
class TaskBox {
 public:
  explicit TaskBox(const TaskBoxConfig& config);

  int ID() const { return config_.ID; }
  const TaskBoxConfig& config() const { return config_; }
  bool isReceiveReward() const { return data_->isReceiveReward; }
  bool TaskBoxComplete() const;
  bool CanReceive() const { return TaskBoxComplete() && !isReceiveReward(); }
  // What it holds of that, with coins scaled to the player's level; none if its row gives no amount.
  std::optional<int> Amount(EnumTaskRewardType type) const;

  // Whether the claim is accepted. The caller grants the reward.
  bool ReceiveReward();
  void Reset();

 private:
  const TaskBoxConfig& config_;
  std::shared_ptr<ArchiveTask> data_;
};

}  // namespace tolvane
