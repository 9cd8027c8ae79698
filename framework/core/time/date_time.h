#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/device_clock.h"

namespace vantrobe {

// A signed duration. Its parts truncate toward zero and share its sign.
struct TimeSpan {
  static constexpr int64_t kSecond = 1000;
  static constexpr int64_t kMinute = 60 * kSecond;
  static constexpr int64_t kHour = 60 * kMinute;
  static constexpr int64_t kDay = 24 * kHour;

  int64_t milliseconds = 0;

  int Days() const { return static_cast<int>(milliseconds / kDay); }
  int Hours() const { return static_cast<int>(milliseconds % kDay / kHour); }
  int Minutes() const { return static_cast<int>(milliseconds % kHour / kMinute); }
  int Seconds() const { return static_cast<int>(milliseconds % kMinute / kSecond); }
  double TotalSeconds() const { return static_cast<double>(milliseconds) / kSecond; }
  double TotalHours() const { return static_cast<double>(milliseconds) / kHour; }
  double TotalDays() const { return static_cast<double>(milliseconds) / kDay; }

  auto operator<=>(const TimeSpan&) const = default;
};

// A date and time as the device's wall clock shows it, to the millisecond. Sums and differences are those
// of the clock face: a day has 24 hours even when the zone changes its offset.
class DateTime {
 public:
  // 1970-01-01 00:00:00.
  constexpr DateTime() = default;
  // Throws for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Now();
  // Seconds since 1970-01-01 00:00 UTC.
  static DateTime FromUtcSeconds(int64_t seconds);
  int64_t ToUtcSeconds() const;

  // The saved form: bit 63 set, and the instant in the low 62 bits as UTC ticks of 100 ns since 0001-01-01.
  // 0 reads as 0001-01-01 00:00:00.
  static DateTime FromBinary(int64_t binary);
  int64_t ToBinary() const;

  engine::CalendarTime Calendar() const;
  // The same day at 00:00.
  DateTime Date() const;

  DateTime AddHours(int64_t hours) const { return *this + TimeSpan{hours * TimeSpan::kHour}; }
  DateTime AddDays(int64_t days) const { return *this + TimeSpan{days * TimeSpan::kDay}; }
  DateTime operator+(TimeSpan span) const { return DateTime(wall_ms_ + span.milliseconds); }
  TimeSpan operator-(DateTime earlier) const { return {wall_ms_ - earlier.wall_ms_}; }
  auto operator<=>(const DateTime&) const = default;

  // Runs of y, M, d, H, h (12-hour), m and s are that field with at least as many digits; "yy" is the year
  // within its century. Everything else is copied.
  std::string ToString(std::string_view pattern) const;

 private:
  explicit constexpr DateTime(int64_t wall_ms) : wall_ms_(wall_ms) {}
  static DateTime FromUtcMs(int64_t utc_ms);
  int64_t ToUtcMs() const;

  int64_t wall_ms_ = 0;
};

}  // namespace vantrobe
