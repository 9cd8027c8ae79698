#include "framework/presentation/screen/fps_recorder.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

void FpsRecorder::Tick() {
  ++frame_;
  ++total_frame_;
  frame_time_ += Time::RealDelta();
  total_record_sec_ += Time::RealDelta();
  if (Time::RealNow() - last_update_time_ >= recordInterval) {
    TakeReading();
    last_update_time_ = Time::RealNow();
  }
  if (total_record_sec_ > 0) avg = static_cast<float>(total_frame_) / total_record_sec_;
}

void FpsRecorder::TakeReading() {
  if (frame_time_ <= 0) return;
  fps = static_cast<float>(frame_) / frame_time_;
  frame_ = 0;
  frame_time_ = 0;
  min = is_min_max_init_ ? std::min(min, fps) : fps;
  max = is_min_max_init_ ? std::max(max, fps) : fps;
  is_min_max_init_ = true;
}

void FpsRecorder::Reset() {
  total_record_sec_ = min = max = avg = 0;
  total_frame_ = 0;
  is_min_max_init_ = false;
}

std::string FpsRecorder::ToString() const {
  return FormatText("{0}\nmin:{1}\nmax{2}\navg:{3}", ToText(fps, "f1"), ToText(min, "f1"), ToText(max, "f1"),
                    ToText(avg, "f1"));
}

}  // namespace vantrobe
