#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "game/base.h"

namespace tolvane {

class Task;

// Publishes the online-time task's event once for each minute of real time in which frames run, while that
// task counts. A minute that has begun is not saved.
class OnlineTime : public Singleton<OnlineTime> {
 public:
  static constexpr int kTaskId = 11;
  static constexpr std::string_view kTaskEvent = "ON_TASK_UPDATE_ONLINE_TIME";

  // After the tasks have been loaded.
  void Init();
  void Tick();
  // Runs or stops by the task's state.
  void CheckIsStartAccumulate(const Task& task);
  // Runs, from 0 minutes; the current minute's seconds are kept.
  void Reset();
  void EndAccumulate() { is_end_ = true; }
  bool isEnd() const { return is_end_; }

 private:
  static constexpr float kMinute = 60;

  void Refresh();

  float cd_time_ = kMinute;
  int accumulated_num_ = 0, accumulated_total_num_ = 0;  // minutes
  bool is_end_ = true;
};

}  // namespace tolvane
