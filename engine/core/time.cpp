/*
 * Moves the shared frame clocks on by one step; the scale touches game time only, and DeviceClock
 * gets the unscaled step.
 */
#include "engine/core/time.h"

#include "engine/core/device_clock.h"

namespace engine {

Time::Clocks Time::state_;

// Puts the scale and the frame cap back to their defaults too.
void Time::Reset() { state_ = {}; }

void Time::Advance(float realSeconds) {
  state_.realDelta = realSeconds;
  state_.delta = realSeconds * state_.scale;
  state_.realNow += state_.realDelta;
  state_.now += state_.delta;
  ++state_.frame;
  DeviceClock::Pass(realSeconds);
}

}  // namespace engine
