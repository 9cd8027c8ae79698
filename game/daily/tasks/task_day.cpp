/*
 * Decides from whole days and hours whether a reset hour has come round since the last reset.
 */
#include "game/daily/tasks/task_day.h"

#include <chrono>

namespace tolvane {
namespace {

std::chrono::year_month_day ToCalendar(int yyyymmdd) {
  // The last two digits are the day, the two before them the month. A date of 0 gives month 0,
  // which ok() rejects.
  return std::chrono::year(yyyymmdd / 10000) / (yyyymmdd / 100 % 100) / (yyyymmdd % 100);
}

}  // namespace

bool IsTaskResetDue(DayHour last, DayHour now, int resetHour) {
  if (!ToCalendar(last.date).ok()) return true;
  using Days = std::chrono::sys_days;
  const auto daysPassed = (Days(ToCalendar(now.date)) - Days(ToCalendar(last.date))).count();
  const bool wasBeforeTheHour = last.hour < resetHour, isPastTheHour = now.hour >= resetHour;
  if (daysPassed < 0) return false;
  if (daysPassed == 0) return wasBeforeTheHour && isPastTheHour;
  // With a reset hour of 5, a reset yesterday at 3 is due again at any hour today, one at 6 only
  // from 5 on.
  return daysPassed > 1 || wasBeforeTheHour || isPastTheHour;
}

}  // namespace tolvane
