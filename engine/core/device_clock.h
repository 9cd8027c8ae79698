#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct CalendarTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// Where the device's clocks come from: the system's on the desktop, or a simulated device's.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual double Utc() = 0;
  // Since the boot, also while the device is asleep; no setting moves it.
  virtual double Steady() = 0;
  // Names the boot; another boot has another. Empty when it cannot be told.
  virtual std::string BootId() = 0;
};

// The device's wall clock and time zone (from the system, or the TZ variable), and a steady clock beside it.
class DeviceClock {
 public:
  // Seconds since 1970-01-01 UTC, as the player has set the clock.
  static std::int64_t UtcSeconds();
  static double UtcPrecise();
  // Seconds since the device started, on a clock that no setting moves and that also runs while the device
  // is asleep (CLOCK_BOOTTIME). Differences mean something within one boot, also between runs.
  static double SteadySeconds();
  // The boot that SteadySeconds counts from (the kernel's boot id); empty when it cannot be read.
  static std::string BootId();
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

  // Detaches both clocks from the system's: they then move only with the engine's frames and with Pass,
  // and the wall clock with Shift. None attaches them again. The simulated device stays in its boot.
  static void Simulate(std::optional<std::int64_t> utcSeconds);
  // The simulated device's boot, and its steady clock in it.
  static void SimulateBoot(std::string bootId, double steadySeconds);
  // Time passes for the simulated clocks, both of them: a frame, or a stretch in the background or asleep.
  static void Pass(double seconds);
  // Sets the simulated wall clock forward or back, as the player can; the steady clock does not move.
  static void Shift(double seconds);
};

}  // namespace engine
