/*
 * Times a stretch of work on the steady clock, so a change of the wall clock cannot bend a
 * reading. Start drops an earlier stop; until Stop is called a reading runs up to the present, and
 * after it the reading stays fixed.
 */
#include "framework/core/time/stop_watch.h"

#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

StopWatch& StopWatch::global() {
  // Built on first use, so without a Start its time counts from then.
  static StopWatch watch;
  return watch;
}

void StopWatch::Start() {
  start_time_ = NowMs();
  stop_time_.reset();
}

void StopWatch::Stop() { stop_time_ = NowMs(); }

double StopWatch::PassedMs() const {
  // Whole microseconds keep the subtraction's noise out of the log.
  return std::round((stop_time_.value_or(NowMs()) - start_time_) * 1000) / 1000;
}

std::string StopWatch::Line(std::string_view msg) const {
  return FormatText("{0} use: {1}ms", msg, PassedMs());
}

void StopWatch::Print(std::string_view msg) const { engine::Log::Message(Line(msg)); }

double StopWatch::NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace vantrobe
