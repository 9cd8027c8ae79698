/*
 * Runs the task page and its countdown. Opening first marks the tasks that can no longer be
 * finished, then refreshes the list, which makes the manager drop them, and draws the chests last,
 * since a drop lowers what the last chest asks. While the page ticks, it looks about once a second
 * whether a new task day has begun.
 */
#include "game/daily/tasks/screen/task_ui.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/core/time/time_helper.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/daily/tasks/task_manager.h"
#include "game/growth/talents/talent_tree.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

constexpr float kClockLookSeconds = 1;

// Only upgrades can run out.
int CountsStillPossible(const Task& task) {
  // EventName gives lower case, so the comparisons below hold only for constants spelled that way.
  const std::string event = task.EventName();
  if (event == EventID::ON_TASK_UPGRADE_GUNS) return GunSystem::instance().GetGunCanUpgradeNum();
  if (event == EventID::ON_TASK_UPGRADE_TECHNOLOGY) return TalentTree::instance().GetTalentCanUpgradeNum();
  // The full target as the remainder keeps the sum below from falling short, so such a task is not
  // marked.
  return task.config().TaskNum;
}

void CheckTaskCanComplete() {
  TaskManager& manager = TaskManager::instance();
  for (const Task* task : manager.tasks()) {
    // A task at 2 of 5 with 2 upgrades left can reach only 4 and is marked; with 3 left it stays.
    // The mark takes effect at the manager's next rebuild.
    if (task->progress() + CountsStillPossible(*task) < task->config().TaskNum)
      manager.AddCanNotCompleteTask(task->ID());
  }
}

void ClosePanel() {
  // Cleared on the way out, not on opening, so the marks for new tasks last through the visit.
  Archive::Instance().unlockTaskFirstShowDict.clear();
  UISystem::mainui().ShowStartUI();
  PlaySound(AudioID::SOUND_CLICK03);
}

}  // namespace

void TaskUI::OnCreate() {
  BindButton(node()->Need("ReturnBtn/btn"), ClosePanel);
  task_box_panel_.Create(node()->Need("TaskBoxPanel"));
  task_panel_.Create(node()->Need("TaskPanel"));
}

void TaskUI::OnOpen() {
  ShowCountdown();
  CheckTaskCanComplete();
  task_panel_.OnRefreshTaskData();
  task_panel_.ResetPanelPosition();
  task_box_panel_.RefreshTaskBoxData();
}

// Waits for the end of the opening, so the scene is still drawn while the page comes in. OnClose
// turns the camera on again.
void TaskUI::OnOpenComplete() { Game::instance().mainCamera()->SetEnabled(false); }

void TaskUI::OnClose() {
  Game::instance().mainCamera()->SetEnabled(true);
  UISystem::assetsui().CheckAssetsBar(true);
}

void TaskUI::OnTick() {
  // Starting from 0, the first tick looks at the clock at once. A long frame causes one look, not
  // several, as the wait is set anew instead of added to.
  resret_cd_time_ -= Time::Delta();
  if (resret_cd_time_ > 0) return;
  resret_cd_time_ = kClockLookSeconds;
  ShowCountdown();
  TaskManager::instance().ChekcIsResetTask();
}

void TaskUI::ShowCountdown() {
  SetText(node()->Need("TaskBoxPanel/resetInfo/timeText"),
          TimeHelper::GetLeftTimes(RecordClock::ShownNow(), GlobalConfig::TASK_RESET_TIME, 0, 0));
}

}  // namespace tolvane
