/*
 * Shows a rising banner for each completed task. The event handler only queues the task's config
 * row; Tick takes one row per call, so tasks completed at the same moment start their banners one
 * tick apart. The queue holds pointers, so the rows must stay in place until they are shown.
 */
#include "game/daily/tasks/screen/task_complete_tip_panel.h"

#include "engine/motion/node_tweens.h"
#include "game/daily/tasks/task_manager.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr float kBannerEndY = 1125;  // beyond the top of the screen
constexpr float kBannerRestSeconds = 1, kBannerRiseSeconds = 3;

}  // namespace

void TaskCompleteTipPanel::Create(NodeRef root) {
  root_ = root;
  panel_ = root->Need("Panel");
  // Stays hidden itself; Tick uses it as the pattern and the starting position of the banners.
  panel_->SetActive(false);
  SEventSystem::Instance().Subscribe(EventID::ON_COMPLETE_TASK, this, &TaskCompleteTipPanel::OnCompleteTask);
}

// A task that was dropped as impossible may still complete, unseen.
void TaskCompleteTipPanel::OnCompleteTask(int id) {
  if (const Task* task = TaskManager::instance().GetTaskById(id))
    complet_task_queue_.push_back(&task->config());
}

void TaskCompleteTipPanel::Tick() {
  if (complet_task_queue_.empty()) return;
  const TaskConfig& row = *complet_task_queue_.front();
  complet_task_queue_.pop_front();

  const NodeRef banner = AddRow(panel_, root_, "Banner");
  banner->SetLocalPosition(panel_->LocalPosition());
  SetIcon(banner->Need<Image>("Left/icon"), row.IocnPath, row.Icon);
  SetText(banner->Need("taskDescription"), Localized(row.Name));
  // A banner lives about 4 seconds, 1 at rest and 3 rising, and then removes itself. Each has its
  // own node, so several can be on their way at once.
  TweenLocalY(banner, kBannerEndY, kBannerRiseSeconds).Delay(kBannerRestSeconds).OnComplete([banner] {
    banner->Destroy();
  });
  root_->SetActive(true);
}

}  // namespace tolvane
