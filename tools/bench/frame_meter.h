#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace playtest {

class Session;

using Watch = std::chrono::steady_clock;
double MillisecondsSince(Watch::time_point start);

// For as long as it lives, draws each of a session's frames to the end and records what it cost.
class FrameMeter {
 public:
  static constexpr int kWidth = 720, kHeight = 1280;

  FrameMeter(Session& session, bool draws);
  ~FrameMeter();

  // `share` is from 0 to 1: 0.5 gives the median.
  double SimulationMs(double share) const;
  double FrameMs(double share) const;
  // The most of any frame.
  int drawCalls = 0, triangles = 0;

 private:
  void Measure(const std::function<void()>& frame, bool draws);

  Session& session_;
  std::vector<double> simulation_ms_, frame_ms_;
};

}  // namespace playtest
