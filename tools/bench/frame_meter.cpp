/*
 * Times a session's frames through its runFrame hook, which stays set for as long as the meter
 * lives. Measure runs the frame and notes the time, then draws if asked and notes it again from
 * the same start, so frame time includes simulation time.
 */
#include "tools/bench/frame_meter.h"

#include <algorithm>

#include "engine/render/display.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // Needs at least one sample. Of 600, a share of 0.99 picks index 593 and a share of 1 the
  // slowest.
  return samples.at(static_cast<std::size_t>(std::lround(share * static_cast<double>(samples.size() - 1))));
}

}  // namespace

double MillisecondsSince(Watch::time_point start) {
  return std::chrono::duration<double, std::milli>(Watch::now() - start).count();
}

FrameMeter::FrameMeter(Session& session, bool draws) : session_(session) {
  session_.runFrame = [this, draws](const std::function<void()>& frame) { Measure(frame, draws); };
}

// The hook captures this, so it must not outlive the meter.
FrameMeter::~FrameMeter() { session_.runFrame = nullptr; }

void FrameMeter::Measure(const std::function<void()>& frame, bool draws) {
  const Watch::time_point start = Watch::now();
  frame();
  simulation_ms_.push_back(MillisecondsSince(start));
  if (draws) {
    const DrawStats stats = session_.GetDisplay().Draw(kWidth, kHeight);
    drawCalls = std::max(drawCalls, stats.drawCalls);
    triangles = std::max(triangles, stats.triangles);
  }
  frame_ms_.push_back(MillisecondsSince(start));
}

double FrameMeter::SimulationMs(double share) const { return Percentile(simulation_ms_, share); }
double FrameMeter::FrameMs(double share) const { return Percentile(frame_ms_, share); }

}  // namespace playtest
