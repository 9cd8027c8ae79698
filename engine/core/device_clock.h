#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct CalendarTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// The device's wall clock and time zone (from the system, or the TZ variable).
class DeviceClock {
 public:
  // Seconds since 1970-01-01 UTC.
  static std::int64_t UtcSeconds();
  static double UtcPrecise();
  static CalendarTime LocalNow() { return ToLocal(UtcSeconds()); }

  // The zone's lead over UTC at that moment, in seconds.
  static int ZoneOffset(std::int64_t utcSeconds);
  // The zone's short standard name, also in summer ("CET", not "CEST"); empty when the zone cannot be read.
  static std::string ZoneName();

  // Moments outside the years 1 to 9999 are clamped to them.
  static CalendarTime ToUtc(std::int64_t utcSeconds);
  static CalendarTime ToLocal(std::int64_t utcSeconds);
  // The inverse of ToUtc; none for a date that does not exist.
  static std::optional<std::int64_t> FromUtc(const CalendarTime& time);

  // Detaches the clock from the system's: it then moves only with the engine's frames and with Shift.
  // None attaches it again.
  static void Simulate(std::optional<std::int64_t> utcSeconds);
  // Moves a simulated clock; the system's is left alone.
  static void Shift(double seconds);
};

}  // namespace engine
