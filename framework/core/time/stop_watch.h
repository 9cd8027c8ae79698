#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrobe {

// Measures real work for timing lines in the log, so it runs on even when the device clock is simulated.
class StopWatch {
 public:
  static StopWatch& global();

  void Start();
  void Stop();
  double PassedMs() const;
  // "<msg> use: <ms>ms".
  std::string Line(std::string_view msg) const;
  // Logs the Line.
  void Print(std::string_view msg) const;

 private:
  static double NowMs();

  double start_time_ = NowMs();
  std::optional<double> stop_time_;
};

}  // namespace vantrobe
