#pragma once

#include <string>

#include "framework/base.h"

namespace vantrobe {

// Frame-rate statistics over real time. Its owner ticks it once a frame.
class FpsRecorder {
 public:
  explicit FpsRecorder(float interval) : recordInterval(interval) {}

  void Tick();
  // Forgets the lowest, highest and average rates.
  void Reset();
  std::string ToString() const;

  float recordInterval;  // seconds between two readings of `fps`
  float fps = 0, min = 0, max = 0, avg = 0;

 private:
  void TakeReading();

  bool is_min_max_init_ = false;
  float last_update_time_ = 0;
  float frame_time_ = 0, total_record_sec_ = 0;
  int frame_ = 0, total_frame_ = 0;
};

}  // namespace vantrobe
