/*
 * Draws one task into a list row and answers its two buttons. Show binds the row, then fills in
 * the texts and switches the parts that depend on the task's state. The buttons look up the bound
 * task when clicked, so they act on the one the row shows at that moment. After a claim the reward
 * is credited here, not by the task.
 */
#include "game/daily/tasks/screen/task_item.h"

#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/daily/rewards/get_panel.h"
#include "game/daily/tasks/operation.h"
#include "game/daily/tasks/task.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr int kRowRewardTypes = 3;  // injectors come only in chests

// The first row with the task's ID wins. Null means that no operation is configured for it.
const TaskOperationConfig* OperationOf(const Task& task) {
  for (const TaskOperationConfig& row : ConfigManager::task_operation_config.GetDatas()) {
    if (row.TaskID == task.ID()) return &row;
  }
  return nullptr;
}

// Coins are scaled by the archive, other rewards are taken as they stand. The amount shown and the
// amount paid both come from here, which keeps them in step.
int RewardAmount(const TaskConfig& row) {
  const bool isCoin = row.RewardType == EnumTaskRewardType::Coin;
  return isCoin ? Archive::Instance().GetGoldCoinNum(row.RewardNum) : row.RewardNum;
}

void AddRewardToLocal(EnumTaskRewardType type, int amount) {
  Archive& archive = Archive::Instance();
  switch (type) {
    case EnumTaskRewardType::Coin:
      RewardPopup().GetCoin(amount);
      return archive.ModGoldCoin(amount, false);
    case EnumTaskRewardType::Diamond:
      RewardPopup().GetDiamond(amount);
      return archive.ModDiamond(amount, false);
    case EnumTaskRewardType::Grenade:
      RewardPopup().GetGrenade(amount);
      return archive.ModGrenade(amount, false);
    case EnumTaskRewardType::BloodInjector:
      return;
  }
}

}  // namespace

TaskItem::TaskItem(NodeRef root) : root_(root), view_(root->Need("unlockView")) {
  BindButton(view_->Need("gotoBtn"), [this] { OnClickGotoBtn(); });
  BindButton(view_->Need("rewardBtn"), [this] { OnClickReceiveBtn(); });
}

void TaskItem::Show(Task& task, NodeRef group, int position) {
  task_ = &task;
  // The parent comes before the sibling index, because the index counts among the children of the
  // new group. A row that stays in its group is not reparented.
  if (root_->Parent() != group) root_->SetParent(group, Keep::Local);
  root_->SetSiblingIndex(position);
  root_->SetActive(true);
  ShowTask();
  ShowState();
}

void TaskItem::Hide() { root_->SetActive(false); }

void TaskItem::ShowTask() {
  const TaskConfig& row = task_->config();
  SetText(root_->Need("name"), Localized(row.Name));
  SetText(root_->Need("unlockInfo/text"), Localized("TASK_OPEN", row.OpenLevel));
  SetText(view_->Need("description"), Localized(row.Describe));
  SetText(view_->Need("progressText"), FormatText("{0}/{1}", task_->progress(), row.TaskNum));
  view_->Need<Image>("progressBar/Fill")->fill = task_->completionDegree();
  SetText(view_->Need("rewardInfo/num"), "X" + ToText(RewardAmount(row)));
  // Node type1 belongs to reward type 1, and so on; exactly the matching picture stays on, or none
  // for a type above 3.
  for (int type = 1; type <= kRowRewardTypes; ++type)
    view_->Need("rewardInfo/type" + ToText(type))->SetActive(type == static_cast<int>(row.RewardType));
}

void TaskItem::ShowState() {
  using enum EnumTaskState;
  const TaskConfig& row = task_->config();
  const EnumTaskState state = task_->taskState();
  const TaskOperationConfig* operation = OperationOf(*task_);
  // A missing operation row and one of type NONE come to the same: no go-to button.
  const bool hasWayThere = operation && operation->OperationType != EnumOperationType::NONE;
  const bool hasProgress = state == DoTasking || state == CompleteTask;

  // The locked picture is found by name: an icon called "gun" becomes "gun_0".
  SetIcon(root_->Need<Image>("taskIcon/icon"), row.IocnPath, state == Locked ? row.Icon + "_0" : row.Icon);
  // Every part is set on each call, since the row may have shown a task in another state before.
  // The paths under unlockView are set for a locked task too, but stay out of sight with their
  // parent.
  const std::pair<std::string_view, bool> parts[] = {
      {"bg", state != Locked},
      {"taskIcon/bgLock", state == Locked},
      {"unlockInfo", state == Locked},
      {"unlockView", state != Locked},
      {"unlockView/progressText", hasProgress},
      {"unlockView/progressBar", hasProgress},
      {"unlockView/newTip", state == DoTasking && Archive::Instance().IsFirstShowUnlockTask(row.ID)},
      {"unlockView/completeTip", state == CompleteTask},
      {"unlockView/rewardBtn", state != FinishTask},
      {"unlockView/rewardBtn/BgComplete", state == CompleteTask},
      {"unlockView/receivedTip", state == FinishTask},
      {"unlockView/gotoBtn", hasWayThere && !task_->IsComplete()},
  };
  for (const auto& [path, isShown] : parts) root_->Need(path)->SetActive(isShown);
}

void TaskItem::OnClickGotoBtn() {
  const TaskOperationConfig* operation = OperationOf(*task_);
  // The same conditions decide whether the button is shown; here they also guard the use of the
  // pointer below.
  if (!operation || task_->IsComplete()) return;
  PlaySound(AudioID::SOUND_CLICK01);
  Operation::Execute(operation->OperationType, operation->OperationParams);
}

void TaskItem::OnClickReceiveBtn() {
  // The claim rebinds this row to another task.
  Task& task = *task_;
  // The reward button is visible while the task still counts, so a click that comes too early gets
  // only a sound.
  if (!task.IsComplete()) return PlaySound(AudioID::SOUND_CLICK02);
  // ReceiveReward returns false for a task already claimed, and then nothing is paid. The type and
  // amount are read after it, by which time task_ may point to another task, so they must come
  // from the local reference.
  if (task.ReceiveReward()) AddRewardToLocal(task.config().RewardType, RewardAmount(task.config()));
  PlaySound(AudioID::SOUND_LEVELUP01);
}

}  // namespace tolvane
