#pragma once

#include <cstdint>

namespace engine {

// Which clock a timer, tween or clip follows: game time stops with the time scale, real time does not.
enum class Clock { Game, Real };

// The frame clocks, in seconds. They advance only by the steps handed to `Engine::Step`, so a run can
// be repeated exactly. For the calendar see `DeviceClock`.
class Time {
 public:
  // Allowed when a sum of steps is held against a duration: thirty frames of 1/30 s must make a second.
  static constexpr double kSlack = 1e-5;

  static float Delta() { return state_.delta; }
  static float RealDelta() { return state_.realDelta; }
  static float Delta(Clock clock) { return clock == Clock::Game ? Delta() : RealDelta(); }
  // Game time since start: the sum of every Delta().
  static float Now() { return static_cast<float>(state_.now); }
  // Time since start, whatever the time scale.
  static float RealNow() { return static_cast<float>(state_.realNow); }
  static std::int64_t Frame() { return state_.frame; }

  // A change takes effect with the next frame.
  static float Scale() { return state_.scale; }
  static void SetScale(float scale) { state_.scale = scale > 0 ? scale : 0; }

  // Frames a second that the window's loop does not exceed.
  static int FrameCap() { return state_.frameCap; }
  static void SetFrameCap(int framesPerSecond) { state_.frameCap = framesPerSecond; }

 private:
  friend class Engine;
  static void Reset();
  static void Advance(float realSeconds);

  struct Clocks {
    float delta = 0, realDelta = 0, scale = 1;
    double now = 0, realNow = 0;
    std::int64_t frame = 0;
    int frameCap = 60;
  };
  static Clocks state_;
};

}  // namespace engine
