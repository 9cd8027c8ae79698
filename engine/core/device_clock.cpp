/*
 * Answers questions about time from one of two clock sources, the system's or a simulated
 * device's, whichever the shared source pointer names. The time zone comes from the C library in
 * both cases, so a simulated device still follows TZ. Calendar conversions work on whole seconds
 * since 1970, and local time is the UTC calendar of a moment moved by its zone offset.
 */
#include "engine/core/device_clock.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

constexpr std::int64_t kFirstSecond = -62135596800;  // 0001-01-01 00:00:00
constexpr std::int64_t kLastSecond = 253402300799;   // 9999-12-31 23:59:59

constexpr const char* kBootIdFile = "/proc/sys/kernel/random/boot_id";

class SystemClocks final : public ClockSource {
 public:
  double Utc() override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  double Steady() override {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  }
  std::string BootId() override {
    // It does not change within a boot.
    static const std::string id = [] {
      std::string line;
      std::ifstream file(kBootIdFile);
      std::getline(file, line);
      // A file that cannot be opened or read leaves the stream failed, which gives the empty id.
      return file ? line : std::string();
    }();
    return id;
  }
};

// A device that lives only as fast as it is told: frames, sleep and moves of its clock.
class SimulatedClocks final : public ClockSource {
 public:
  double Utc() override { return utc; }
  double Steady() override { return steady; }
  std::string BootId() override { return boot; }

  double utc = 0, steady = 0;
  std::string boot = "simulated";
};

SystemClocks systemClocks;
SimulatedClocks simulatedClocks;
ClockSource* source = &systemClocks;

std::time_t InRange(std::int64_t seconds) { return std::clamp(seconds, kFirstSecond, kLastSecond); }

std::tm LocalFields(std::int64_t utcSeconds) {
  // Clamped first, since a year too large for tm would make localtime_r fail.
  const std::time_t moment = InRange(utcSeconds);
  std::tm fields{};
  tzset();  // localtime_r need not notice a change of zone by itself
  localtime_r(&moment, &fields);
  return fields;
}

// Where the name of a rule ends: "EST" in "EST5EDT", "<+0330>" in "<+0330>-3:30"; 0 when it does not.
std::size_t NameEnd(std::string_view zone) {
  if (zone.starts_with('<')) {
    const std::size_t close = zone.find('>');
    return close == std::string_view::npos ? 0 : close + 1;
  }
  const auto isLetter = [](unsigned char c) { return std::isalpha(c) != 0; };
  return static_cast<std::size_t>(std::ranges::find_if_not(zone, isLetter) - zone.begin());
}

// A rule of its own rather than the name of a zone file: a name, then the offset.
bool IsZoneRule(std::string_view zone) {
  const std::size_t nameEnd = NameEnd(zone);
  // In "EST5EDT" the name ends at 3, before a digit, so it is a rule. "Europe/Berlin" stops at the
  // slash and "UTC" has no offset, so both are looked up as files.
  if (nameEnd == 0 || nameEnd >= zone.size()) return false;
  const unsigned char next = zone[nameEnd];
  return std::isdigit(next) != 0 || next == '+' || next == '-';
}

// The C library falls back to UTC, under some made-up name, for a zone that it cannot find.
bool IsZoneReadable() {
  const char* variable = std::getenv("TZ");
  if (!variable) return true;  // the system's
  std::string_view zone = variable;
  if (zone.starts_with(':')) zone.remove_prefix(1);
  // An empty TZ means UTC and a rule carries its own offset, so neither needs a file.
  if (zone.empty() || IsZoneRule(zone)) return true;
  const char* folder = std::getenv("TZDIR");
  const std::filesystem::path file =
      zone.starts_with('/') ? std::filesystem::path(zone)
                            : std::filesystem::path(folder ? folder : "/usr/share/zoneinfo") / zone;
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

}  // namespace

double DeviceClock::UtcPrecise() { return source->Utc(); }

double DeviceClock::SteadySeconds() { return source->Steady(); }

std::string DeviceClock::BootId() { return source->BootId(); }

std::int64_t DeviceClock::UtcSeconds() { return static_cast<std::int64_t>(std::floor(UtcPrecise())); }

int DeviceClock::ZoneOffset(std::int64_t utcSeconds) {
  return static_cast<int>(LocalFields(utcSeconds).tm_gmtoff);
}

std::string DeviceClock::ZoneName() {
  // Brings tzname up to date with TZ; entry 0 is the standard name, entry 1 the summer one.
  tzset();
  return IsZoneReadable() && tzname[0] ? tzname[0] : "";
}

CalendarTime DeviceClock::ToUtc(std::int64_t utcSeconds) {
  const std::time_t moment = InRange(utcSeconds);
  std::tm fields{};
  gmtime_r(&moment, &fields);
  // tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
          fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

CalendarTime DeviceClock::ToLocal(std::int64_t utcSeconds) {
  // Shifts the moment, then reads it as UTC: moment 0 in a zone at +3600 gives 01:00. Clamping
  // before the sum keeps it from overflowing, and ToUtc clamps the result again.
  return ToUtc(InRange(utcSeconds) + ZoneOffset(utcSeconds));
}

std::optional<std::int64_t> DeviceClock::FromUtc(const CalendarTime& time) {
  using namespace std::chrono;
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // Checked before chrono gets them, as its month and day types cannot hold every int. Second 60
  // is refused, so leap seconds have no moment here.
  if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) || !within(time.day, 1, 31) ||
      !within(time.hour, 0, 23) || !within(time.minute, 0, 59) || !within(time.second, 0, 59)) {
    return std::nullopt;
  }
  const year_month_day date = year(time.year) / time.month / time.day;
  // Refuses days that the month lacks, such as 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  // One day and one second after the epoch give 86400 + 1 = 86401.
  return (sys_days(date) + hours(time.hour) + minutes(time.minute) + seconds(time.second))
      .time_since_epoch()
      .count();
}

void DeviceClock::Simulate(std::optional<std::int64_t> utcSeconds) {
  source = utcSeconds ? static_cast<ClockSource*>(&simulatedClocks) : &systemClocks;
  // Sets only the wall clock; the simulated boot and steady clock keep the values they had.
  if (utcSeconds) simulatedClocks.utc = static_cast<double>(*utcSeconds);
}

// Takes effect whichever source is in use, so a boot can be prepared before Simulate.
void DeviceClock::SimulateBoot(std::string bootId, double steadySeconds) {
  simulatedClocks.boot = std::move(bootId);
  simulatedClocks.steady = steadySeconds;
}

void DeviceClock::Pass(double seconds) {
  if (source != &simulatedClocks) return;
  simulatedClocks.utc += seconds;
  simulatedClocks.steady += seconds;
}

void DeviceClock::Shift(double seconds) {
  if (source == &simulatedClocks) simulatedClocks.utc += seconds;
}

}  // namespace engine
