/*
 * Counts down to a fixed UTC second and works out the rest anew on each tick, so late or skipped
 * ticks do not add up to an error. Start ticks once itself, so both callbacks can run before it
 * returns.
 */
#include "framework/core/time/world_second_cd.h"

#include <algorithm>

#include "framework/core/time/time_helper.h"

namespace vantrobe {

void WorldSecondCD::Start(int countdown_sec) { Start(TimeHelper::UTCNow(), countdown_sec); }

void WorldSecondCD::Start(int64_t start_sec_time, int countdown_sec) {
  start_sec_time_ = start_sec_time;
  countdown_sec_ = countdown_sec;
  // No clamped count equals -1, so the first tick reports even a countdown of 0.
  left_sec_ = -1;
  is_complete_ = false;
  Tick();
}

void WorldSecondCD::Tick() {
  if (is_complete_) return;
  const int64_t left = std::max<int64_t>(countdown_sec_ + start_sec_time_ - TimeHelper::UTCNow(), 0);
  if (left != left_sec_) {
    left_sec_ = left;
    if (const auto callback = onLeftSecondsChange) callback();
  }
  if (left == 0) Complete();
}

void WorldSecondCD::Complete() {
  if (is_complete_) return;
  // Set before the callback, so that a Start made from there is not marked complete afterwards.
  is_complete_ = true;
  if (const auto callback = onComplete) callback();
}

}  // namespace vantrobe
