#pragma once

#include <array>
#include <deque>
#include <vector>

#include "framework/core/singleton.h"
#include "game/daily/tasks/task.h"
#include "game/daily/tasks/task_box.h"

namespace tolvane {

// The day's tasks and chests. Nothing here saves: changes reach storage with the next save.
class TaskManager : public Singleton<TaskManager> {
 public:
  using TaskList = std::vector<Task*>;

  // Once, after the save record has been loaded.
  void Load();
  // With `isPass`, unlocks tasks and sorts them into the lists anew.
  void RefreshTaskData(bool isPass);
  // Starts the new task day if it has come.
  void ChekcIsResetTask();
  void Reset();

  // The next refresh drops the task for the rest of the run. Its reward goes to the online-time task, and
  // the last chest asks for one task fewer.
  void AddCanNotCompleteTask(int taskId);

  // None for a dropped task.
  Task* GetTaskById(int id) const;
  TaskBox* GetTaskBoxById(int id);
  int GetTaskCount() const { return static_cast<int>(tasks_.size()); }
  const TaskList& tasks() const { return tasks_; }
  // As of the last refresh, in table order; but of the counting ones the furthest come first.
  const TaskList& TasksIn(EnumTaskState state) const { return by_state_[static_cast<int>(state)]; }
  std::deque<TaskBox>& taskBoxs() { return task_boxs_; }
  // A chest, or a task as of the last refresh, waits to be claimed.
  bool HasRewardWaiting() const;

 private:
  void HandleTaskData();
  void HandleCanNotCompleteTasks();

  std::deque<Task> all_tasks_;  // with the dropped ones
  TaskList tasks_;
  std::array<TaskList, 4> by_state_;
  std::deque<TaskBox> task_boxs_;
  std::vector<int> can_not_complete_tasks_;  // until they are dropped
};

}  // namespace tolvane
