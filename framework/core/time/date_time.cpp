/*
 * Holds a local wall time as milliseconds since 1970, counted as if the wall clock showed UTC.
 * Calendar, Date and ToString therefore need no zone, while FromUtcMs and ToUtcMs add or take away
 * the device's offset. The binary form counts ticks from the start of year 1 in its low 62 bits,
 * with the top bit marking a local time that is stored as UTC.
 */
#include "framework/core/time/date_time.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "framework/base.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {
namespace {

constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kMsFromYearOneTo1970 = 719'162 * TimeSpan::kDay;
constexpr uint64_t kLocalKind = uint64_t{1} << 63;
constexpr int64_t kTickRange = int64_t{1} << 62;

// Rounds down where plain division rounds toward zero: -1 ms falls in second -1, not 0. Times
// before 1970 depend on it. The unit must be positive.
int64_t FloorDivide(int64_t value, int64_t unit) { return value / unit - (value % unit < 0); }

int64_t ZoneOffsetMs(int64_t utc_ms) {
  return DeviceClock::ZoneOffset(FloorDivide(utc_ms, TimeSpan::kSecond)) * TimeSpan::kSecond;
}

std::optional<int> PatternField(const CalendarTime& time, char letter, size_t run) {
  switch (letter) {
    case 'y':
      // One or two letters give the year within its century, longer runs the full year.
      return run <= 2 ? time.year % 100 : time.year;
    case 'M':
      return time.month;
    case 'd':
      return time.day;
    case 'H':
      return time.hour;
    case 'h':
      // Twelve-hour clock without a zero: hour 0 gives 12, 12 gives 12 and 13 gives 1.
      return (time.hour + 11) % 12 + 1;
    case 'm':
      return time.minute;
    case 's':
      return time.second;
    default:
      return std::nullopt;
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // FromUtc serves as plain calendar arithmetic here, since the fields are wall time and no offset
  // is applied.
  const auto seconds = DeviceClock::FromUtc({year, month, day, hour, minute, second});
  if (!seconds) {
    throw std::out_of_range(
        FormatText("there is no {0}-{1}-{2} {3}:{4:d2}:{5:d2}", year, month, day, hour, minute, second));
  }
  wall_ms_ = *seconds * TimeSpan::kSecond;
}

DateTime DateTime::Now() {
  return FromUtcMs(static_cast<int64_t>(std::floor(DeviceClock::UtcPrecise() * TimeSpan::kSecond)));
}

DateTime DateTime::FromUtcSeconds(int64_t seconds) { return FromUtcMs(seconds * TimeSpan::kSecond); }

int64_t DateTime::ToUtcSeconds() const { return FloorDivide(ToUtcMs(), TimeSpan::kSecond); }

DateTime DateTime::FromBinary(int64_t binary) {
  int64_t ticks = binary & (kTickRange - 1);
  // East of Greenwich the first hours of year 1 lie before tick 0, and are stored wrapped around.
  if (ticks > kTickRange - TimeSpan::kDay * kTicksPerMs) ticks -= kTickRange;
  // Ticks finer than a millisecond are dropped.
  const int64_t ms = ticks / kTicksPerMs - kMsFromYearOneTo1970;
  // With the local bit the ticks are UTC and get the offset the device has for that instant.
  // Without it they already are wall time.
  return static_cast<uint64_t>(binary) & kLocalKind ? FromUtcMs(ms) : DateTime(ms);
}

int64_t DateTime::ToBinary() const {
  const int64_t ticks = (ToUtcMs() + kMsFromYearOneTo1970) * kTicksPerMs;
  // The mask wraps negative ticks into the 62 bits, which FromBinary undoes.
  return static_cast<int64_t>(kLocalKind | static_cast<uint64_t>(ticks & (kTickRange - 1)));
}

CalendarTime DateTime::Calendar() const {
  return DeviceClock::ToUtc(FloorDivide(wall_ms_, TimeSpan::kSecond));
}

DateTime DateTime::Date() const { return DateTime(FloorDivide(wall_ms_, TimeSpan::kDay) * TimeSpan::kDay); }

std::string DateTime::ToString(std::string_view pattern) const {
  const CalendarTime time = Calendar();
  std::string text;
  while (!pattern.empty()) {
    const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    const std::optional<int> field = PatternField(time, pattern.front(), run);
    // The length of a run is also the least number of digits: "yyyy-MM-dd" gives 2024-03-05, and
    // the hyphens, which name no field, are copied.
    text += field ? ToText(*field, "d" + ToText(run)) : std::string(pattern.substr(0, run));
    pattern.remove_prefix(run);
  }
  return text;
}

DateTime DateTime::FromUtcMs(int64_t utc_ms) { return DateTime(utc_ms + ZoneOffsetMs(utc_ms)); }

int64_t DateTime::ToUtcMs() const {
  // The offset belongs to the instant that we are looking for, so a first guess is corrected once.
  const int64_t guess = wall_ms_ - ZoneOffsetMs(wall_ms_);
  // Take 01:30 in a zone that goes from +1 to +2 hours at 01:00 UTC. Read as UTC, 01:30 lies after
  // the change, so the guess is 23:30 of the day before. The offset there is +1, which gives the
  // right 00:30.
  return wall_ms_ - ZoneOffsetMs(guess);
}

}  // namespace vantrobe
