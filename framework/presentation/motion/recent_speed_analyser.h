#pragma once

#include <vector>

#include "engine/math/math.h"
#include "framework/base.h"

namespace vantrobe {

struct MoveStepInfo {
  float time = 0;
  float distance = 0;  // since the sample before
};

// The speed of something over its last few moments, from position samples.
class RecentSpeedAnalyser {
 public:
  explicit RecentSpeedAnalyser(float windowSeconds) : recent_interval_(windowSeconds) {}

  void SaveStepInfo(const Vec3& position, float now);
  void RemoveOutTimeDatas(float now);
  void Clear() { recent_move_datas_.clear(); }

  int recentDataCount() const { return static_cast<int>(recent_move_datas_.size()); }
  bool IsAnalyseValid() const { return recentDataCount() >= 2; }
  float RecentTotalTime() const;
  // Units a second. The way to the oldest sample counts too, though its time does not.
  float CalcRecentSpeed() const;

 private:
  // Newest first. Held by value, so a warm analyser allocates nothing.
  std::vector<MoveStepInfo> recent_move_datas_;
  Vec3 last_step_pos_;
  float recent_interval_;
};

}  // namespace vantrobe
