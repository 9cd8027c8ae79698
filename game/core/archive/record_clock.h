#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/device_clock.h"
#include "game/base.h"

// The device clock as the save record's stamps read it: idle gold, cooldowns, the day of the daily refresh.
// The player can set the clock anywhere, and there is no other clock to check it by. What can be made sure
// of is that setting it back and forth buys nothing:
// - The present never goes back behind the latest moment already seen, which the record keeps. While the
//   clock is set back, time stands still, and it runs again once the clock has caught up.
// - A moment (or day) more than a day ahead of the clock was taken from a clock that was wrong. It is
//   replaced by the present, once, so that a clock put right brings the daily things back within a day.
// - A clock before 1970 or after 2106, which no stamp can hold, has no present: nothing is due and nothing
//   is stamped.
namespace tolvane::RecordClock {

inline constexpr int64_t kLargestLead = 24 * 3600;  // seconds

// UTC seconds.
std::optional<int64_t> Now();
// The present on the local calendar.
std::optional<engine::CalendarTime> LocalNow();
// The present's local day as yyyymmdd.
std::optional<int> Today();

// Whether a stamp in UTC seconds, or a local day as yyyymmdd, is more than a day ahead of the present.
bool IsFarAhead(int64_t stamp);
bool IsFarAheadDay(int64_t date);

// Seconds from the stamp to the present; 0 while the present is earlier, or unknown.
int64_t SecondsSince(int64_t& stamp);
// Sets the stamp to the present; a stamp never goes back, and stays without a present.
void Stamp(int64_t& stamp);
// Whether the present's day is later than `date` (yyyymmdd).
bool IsLaterDay(int64_t& date);
bool IsLaterDay(int& date);

}  // namespace tolvane::RecordClock
