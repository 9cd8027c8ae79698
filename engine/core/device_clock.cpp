#include "engine/core/device_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kFirstSecond = -62135596800;  // 0001-01-01 00:00:00
constexpr std::int64_t kLastSecond = 253402300799;   // 9999-12-31 23:59:59

std::optional<double> simulated;

std::time_t InRange(std::int64_t seconds) { return std::clamp(seconds, kFirstSecond, kLastSecond); }

std::tm LocalFields(std::int64_t utcSeconds) {
  const std::time_t moment = InRange(utcSeconds);
  std::tm fields{};
  tzset();  // localtime_r need not notice a change of zone by itself
  localtime_r(&moment, &fields);
  return fields;
}

}  // namespace

double DeviceClock::UtcPrecise() {
  if (simulated) return *simulated;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t DeviceClock::UtcSeconds() { return static_cast<std::int64_t>(std::floor(UtcPrecise())); }

int DeviceClock::ZoneOffset(std::int64_t utcSeconds) {
  return static_cast<int>(LocalFields(utcSeconds).tm_gmtoff);
}

std::string DeviceClock::ZoneName() {
  const char* name = LocalFields(UtcSeconds()).tm_zone;
  return name ? name : "UTC";
}

CalendarTime DeviceClock::ToUtc(std::int64_t utcSeconds) {
  const std::time_t moment = InRange(utcSeconds);
  std::tm fields{};
  gmtime_r(&moment, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
          fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

CalendarTime DeviceClock::ToLocal(std::int64_t utcSeconds) {
  return ToUtc(InRange(utcSeconds) + ZoneOffset(utcSeconds));
}

std::optional<std::int64_t> DeviceClock::FromUtc(const CalendarTime& time) {
  using namespace std::chrono;
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) || !within(time.day, 1, 31) ||
      !within(time.hour, 0, 23) || !within(time.minute, 0, 59) || !within(time.second, 0, 59)) {
    return std::nullopt;
  }
  const year_month_day date = year(time.year) / time.month / time.day;
  if (!date.ok()) return std::nullopt;
  return (sys_days(date) + hours(time.hour) + minutes(time.minute) + seconds(time.second))
      .time_since_epoch()
      .count();
}

void DeviceClock::Simulate(std::optional<std::int64_t> utcSeconds) { simulated = utcSeconds; }

void DeviceClock::Shift(double seconds) {
  if (simulated) *simulated += seconds;
}

}  // namespace engine
