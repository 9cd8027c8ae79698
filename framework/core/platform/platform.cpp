/*
 * Creates the single platform object on first use and provides what its subclasses share:
 * vibration settings, a limit on how often the device vibrates, and a stored counter for ids.
 */
#include "framework/core/platform/platform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "framework/base.h"
#include "framework/core/platform/android_platform.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

Platform& Platform::instance() {
  static Platform* platform = nullptr;
  if (!platform) {
    platform = new AndroidPlatform();
    platform->Init();
  }
  return *platform;
}

void Platform::SetVibrateMs(int ms) { vibrate_ms_ = ms > 0 ? ms : kDefaultVibrateMs; }

void Platform::SetVibrateAmplitude(int amplitude) {
  vibrate_amplitude_ = std::clamp(amplitude, 1, kMaxAmplitude);
}

int Platform::LocalNotify(int64_t delay_sec, std::string_view title, std::string_view message) {
  Log::Message(FormatText("notify {0} {1} after {2}", title, message, delay_sec));
  return 0;
}

int Platform::LocalNotifyWithAppIcon(int64_t delay_sec, std::string_view title, std::string_view message) {
  Log::Message(FormatText("notify with icon {0} {1} after {2}", title, message, delay_sec));
  return 0;
}

bool Platform::TakeVibration() {
  // With the default gap of 0.1, a vibration at 5.0 blocks one at 5.05. The refused request leaves
  // the stored time alone, so repeated requests do not prolong the wait.
  if (!enableVibrate || Time::Now() < last_vibrate_time_ + VibrateMinTime) return false;
  last_vibrate_time_ = Time::Now();
  return true;
}

int Platform::NewID() {
  constexpr std::string_view kNextIdKey = "next_local_notify_id";
  // Stored values below 1 count as 1. A stored 7 returns 7 and leaves 8 for the next call.
  const int id = std::max(Preferences::Get().GetInt(kNextIdKey), 1);
  Preferences::Get().SetInt(kNextIdKey, id + 1);
  return id;
}

}  // namespace vantrobe
