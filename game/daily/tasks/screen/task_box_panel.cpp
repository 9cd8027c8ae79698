/*
 * Sets the chests along the progress bar and opens the claim popup for the one clicked. Create
 * pairs the manager's boxes with numbered nodes, then subscribes one refresh to two events, so a
 * change in the completed count or in a chest's data redraws them all. The popup calls the same
 * refresh after a claim. Boxes are held by pointer and reference, so the manager must keep them in
 * place.
 */
#include "game/daily/tasks/screen/task_box_panel.h"

#include <algorithm>

#include "engine/ui/rect.h"
#include "game/core/archive/archive.h"
#include "game/daily/tasks/task_manager.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

// A whole of 0 counts as 1, which avoids dividing by zero: 3 of 12 gives 0.25, 0 of 0 gives 0.
float ShareOf(int part, int whole) {
  return static_cast<float>(part) / static_cast<float>(std::max(whole, 1));
}

}  // namespace

void TaskBoxPanel::Create(NodeRef root) {
  root_ = root;
  int number = 0;
  for (TaskBox& box : TaskManager::instance().taskBoxs()) {
    // The number goes by the order of the boxes, not by ID, and also advances past a missing node,
    // so the later chests keep their own.
    const NodeRef chest = root->Find("box" + ToText(++number));
    if (!chest) continue;
    BindButton(chest->Need("receiveBtn"), [this, &box] { OnClickReceiveBtn(box); });
    task_box_item_list_.push_back({&box, chest});
  }
  reward_panel_.Create(root->Need("RewardPanel"), [this] { RefreshTaskBoxData(); });
  for (const char* event : {EventID::REF_TASK_COMPLETE_NUM, EventID::REF_TASK_BOX_DATA})
    SEventSystem::Instance().Subscribe(event, this, &TaskBoxPanel::RefreshTaskBoxData);
}

void TaskBoxPanel::RefreshTaskBoxData() {
  const int completed = Archive::Instance().taskCompleteNum;
  SetText(root_->Need("completeNum/num"), Localized("TASK_PROGRESS") + " " + ToText(completed));
  root_->Need<Image>("progress/Fill")->fill = ShareOf(completed, TaskManager::instance().GetTaskCount());
  for (const TaskBoxItem& item : task_box_item_list_) {
    SetText(item.root->Need("numBg/num"), ToText(item.box->config().TaskAskNum));
    item.root->Need("receiveBtn/imageLock")->SetActive(!item.box->isReceiveReward());
    item.root->Need("receiveBtn/imageReceived")->SetActive(item.box->isReceiveReward());
    item.root->Need("receiveBtn/open")->SetActive(item.box->CanReceive());
    PlaceChest(item);
  }
}

void TaskBoxPanel::PlaceChest(const TaskBoxItem& item) const {
  // Looked up anew each time, since dropping an impossible task lowers the last chest's ask.
  int highestAsk = 0;
  for (const TaskBox& box : TaskManager::instance().taskBoxs())
    highestAsk = std::max(highestAsk, box.config().TaskAskNum);
  const Area bar = root_->Need<Rect>("progress/Fill")->ScreenArea();
  Vec3 position = item.root->Position();
  // With a highest ask of 12, a chest that asks 6 stands halfway along the bar and the one that
  // asks 12 at its right end.
  position.x = Lerp(bar.min.x, bar.max.x, ShareOf(item.box->config().TaskAskNum, highestAsk));
  item.root->SetPosition(position);
}

void TaskBoxPanel::OnClickReceiveBtn(TaskBox& box) {
  // A chest still short of its count passes this check too: the popup then shows its contents with
  // a confirm button in place of the claim buttons.
  if (box.isReceiveReward()) return Refuse(Localized("REWARDS") + Localized("TASK_RECEIVED"));
  PlaySound(AudioID::SOUND_CLICK01);
  reward_panel_.ShowRewardPanel(box);
}

}  // namespace tolvane
