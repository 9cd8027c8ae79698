#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

class TaskBox;

// Shows what a chest holds. A complete one is claimed here, once or, for a video, twice over.
class TaskBoxPopup {
 public:
  void Create(NodeRef root, std::function<void()> onClaimed);
  void ShowRewardPanel(TaskBox& taskBox);

 private:
  void InitRewardPanel(const TaskBox& taskBox);
  void OnClickRewardDoubleBtn();
  void OnVideoClosed(TaskBox& taskBox, bool isCompleted);
  void ReceiveReward(TaskBox& taskBox, int numMultiple);
  void PlayOpening(std::function<void()> showRewards);
  void ShowChestOpen(bool isOpen);

  NodeRef root_, details_;
  TaskBox* current_task_box_ = nullptr;
  std::function<void()> on_claimed_;
};

}  // namespace tolvane
