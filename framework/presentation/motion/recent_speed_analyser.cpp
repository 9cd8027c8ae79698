/*
 * Averages speed over a sliding window of time. SaveStepInfo drops expired steps and puts the new
 * one in front, and CalcRecentSpeed divides the summed distances by the time between the newest
 * and oldest steps.
 */
#include "framework/presentation/motion/recent_speed_analyser.h"

namespace vantrobe {

void RecentSpeedAnalyser::SaveStepInfo(const Vec3& position, float now) {
  RemoveOutTimeDatas(now);
  // With no step left in the window, the last position is unset or stale, so the new step counts
  // as no movement.
  const float distance = recent_move_datas_.empty() ? 0 : glm::distance(last_step_pos_, position);
  last_step_pos_ = position;
  recent_move_datas_.insert(recent_move_datas_.begin(), {now, distance});
}

void RecentSpeedAnalyser::RemoveOutTimeDatas(float now) {
  std::erase_if(recent_move_datas_,
                [&](const MoveStepInfo& step) { return now > step.time + recent_interval_; });
}

float RecentSpeedAnalyser::RecentTotalTime() const {
  return recent_move_datas_.empty() ? 0 : recent_move_datas_.front().time - recent_move_datas_.back().time;
}

float RecentSpeedAnalyser::CalcRecentSpeed() const {
  const float time = RecentTotalTime();
  // A single step spans no time, so the speed is 0 until a second, later one arrives.
  if (time == 0) return 0;
  float distance = 0;
  for (const MoveStepInfo& step : recent_move_datas_) distance += step.distance;
  return distance / time;
}

}  // namespace vantrobe
