#include "game/core/archive/record_clock.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "game/core/archive/archive.h"

namespace tolvane::RecordClock {
namespace {

// The time helpers read a seconds count as an unsigned 32-bit number, which ends in 2106.
constexpr int64_t kLastSecond = std::numeric_limits<uint32_t>::max();

int DateOf(const engine::CalendarTime& time) { return time.year * 10000 + time.month * 100 + time.day; }

// Days since 1970 of a yyyymmdd date; none for a date that does not exist.
std::optional<int64_t> DayNumber(int64_t date) {
  using namespace std::chrono;
  const year_month_day day{year(static_cast<int>(date / 10000)),
                           month(static_cast<unsigned>(date / 100 % 100)),
                           std::chrono::day(static_cast<unsigned>(date % 100))};
  if (!day.ok()) return std::nullopt;
  return sys_days(day).time_since_epoch().count();
}

// A stamp from a clock that was wrong gives way to the present.
void Mend(int64_t& stamp) {
  if (IsFarAhead(stamp)) stamp = *Now();
}

void MendDay(int64_t& date) {
  if (IsFarAheadDay(date)) date = *Today();
}

}  // namespace

std::optional<int64_t> Now() {
  const int64_t clock = engine::DeviceClock::UtcSeconds();
  if (clock < 0 || clock > kLastSecond) return std::nullopt;
  int64_t& latest = Archive::Instance().last_clock_time;
  if (latest - clock > kLargestLead) latest = clock;
  latest = std::max(latest, clock);
  return latest;
}

std::optional<engine::CalendarTime> LocalNow() {
  const std::optional<int64_t> now = Now();
  if (!now) return std::nullopt;
  return engine::DeviceClock::ToLocal(*now);
}

std::optional<int> Today() {
  const std::optional<engine::CalendarTime> local = LocalNow();
  if (!local) return std::nullopt;
  return DateOf(*local);
}

bool IsFarAhead(int64_t stamp) {
  const std::optional<int64_t> now = Now();
  return now && stamp - *now > kLargestLead;
}

bool IsFarAheadDay(int64_t date) {
  const std::optional<int> today = Today();
  if (!today) return false;
  const std::optional<int64_t> day = DayNumber(date), present = DayNumber(*today);
  // Days are compared as numbers elsewhere, so one that does not exist is ahead when it is the larger.
  if (!day) return date > *today;
  return *day - *present > 1;
}

int64_t SecondsSince(int64_t& stamp) {
  Mend(stamp);
  const std::optional<int64_t> now = Now();
  return now ? std::max<int64_t>(*now - stamp, 0) : 0;
}

void Stamp(int64_t& stamp) {
  Mend(stamp);
  if (const std::optional<int64_t> now = Now()) stamp = std::max(stamp, *now);
}

bool IsLaterDay(int64_t& date) {
  MendDay(date);
  const std::optional<int> today = Today();
  return today && *today > date;
}

bool IsLaterDay(int& date) {
  int64_t wide = date;
  const bool isLater = IsLaterDay(wide);
  date = static_cast<int>(wide);
  return isLater;
}

}  // namespace tolvane::RecordClock
