#pragma once

#include <deque>

#include "game/base.h"
#include "game/daily/tasks/screen/task_item.h"

namespace tolvane {

// The list of tasks: waiting rewards, then those that count, the claimed and the locked. Its rows are made
// once, and rebound at every change of a task, also while the page is closed.
class TaskPanel {
 public:
  void Create(NodeRef root);
  void OnRefreshTaskData();
  // Scrolls to the top.
  void ResetPanelPosition();

 private:
  NodeRef task_content_, task_complete_do_content_, task_finish_lock_content_;
  std::deque<TaskItem> task_item_list_;
};

}  // namespace tolvane
