/*
 * Converts between the local clock face and UTC seconds, and writes durations as text. Times of
 * day are set on a calendar day by SameDayAt and then moved by whole days to find the next or the
 * last occurrence. The GetLeftTimes forms without `now` read the clock and hand over to those that
 * take it.
 */
#include "framework/core/time/time_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/math/math.h"
#include "framework/base.h"
#include "framework/core/text/format_text.h"

namespace vantrobe::TimeHelper {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

DateTime SameDayAt(DateTime day, int hours, int minutes, int seconds) {
  const CalendarTime date = day.Calendar();
  return {date.year, date.month, date.day, hours, minutes, seconds};
}

TimeSpan Distance(DateTime a, DateTime b) { return {std::abs((a - b).milliseconds)}; }

}  // namespace

// The narrowing keeps the count in the same unsigned 32-bit range that UTCToDateTime takes; the
// wide return type lets callers subtract and get a negative result.
int64_t UTCNow() { return static_cast<uint32_t>(DeviceClock::UtcSeconds()); }

int NowHour() { return DeviceClock::LocalNow().hour; }

int NowTimeToInt() { return TimeToInt(DateTime::Now()); }

int TimeToInt(DateTime dateTime) {
  const CalendarTime date = dateTime.Calendar();
  // 5 March 2024 gives 20240305, so comparing two results orders the days, but their difference is
  // not a number of days.
  return date.year * 10000 + date.month * 100 + date.day;
}

int64_t DateLocalTimeToLong() {
  // Both sides are local clock faces, so the result equals the UTC count only while the zone's
  // offset is what it was at the origin.
  return (DateTime::Now() - UTCToDateTime(0)).milliseconds / TimeSpan::kSecond;
}

std::string NowDateToString() { return ToText(DateLocalTimeToLong()); }

std::string DurationToString(int64_t seconds, std::string_view typestr) {
  // A negative duration reads as 0. Hours show only if the pattern asks for them: through "mm:ss",
  // 75 and 3675 seconds both give "01:15".
  return (DATETIME_1970 + TimeSpan{std::max<int64_t>(seconds, 0) * TimeSpan::kSecond}).ToString(typestr);
}

int GetLeftDays(uint32_t begin_time_sc, int lifedays) {
  const TimeSpan left = UTCToDateTime(begin_time_sc).Date().AddDays(lifedays) - DateTime::Now();
  // Begun at 15:00 with a life of 1 day, at 18:00 there are 6 hours to midnight, 0.25 days, which
  // rounds up to 1. Once the end has passed the result stays 0.
  return std::max(ToInt(std::ceil(left.TotalDays())), 0);
}

int64_t GetLastTime(int hours, int minutes, int seconds) {
  const DateTime now = DateTime::Now();
  const DateTime moment = SameDayAt(now, hours, minutes, seconds);
  // A moment equal to now has not passed yet, so it gives yesterday's.
  return DateTimeToUTC(moment < now ? moment : moment.AddDays(-1));
}

std::string GetLeftTimes(int hours, int minutes, int seconds) {
  return GetLeftTimes(DateTime::Now(), hours, minutes, seconds);
}

std::string GetLeftTimes(DateTime now, int hours, int minutes, int seconds) {
  // Comparing only the hour may go a day too far, which does not show: days are not written.
  const DateTime moment =
      SameDayAt(now, hours, minutes, seconds).AddDays(now.Calendar().hour < hours ? 0 : 1);
  // At 10:30, a target of 10:45 lands on tomorrow, 24 h 15 min away, and still reads "00:15:00"
  // because Hours() leaves out whole days.
  const TimeSpan left = Distance(now, moment);
  return FormatText("{0:d2}:{1:d2}:{2:d2}", left.Hours(), left.Minutes(), left.Seconds());
}

std::string GetLeftTimes(int years, int months, int days, int hours, int minutes, int seconds) {
  return GetLeftTimes(DateTime::Now(), {years, months, days, hours, minutes, seconds});
}

std::string GetLeftTimes(DateTime now, DateTime moment) {
  const TimeSpan left = Distance(now, moment);
  // Total hours rather than Hours(), so that days are not lost: 2 days and 3 hours begin with
  // "51".
  return FormatText("{0:d2} : {1:d2} : {2:d2}", left.milliseconds / TimeSpan::kHour, left.Minutes(),
                    left.Seconds());
}

std::string GetStandardTimeString(double time) { return time < 0 ? "" : ToText(ToInt(time), "d2"); }

std::string GetTimeSecString(int seconds) { return ToText(seconds); }

std::string GetTimeString(int seconds) {
  return FormatText("{0:d2}:{1:d2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string GetTimeHourString(int seconds) {
  // 3725 seconds are 1 hour and 125 seconds, and GetTimeString writes the rest as "02:05".
  return FormatText("{0:d2}:{1}", seconds / kSecondsPerHour, GetTimeString(seconds % kSecondsPerHour));
}

std::string GetTimeDifference() {
  const double hours =
      static_cast<double>(DeviceClock::ZoneOffset(DeviceClock::UtcSeconds())) / kSecondsPerHour;
  // A negative number brings its own sign. Part hours are decimal: an offset of 5 h 30 min reads
  // "+5.50".
  return FormatText("(UTC{0}{1:f2})", hours < 0 ? "" : "+", hours);
}

std::string GetLocalTimeZoneDisplayName() {
  const std::string name = DeviceClock::ZoneName();
  return name.empty() ? "NotFind" : name;
}

}  // namespace vantrobe::TimeHelper
