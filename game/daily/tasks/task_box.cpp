/*
 * Works out what a chest holds and keeps its claim in a save record. A chest counts nothing
 * itself: it compares the archive's one total of completed tasks with the ask in its row, so a
 * single completion can open several chests.
 */
#include "game/daily/tasks/task_box.h"

#include <algorithm>

#include "framework/core/events/s_event_system.h"
#include "game/core/archive/archive.h"
#include "game/core/event_id.h"

namespace tolvane {

TaskBox::TaskBox(const TaskBoxConfig& config)
    : config_(config), data_(Archive::Instance().GetTaskBoxData(config.ID)) {
  if (!data_) data_ = AddRecord(Archive::Instance().taskBoxs, {.id = config.ID, .isUnlcoked = true});
}

bool TaskBox::TaskBoxComplete() const { return Archive::Instance().taskCompleteNum >= config_.TaskAskNum; }

std::optional<int> TaskBox::Amount(EnumTaskRewardType type) const {
  // Types and amounts are parallel lists, and the shorter one sets the end. Two types with a
  // single amount give that amount for the first and none for the second. If a type is listed
  // twice, its first entry counts.
  for (std::size_t i = 0; i < std::min(config_.RewardType.size(), config_.RewardNum.size()); ++i) {
    if (config_.RewardType[i] != static_cast<int>(type)) continue;
    const int amount = config_.RewardNum[i];
    return type == EnumTaskRewardType::Coin ? Archive::Instance().GetGoldCoinNum(amount) : amount;
  }
  return std::nullopt;
}

bool TaskBox::ReceiveReward() {
  // A refused claim leaves the record untouched.
  if (!CanReceive()) return false;
  data_->isReceiveReward = true;
  return true;
}

void TaskBox::Reset() {
  data_->currentValue = 0;
  data_->isReceiveReward = false;
  Archive::Instance().ModTaskCompleteNum(0, true);
  SEventSystem::Instance().Publish(EventID::REF_TASK_COMPLETE_NUM);
}

}  // namespace tolvane
