/*
 * Counts a bus event into a task's save record and derives the state from it. Completion follows
 * from the count and the claim from the record's flag, while the unlocking is also kept in a
 * member. A count, a claim and a reset each publish REF_TASK_DATA, whose listener rebuilds the
 * manager's lists, so a caller must not be looping over those lists meanwhile.
 */
#include "game/daily/tasks/task.h"

#include <algorithm>
#include <cctype>

#include "framework/core/events/s_event_system.h"
#include "framework/core/text/format_text.h"
#include "game/core/archive/archive.h"
#include "game/core/event_id.h"
#include "game/core/flow/game.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/analytics/analyze_id.h"

namespace tolvane {

std::string Task::EventName() const {
  std::string name = config_.TaskEvent;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name;
}

Task::Task(const TaskConfig& config) : config_(config), data_(Archive::Instance().GetTaskData(config.ID)) {
  // The record is shared with the archive, so what the task writes into it is the save data
  // itself.
  if (!data_) data_ = AddRecord(Archive::Instance().tasks, {.id = config.ID});
  is_unlocked_ = data_->isUnlcoked;
  SEventSystem::Instance().Subscribe(EventName(), this, &Task::OnUpdateTaskProgress);
}

EnumTaskState Task::taskState() const {
  // Completion is tested before the lock, since a task can count from its level on, even before
  // UnlockTask has opened it.
  if (IsComplete()) return data_->isReceiveReward ? EnumTaskState::FinishTask : EnumTaskState::CompleteTask;
  return is_unlocked_ ? EnumTaskState::DoTasking : EnumTaskState::Locked;
}

float Task::completionDegree() const {
  // With a target of 0 and nothing counted the task is already complete, so the division is not
  // reached.
  return IsComplete() ? 1 : static_cast<float>(progress()) / static_cast<float>(config_.TaskNum);
}

bool Task::UnlockEnough() const { return Game::instance().PlayerLevel() >= config_.OpenLevel; }

void Task::UnlockTask() {
  if (is_unlocked_ || !UnlockEnough()) return;
  is_unlocked_ = data_->isUnlcoked = true;
  Archive::Instance().SetUnlockTaskFirstShowValue(ID(), true);
}

void Task::OnUpdateTaskProgress() {
  // Once complete, a task ignores further events, so its count stops at the target and the
  // completion is announced once.
  if (!UnlockEnough() || IsComplete()) return;
  SEventSystem& bus = SEventSystem::Instance();
  ++data_->currentValue;
  if (IsComplete()) {
    Archive::Instance().ModTaskCompleteNum(1, false);
    bus.Publish(EventID::ON_COMPLETE_TASK, ID());
    // Of the level played, also on a result that has counted it as passed already.
    AnalyseSDK::Event(AnalyzeID::TASK_FINISH, ToText(ID()), Game::instance().PlayerLevel());
  }
  bus.Publish(EventID::REF_TASK_DATA);
}

bool Task::ReceiveReward() {
  if (taskState() != EnumTaskState::CompleteTask) return false;
  // Set before the event, so the rebuild that follows already files the task as finished.
  data_->isReceiveReward = true;
  SEventSystem::Instance().Publish(EventID::REF_TASK_DATA);
  return true;
}

// Replaces the whole record, count and claim included. The unlocked member keeps its value, so a
// task opened earlier is not marked as new again.
void Task::Reset() {
  *data_ = {.id = ID(), .isUnlcoked = UnlockEnough()};
  SEventSystem::Instance().Publish(EventID::REF_TASK_DATA);
}

}  // namespace tolvane
