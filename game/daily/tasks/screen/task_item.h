#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

class Task;

// A row of the task list. Its buttons call back into it, so it stays where it was made.
class TaskItem {
 public:
  explicit TaskItem(NodeRef root);
  TaskItem(const TaskItem&) = delete;

  // Binds the row to the task, as child number `position` of `group`.
  void Show(Task& task, NodeRef group, int position);
  void Hide();

 private:
  void ShowTask();
  void ShowState();
  void OnClickGotoBtn();
  void OnClickReceiveBtn();

  NodeRef root_, view_;
  Task* task_ = nullptr;
};

}  // namespace tolvane
