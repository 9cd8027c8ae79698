/*
 * Deals the tasks out to a fixed set of rows. Each change of a task makes the manager rebuild its
 * lists by state; the rows are then bound again from the first one on, and those left over are
 * hidden.
 */
#include "game/daily/tasks/screen/task_panel.h"

#include "engine/ui/rect.h"
#include "game/daily/tasks/task_manager.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

void TaskPanel::Create(NodeRef root) {
  task_content_ = root->Need("ScrollView/Viewport/Content");
  task_complete_do_content_ = task_content_->Need("CompleteAndDoTask");
  task_finish_lock_content_ = task_content_->Need("FinishAndLockTask");
  // Rows are made for the tasks present now, so the manager must be loaded first. Later its list
  // only shrinks, so the rows suffice.
  for (int i = 0; i < TaskManager::instance().GetTaskCount(); ++i)
    task_item_list_.emplace_back(
        AddRow(root->Need("taskItem"), task_complete_do_content_, "Task_" + ToText(i)));
  SEventSystem::Instance().Subscribe(EventID::REF_TASK_DATA, this, &TaskPanel::OnRefreshTaskData);
}

void TaskPanel::OnRefreshTaskData() {
  using enum EnumTaskState;
  TaskManager& manager = TaskManager::instance();
  // The argument must be true: with false the manager rebuilds nothing, and the rows would show
  // the old lists.
  manager.RefreshTaskData(true);

  auto row = task_item_list_.begin();
  // The row iterator runs on across both calls while the position restarts. With 2 complete and 3
  // counting tasks, the second group begins with the sixth row, at position 0.
  const auto fill = [&](NodeRef group, std::initializer_list<EnumTaskState> states) {
    int position = 0;
    for (const EnumTaskState state : states) {
      for (Task* task : manager.TasksIn(state)) (row++)->Show(*task, group, position++);
    }
  };
  fill(task_complete_do_content_, {CompleteTask, DoTasking});
  fill(task_finish_lock_content_, {FinishTask, Locked});
  for (; row != task_item_list_.end(); ++row) row->Hide();
}

void TaskPanel::ResetPanelPosition() {
  const Handle<Rect> content = task_content_->Need<Rect>();
  content->SetPos({content->Pos().x, 0});
}

}  // namespace tolvane
