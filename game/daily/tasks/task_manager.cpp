/*
 * Holds the tasks and chests, sorts the tasks by state, drops the impossible ones and begins each
 * task day. HandleTaskData is the centre: it applies the queued drops, then opens the tasks and
 * files them into the lists that TasksIn hands out. Tasks live in all_tasks_, while tasks_ points
 * to those still in play, so a drop only removes a pointer. Events published on the way can lead
 * back into HandleTaskData.
 */
#include "game/daily/tasks/task_manager.h"

#include <algorithm>
#include <utility>

#include "framework/core/events/s_event_system.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/daily/tasks/online_time.h"
#include "game/daily/tasks/task_day.h"

namespace tolvane {
namespace {

// Ignores null and a task already listed. The index must lie between 0 and the size of the list.
void InsertTaskToList(TaskManager::TaskList& list, Task* task, std::ptrdiff_t index) {
  if (task && std::ranges::find(list, task) == list.end()) list.insert(list.begin() + index, task);
}

// A counting task goes behind those that have come at least as far; any other goes last.
std::ptrdiff_t PlaceOf(const Task& task, const TaskManager::TaskList& list) {
  if (task.taskState() != EnumTaskState::DoTasking) return std::ssize(list);
  // Relies on the list running from most to least advanced, which each insertion preserves. Into
  // 0.8, 0.5, 0.5 a task at 0.6 goes to index 1, and one at 0.5 to index 3, behind its equals.
  return std::ranges::count_if(
      list, [&](const Task* other) { return other->completionDegree() >= task.completionDegree(); });
}

}  // namespace

void TaskManager::Load() {
  for (const TaskBoxConfig& row : ConfigManager::task_box_configs.GetDatas()) task_boxs_.emplace_back(row);
  // tasks_ points into all_tasks_, so that container must not move its elements as it grows.
  for (const TaskConfig& row : ConfigManager::task_configs.GetDatas())
    tasks_.push_back(&all_tasks_.emplace_back(row));
  // Comes after both loops, since a reset that is due goes through all boxes and tasks. The call
  // below files the tasks also when none was due.
  ChekcIsResetTask();
  HandleTaskData();
}

void TaskManager::RefreshTaskData(bool isPass) {
  if (isPass) HandleTaskData();
}

void TaskManager::HandleTaskData() {
  // Runs before the filing, so that a dropped task no longer turns up in any list.
  HandleCanNotCompleteTasks();
  for (TaskList& list : by_state_) list.clear();
  for (Task* task : tasks_) {
    // Opened before its state is read; otherwise a task whose level was just reached would be
    // filed as locked until the next rebuild.
    task->UnlockTask();
    if (task->config().TaskEvent == OnlineTime::kTaskEvent)
      OnlineTime::instance().CheckIsStartAccumulate(*task);
    TaskList& list = by_state_[static_cast<int>(task->taskState())];
    InsertTaskToList(list, task, PlaceOf(*task, list));
  }
}

// Only queues the ID, so a caller may add while it loops over the tasks.
void TaskManager::AddCanNotCompleteTask(int taskId) { can_not_complete_tasks_.push_back(taskId); }

void TaskManager::HandleCanNotCompleteTasks() {
  // The queue is emptied before the work begins, so a call that comes back here through an event
  // does not handle the same IDs again.
  for (const int id : std::exchange(can_not_complete_tasks_, {})) {
    const Task* task = GetTaskById(id);
    // An ID queued twice is no longer found the second time, so its reward is passed on once.
    if (!task) continue;
    std::erase(tasks_, task);
    // The reward number of the dropped task moves to the online-time task: 10 and 20 make 30. If
    // that task is the one dropped, it is already erased, the search gives null and nothing moves.
    if (const Task* heir = GetTaskById(OnlineTime::kTaskId))
      heir->config().RewardNum += task->config().RewardNum;
    // One task fewer can be completed, so the last chest asks one less. With 10 tasks and an ask
    // of 10, it would otherwise be out of reach.
    if (!task_boxs_.empty()) --task_boxs_.back().config().TaskAskNum;
    SEventSystem::Instance().Publish(EventID::REF_TASK_BOX_DATA);
  }
}

void TaskManager::ChekcIsResetTask() {
  Archive& archive = Archive::Instance();
  const std::optional<CalendarTime> local = RecordClock::LocalNow();
  // Without a known local time nothing is decided; a later call tries again.
  if (!local) return;
  const DayHour now{*RecordClock::Today(), local->hour};
  const DayHour last{archive.last_reset_task_time, archive.last_reset_task_hour};
  if (!IsTaskResetDue(last, now, GlobalConfig::TASK_RESET_TIME)) return;
  Reset();
  OnlineTime::instance().Reset();
}

void TaskManager::Reset() {
  // A copy: each task's reset has the lists rebuilt.
  for (Task* task : TaskList(tasks_)) task->Reset();
  for (TaskBox& box : task_boxs_) box.Reset();
  HandleTaskData();

  Archive& archive = Archive::Instance();
  // Without a present (the debug menu resets at any time), the day of the last reset stays.
  if (const std::optional<CalendarTime> local = RecordClock::LocalNow()) {
    archive.last_reset_task_time = *RecordClock::Today();
    // The hour is kept beside the date because a reset made before the reset hour is due again on
    // the same day.
    archive.last_reset_task_hour = local->hour;
  }
  archive.taskCompleteNum = 0;
}

Task* TaskManager::GetTaskById(int id) const {
  // Searches only the tasks in play, so a dropped one gives null although its object still exists.
  const auto found = std::ranges::find(tasks_, id, &Task::ID);
  return found == tasks_.end() ? nullptr : *found;
}

TaskBox* TaskManager::GetTaskBoxById(int id) {
  const auto found = std::ranges::find(task_boxs_, id, &TaskBox::ID);
  return found == task_boxs_.end() ? nullptr : &*found;
}

bool TaskManager::HasRewardWaiting() const {
  // Chests are judged by the present count, tasks by the lists of the last rebuild.
  return std::ranges::any_of(task_boxs_, &TaskBox::CanReceive) ||
         !TasksIn(EnumTaskState::CompleteTask).empty();
}

}  // namespace tolvane
