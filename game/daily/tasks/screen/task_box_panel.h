#pragma once

#include <vector>

#include "game/base.h"
#include "game/daily/tasks/screen/task_box_popup.h"

namespace tolvane {

// The bar of completed tasks, with each chest standing at the count that opens it.
class TaskBoxPanel {
 public:
  void Create(NodeRef root);
  void RefreshTaskBoxData();

 private:
  struct TaskBoxItem {
    const TaskBox* box;
    NodeRef root;
  };

  void OnClickReceiveBtn(TaskBox& box);
  void PlaceChest(const TaskBoxItem& item) const;

  NodeRef root_;
  std::vector<TaskBoxItem> task_box_item_list_;
  TaskBoxPopup reward_panel_;
};

}  // namespace tolvane
