#pragma once

#include <cstdint>
#include <string_view>

namespace vantrobe {

// The device's small services: a message, vibration, the store page and local notifications.
class Platform {
 public:
  static constexpr int kDefaultVibrateMs = 35;
  static constexpr int kMaxAmplitude = 255;

  // An AndroidPlatform, whose Java side the engine's host provides.
  static Platform& instance();

  virtual ~Platform() = default;

  int VibrateMs() const { return vibrate_ms_; }
  // 0 or less stores the default.
  void SetVibrateMs(int ms);
  int VibrateAmplitude() const { return vibrate_amplitude_; }
  // Clamped to 1..255.
  void SetVibrateAmplitude(int amplitude);

  virtual void Init() {}
  virtual void PopMsg(std::string_view /*msg*/) {}
  virtual void Vibrate() {}
  virtual void Rate() {}

  // Notifications are only logged, and their id is always 0.
  virtual int LocalNotify(int64_t delay_sec, std::string_view title, std::string_view message);
  virtual int LocalNotifyWithAppIcon(int64_t delay_sec, std::string_view title, std::string_view message);
  virtual void CancelLocalNotify(int /*id*/) {}
  virtual void ClearLocalNotify() {}

  bool enableVibrate = true;
  // The least game time between two vibrations, in seconds.
  float VibrateMinTime = 0.1f;

 protected:
  // Whether a vibration may happen now; if so, it is counted.
  bool TakeVibration();
  // The next free notification id, kept across runs.
  static int NewID();

 private:
  float last_vibrate_time_ = -1;
  int vibrate_ms_ = kDefaultVibrateMs;
  int vibrate_amplitude_ = 5;
};

class IOSPlatform : public Platform {
 public:
  void Vibrate() override { TakeVibration(); }
};

}  // namespace vantrobe
