#pragma once

namespace tolvane {

// An hour of the local calendar.
struct DayHour {
  int date = 0;  // yyyymmdd
  int hour = 0;
};

// Whether the tasks, last reset at `last`, are due again: a task day begins at `resetHour`. A date that does
// not exist counts as long ago, and a clock set back counts as still being on the day of the last reset.
bool IsTaskResetDue(DayHour last, DayHour now, int resetHour);

}  // namespace tolvane
