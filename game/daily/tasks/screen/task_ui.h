#pragma once

#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"
#include "game/daily/tasks/screen/task_box_panel.h"
#include "game/daily/tasks/screen/task_panel.h"

namespace tolvane {

// The task page: the chests over the list of tasks, and the countdown to the next task day. Besides
// start-up, only this page notices that the day has come.
class TaskUI : public UIBase {
 private:
  void OnTick() override;
  void OnCreate() override;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnClose() override;

  void ShowCountdown();

  TaskBoxPanel task_box_panel_;
  TaskPanel task_panel_;
  float resret_cd_time_ = 0;  // seconds to the next look at the clock
};

}  // namespace tolvane
