#include "game/core/archive/record_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "framework/core/time/date_time.h"
#include "game/core/archive/archive.h"

namespace tolvane::RecordClock {
namespace {

constexpr int64_t kLastSecond = kClockLastMoment;
constexpr int64_t kFirstSecond = kClockFirstMoment;
// The widest lead of a zone over UTC (UTC+14): a date paid in it may begin that long before UTC's.
constexpr int64_t kWidestZoneLead = 14 * 3600;

// Where the present of this run was taken from the device clock.
struct Anchor {
  int64_t present = 0;
  double steady = 0;
  int64_t lead = 0;  // of the moment that the clock was set back from, over the present
};
std::optional<Anchor> anchor;

int DateOf(int64_t moment) {
  const engine::CalendarTime time = engine::DeviceClock::ToLocal(moment);
  return time.year * 10000 + time.month * 100 + time.day;
}

// Days since 1970 of a yyyymmdd date; none for a date that does not exist.
std::optional<int64_t> DayNumber(int64_t date) {
  using namespace std::chrono;
  const year_month_day day{year(static_cast<int>(date / 10000)), month(static_cast<unsigned>(date / 100 % 100)),
                           std::chrono::day(static_cast<unsigned>(date % 100))};
  if (!day.ok()) return std::nullopt;
  return sys_days(day).time_since_epoch().count();
}

int64_t DateOfDay(int64_t dayNumber) {
  using namespace std::chrono;
  const year_month_day day{sys_days(days(dayNumber))};
  return int{day.year()} * 10000 + static_cast<int>(unsigned{day.month()}) * 100 +
         static_cast<int>(unsigned{day.day()});
}

std::optional<int64_t> DeviceNow() {
  const int64_t clock = engine::DeviceClock::UtcSeconds();
  if (clock < kFirstSecond || clock > kLastSecond) return std::nullopt;
  return clock;
}

// Moves every stamp as the present moves from `from` to `to`, so that at `to` each is as far behind as it
// was at `from`: moments by the seconds between, dates by the calendar days between. 0 stays never.
void Carry(Archive& record, int64_t from, int64_t to) {
  const int64_t seconds = to - from;
  const int64_t days = *DayNumber(DateOf(to)) - *DayNumber(DateOf(from));
  const auto carryDate = [days](int64_t& date) {
    if (const std::optional<int64_t> day = DayNumber(date)) date = DateOfDay(*day + days);
  };
  Archive::Stamps stamps = record.GetStamps();
  for (int64_t* moment : stamps.moments) {
    if (*moment > 0) *moment = std::max<int64_t>(*moment + seconds, 1);
  }
  // A limited-time side level stays open for so many hours; a daily one renews by the date and the hour, so
  // it moves by whole days.
  for (int64_t* local : stamps.localMoments) {
    if (*local != 0)
      *local = (DateTime::FromBinary(*local) + TimeSpan{seconds * TimeSpan::kSecond}).ToBinary();
  }
  for (int64_t* local : stamps.localDays) {
    if (*local != 0) *local = DateTime::FromBinary(*local).AddDays(days).ToBinary();
  }
  for (int* date : stamps.dates) {
    int64_t wide = *date;
    carryDate(wide);
    *date = static_cast<int>(wide);
  }
  for (int64_t* date : stamps.wideDates) carryDate(*date);
}

// A stamp more than a day ahead of the present comes from a clock that was wrong, with nothing kept to carry
// it back by (a record from an older build, or another device): it gives way to the present.
void GiveWay(Archive& record, int64_t present) {
  const int today = DateOf(present);
  const auto isFarAheadDate = [&](int64_t date) {
    const std::optional<int64_t> day = DayNumber(date);
    // Dates are compared as numbers elsewhere, so one that does not exist is ahead when it is the larger.
    if (!day) return date > today;
    // A date may have been paid in another zone than this one, up to a day and more ahead of it: only one that
    // had not begun anywhere is from a wrong clock. Giving way to the local date would pay it again.
    return *day * 24 * 3600 - kWidestZoneLead - present > kLargestLead;
  };
  Archive::Stamps stamps = record.GetStamps();
  for (int64_t* moment : stamps.moments) {
    if (*moment - present > kLargestLead) *moment = present;
  }
  for (const std::vector<int64_t*>* locals : {&stamps.localMoments, &stamps.localDays}) {
    for (int64_t* local : *locals) {
      if (DateTime::FromBinary(*local).ToUtcSeconds() - present > kLargestLead)
        *local = DateTime::FromUtcSeconds(present).ToBinary();
    }
  }
  for (int* date : stamps.dates) {
    if (isFarAheadDate(*date)) *date = today;
  }
  for (int64_t* date : stamps.wideDates) {
    if (isFarAheadDate(*date)) *date = today;
  }
}

// The day of the moment set back from was paid before it: once the present reaches that day, every stamp is
// carried forward from the latest moment seen to that moment, and the present stands at it.
bool IsOnDaySetBackFrom(const Archive& record, int64_t present) {
  return record.clock_set_back_from > 0 && DateOf(present) >= DateOf(record.clock_set_back_from);
}

void ReachSetBackFrom(Archive& record) {
  Carry(record, record.last_clock_time, record.clock_set_back_from);
  record.last_clock_time = std::exchange(record.clock_set_back_from, 0);
}

// What the device clock at a start shows of the record's latest moment, which it moves: that the moment set
// back from has been reached, that the clock jumped forward, or that it has been set back into the stretch
// that the last jump passed over. `isNewBoot` tells whether the latest moment was measured against this
// clock: within the boot in which it was lived, a clock far ahead is only a setting, and counts as a jump
// only where it reaches the moment set back from, as it would after a reboot.
void ReadClock(Archive& record, int64_t clock, bool isNewBoot) {
  int64_t& latest = record.last_clock_time;
  int64_t& setBackFrom = record.clock_set_back_from;
  int64_t& jumpedFrom = record.clock_jumped_from;
  // From the last moment lived, which reaching the moment set back from passes over.
  const bool isJump = clock - latest > kLargestLead;
  const int64_t lastLived = latest;
  // Until the clock reaches the moment itself, time stands still, as it does behind any moment seen.
  const bool isReached = IsOnDaySetBackFrom(record, clock);
  if (isReached) ReachSetBackFrom(record);
  if (isJump) {
    // A jump behind the moment set back from passes over what was lived before it, and shows nothing. The
    // first present of a record passes over every earlier moment: a clock far ahead at the first start is
    // put right as one far ahead at a later start is.
    if (setBackFrom == 0 && (isNewBoot || isReached)) jumpedFrom = std::max(lastLived, kFirstSecond);
  } else if (latest - clock > kLargestLead && setBackFrom == 0 && jumpedFrom > 0 && clock >= jumpedFrom) {
    // Back into the stretch that the last jump passed over: the clock of that jump was wrong. Once only, or
    // moves back and forth within it would pay again and again.
    setBackFrom = latest;
    jumpedFrom = 0;
    Carry(record, latest, clock);
    latest = clock;
  }
}

// The present of a start after another boot, from the device clock and what the record has seen.
int64_t Settle(Archive& record, int64_t clock) {
  ReadClock(record, clock, true);
  const int64_t present = std::max(record.last_clock_time, clock);
  GiveWay(record, present);
  record.last_clock_time = present;
  return present;
}

// Seconds lived since the record last took the present, when that was in this boot of the device.
std::optional<int64_t> LivedInThisBoot(const Archive& record, double steady) {
  const bool isThisBoot = !record.clock_boot.empty() && record.clock_boot == engine::DeviceClock::BootId() &&
                          steady >= record.clock_boot_seconds && record.last_clock_time > 0;
  if (!isThisBoot) return std::nullopt;
  return static_cast<int64_t>(std::floor(steady - record.clock_boot_seconds));
}

// The present of a start in the boot that the record last saw: the run before goes on by the time lived,
// whatever the device clock says. As in a run, a moment set back from moves on with the time lived, or is
// reached when the present gets to its day: then the stamps are carried forward to it, and the time lived
// goes on from there. Then the device clock, when there is one, may move the present as after a reboot, but
// only where that carries every stamp with it, which pays nothing: back into the stretch of the last jump, so
// that a clock that was wrong at the boot's first start and has been put right is followed, or forward to the
// moment set back from, where the present of the older reckoning has gone on by the time lived.
int64_t GoOn(Archive& record, int64_t lived, std::optional<int64_t> clock) {
  const int64_t present = std::min(record.last_clock_time + lived, kLastSecond);
  if (IsOnDaySetBackFrom(record, present)) {
    ReachSetBackFrom(record);
    record.last_clock_time = std::min(record.last_clock_time + lived, kLastSecond);
  } else {
    record.last_clock_time = present;
    if (record.clock_set_back_from > 0) record.clock_set_back_from += lived;
  }
  if (clock) ReadClock(record, *clock, false);
  GiveWay(record, record.last_clock_time);
  return record.last_clock_time;
}

// Where the present is taken at a start: from the time lived in this boot, or else from the device clock.
std::optional<Anchor> TakePresent(Archive& record, double steady) {
  int64_t present = 0;
  if (const std::optional<int64_t> lived = LivedInThisBoot(record, steady)) {
    // The record's reading of the steady clock, so that the parts of a second carry on too.
    steady = record.clock_boot_seconds + static_cast<double>(*lived);
    present = GoOn(record, *lived, DeviceNow());
  } else if (const std::optional<int64_t> clock = DeviceNow()) {
    present = Settle(record, *clock);
  } else {
    return std::nullopt;
  }
  record.clock_boot = engine::DeviceClock::BootId();
  record.clock_boot_seconds = steady;
  return Anchor{present, steady, record.clock_set_back_from > 0 ? record.clock_set_back_from - present : 0};
}

}  // namespace

void BeginSession() { anchor.reset(); }

std::optional<int64_t> Now() {
  Archive& record = Archive::Instance();
  const double steady = engine::DeviceClock::SteadySeconds();
  if (!anchor) {
    anchor = TakePresent(record, steady);
    if (!anchor) return std::nullopt;
  }
  const auto read = [&] {
    return std::min(anchor->present + static_cast<int64_t>(std::floor(steady - anchor->steady)), kLastSecond);
  };
  int64_t present = read();
  if (anchor->lead > 0 && IsOnDaySetBackFrom(record, present)) {
    // In a run the present goes on from that moment: every stamp has moved with it, so nothing is paid.
    ReachSetBackFrom(record);
    anchor->present += std::exchange(anchor->lead, 0);
    present = read();
  }
  // Time spent here was lived: the moment set back from moves on with it.
  if (present >= record.last_clock_time) {
    record.last_clock_time = present;
    record.clock_boot_seconds = anchor->steady + static_cast<double>(present - anchor->present);
  }
  if (anchor->lead > 0) record.clock_set_back_from = record.last_clock_time + anchor->lead;
  return present;
}

std::optional<engine::CalendarTime> LocalNow() {
  const std::optional<int64_t> now = Now();
  if (!now) return std::nullopt;
  return engine::DeviceClock::ToLocal(*now);
}

std::optional<int> Today() {
  const std::optional<int64_t> now = Now();
  if (!now) return std::nullopt;
  return DateOf(*now);
}

DateTime ShownNow() {
  const std::optional<int64_t> now = Now();
  return now ? DateTime::FromUtcSeconds(*now) : DateTime::Now();
}

std::optional<int64_t> StampNow() {
  const std::optional<int64_t> now = Now();
  const int64_t latest = Archive::Instance().last_clock_time;
  if (now) return now;
  return latest > 0 ? std::optional(latest) : std::nullopt;
}

int64_t SecondsSince(const int64_t& stamp) {
  const std::optional<int64_t> now = Now();
  return now ? std::max<int64_t>(*now - stamp, 0) : 0;
}

void Stamp(int64_t& stamp) { stamp = std::max(stamp, StampNow().value_or(0)); }

}  // namespace tolvane::RecordClock
