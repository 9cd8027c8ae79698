/*
 * Runs a cooldown on times handed in by its owner, calling onComplete once per run.
 */
#include "framework/core/time/cd.h"

#include <algorithm>

namespace vantrobe {

void CD::Start(float time) {
  if (is_complete_) Restart(time);
}

void CD::Restart(float time) {
  start_time_ = time;
  is_complete_ = false;
  CompleteCheck(time);
}

void CD::CompleteCheck(float time) {
  if (time >= start_time_ + sec_) Complete();
}

void CD::Complete() {
  if (is_complete_) return;
  is_complete_ = true;
  // Called through a copy, so the callback may replace or clear onComplete while it runs.
  if (const auto callback = onComplete) callback();
}

float CD::Percent(float time) const {
  // A zero length must not reach the division.
  return is_complete_ || sec_ == 0 ? 1 : std::clamp((time - start_time_) / sec_, 0.0f, 1.0f);
}

}  // namespace vantrobe
