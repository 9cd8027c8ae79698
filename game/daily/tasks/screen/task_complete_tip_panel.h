#pragma once

#include <deque>

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

struct TaskConfig;

// The banner that rises over any screen when a task is completed. One starts each frame.
class TaskCompleteTipPanel {
 public:
  void Create(NodeRef root);
  void Tick();

 private:
  void OnCompleteTask(int id);

  NodeRef root_, panel_;
  std::deque<const TaskConfig*> complet_task_queue_;
};

}  // namespace tolvane
