#include "game/daily/tasks/online_time.h"

#include "engine/core/time.h"
#include "framework/core/events/s_event_system.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/daily/tasks/task_manager.h"

namespace tolvane {

void OnlineTime::Init() {
  cd_time_ = kMinute;
  const Task* task = TaskManager::instance().GetTaskById(kTaskId);
  if (task) accumulated_total_num_ = task->config().TaskNum;
  if (!task || task->taskState() == EnumTaskState::Locked) EndAccumulate();
}

void OnlineTime::CheckIsStartAccumulate(const Task& task) {
  if (Archive::Instance().level < GlobalConfig::TASK_OPEN) return;
  if (task.taskState() == EnumTaskState::DoTasking) return Reset();
  EndAccumulate();
}

void OnlineTime::Reset() {
  is_end_ = false;
  accumulated_num_ = 0;
}

void OnlineTime::Tick() {
  if (isEnd()) return;
  cd_time_ -= Time::RealDelta();
  if (cd_time_ <= 0) Refresh();
}

void OnlineTime::Refresh() {
  ++accumulated_num_;
  cd_time_ = kMinute;
  SEventSystem::Instance().Publish(EventID::ON_TASK_UPDATE_ONLINE_TIME);
  // The task page refreshes the tasks on this event, which restarts the count of a running task and ends it
  // for a completed one.
  if (!isEnd() && accumulated_num_ < accumulated_total_num_) return;
  EndAccumulate();
  Archive::Instance().Save();
}

}  // namespace tolvane
