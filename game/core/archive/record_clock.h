#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/device_clock.h"
#include "framework/core/time/date_time.h"
#include "game/base.h"

// The present as the save record's stamps read it: idle gold, cooldowns, the days of the daily refresh, the
// task reset, the member's gift and the daily side level. The player can set the device clock anywhere, and
// nothing but the device's steady clock checks it, which counts from the device's start. So:
// - Within one boot of the device, the present moves only with the steady clock, which counts the time spent
//   in the background, asleep or closed: a start in the boot in which the record last took the present goes
//   on from there by the time lived, whatever the device clock says. The record keeps the boot and the
//   steady clock's reading for it. Setting the clock pays nothing and takes nothing until the device starts
//   again. Only where the rules below carry every stamp with the present (a clock set back into a jump's
//   stretch, and forward again to the moment it was set back from) does a start in the same boot follow it,
//   never beyond the time lived: a clock that was wrong at the boot's first start and is then put right
//   keeps the player's midnight.
// - At the first start after another boot the present is taken from the device clock, and it never goes back
//   behind the latest moment already seen, which the record keeps: while the clock is set back, time stands
//   still.
// - Except once after a jump forward by more than a day between starts (the first start with a present is
//   one, over every earlier moment): a clock set back by more than a day into the stretch that the jump
//   passed over shows that the jump's clock was wrong. The present follows it, so that a clock put right
//   brings idle gold and the daily refresh back within a day. Every stamp is carried back with it, so
//   nothing is paid and no wait grows, and the moment it was set back from is kept. When the clock reaches
//   that moment's day, which was paid before, the stamps are carried forward to the moment and time stands
//   there until the clock reaches it: the stretch before it pays nothing twice. A jump that gets there is
//   one from the last moment lived.
// - A date stamped in another zone may lie ahead of the local one; it stands until the local date passes it.
// - A clock before 1970 or after 2106, which no stamp can hold, and one on 1970-01-01, where a clock that has
//   lost its power starts again, are no present: nothing is due and nothing is stamped, unless the present
//   is known from the time lived in this boot.
namespace tolvane::RecordClock {

inline constexpr int64_t kLargestLead = 24 * 3600;  // seconds

// A new run: the next reading takes the present from the device clock again. The record calls it as it loads.
void BeginSession();

// UTC seconds.
std::optional<int64_t> Now();
// The present on the local calendar.
std::optional<engine::CalendarTime> LocalNow();
// The present's local day as yyyymmdd.
std::optional<int> Today();

// What a countdown on the screen counts from: the present, or the device clock without one. Never a stamp.
DateTime ShownNow();
// What a stamp takes: the present, or without one the latest moment seen, so that a wait that begins then
// still runs; none when the record has seen no moment yet.
std::optional<int64_t> StampNow();

// Seconds from the stamp to the present; 0 while the present is earlier, or unknown. The stamps are read by
// reference, after the present: taking it may carry them.
int64_t SecondsSince(const int64_t& stamp);
// Sets the stamp to StampNow(); a stamp never goes back.
void Stamp(int64_t& stamp);
// Whether the present's day is later than `date` (yyyymmdd); false without a present.
template <class Date>
bool IsLaterDay(const Date& date) {
  const std::optional<int> today = Today();
  return today && *today > date;
}

}  // namespace tolvane::RecordClock
