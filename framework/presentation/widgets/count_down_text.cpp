/*
 * Works out the time left from the clock on each update, rather than counting down, and rewrites
 * the text only when the number changes.
 */
#include "framework/presentation/widgets/count_down_text.h"

#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "framework/core/time/time_helper.h"

namespace vantrobe {

DEFINE_COMPONENT(CountDownText, Component, time_txt_);

void CountDownText::CountDown(int seconds, bool delay_seconds) {
  delay_seconds_ = delay_seconds;
  CountDown(TimeHelper::UTCNow(), seconds);
}

void CountDownText::CountDown(std::int64_t start_sec_time, int seconds) {
  if (!time_txt_) time_txt_ = node().Need<Text>();
  start_sec_time_ = start_sec_time;
  countdown_sec_ = seconds;
  // No remaining time is negative, so -1 forces the first write.
  show_countdown_sec_ = -1;
  is_countdown_ = true;
  OnUpdate();
}

void CountDownText::OnUpdate() {
  if (!is_countdown_) return;
  const std::int64_t now = TimeHelper::UTCNow();
  // Start 1000 with 60 seconds gives 15 at 1045, and 0 rather than -40 at 1100.
  const int remaining = std::max(0, ToInt(static_cast<double>(start_sec_time_ + countdown_sec_ - now)));
  if (std::exchange(show_countdown_sec_, remaining) != remaining) time_txt_->text = Format(remaining);
  is_countdown_ = remaining > 0;
  if (is_countdown_) return;
  // The running flag is already settled and the callback copied, so it may start a new countdown
  // or replace itself.
  if (const auto callback = onComplete) callback();
}

std::string CountDownText::Format(int seconds) const {
  if (delay_seconds_) return std::to_string(seconds);
  return formater_ ? formater_(seconds) : TimeHelper::GetTimeString(seconds);
}

}  // namespace vantrobe
