#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/time/date_time.h"

// The device clock as the daily systems need it; there is no server time. "Local" is the device's zone, and
// a seconds count is whole seconds since 1970-01-01 00:00 UTC.
namespace vantrobe::TimeHelper {

inline constexpr DateTime DATETIME_1970;

int64_t UTCNow();
int NowHour();
// A local day as yyyymmdd.
int NowTimeToInt();
int TimeToInt(DateTime dateTime);
// Seconds on the local clock face since the count's origin.
int64_t DateLocalTimeToLong();
std::string NowDateToString();

inline DateTime UTCToDateTime(uint32_t seconds) { return DateTime::FromUtcSeconds(seconds); }
inline uint32_t DateTimeToUTC(DateTime dt) { return static_cast<uint32_t>(dt.ToUtcSeconds()); }

inline std::string StandardDateString(DateTime dt) { return dt.ToString("yyyy-MM-dd"); }
inline std::string StandardHourString(DateTime dt) { return dt.ToString("yyyy-MM-dd(HH:mm)"); }
inline std::string StandardFullString(DateTime dt) { return dt.ToString("yyyy-MM-dd HH:mm:ss"); }
inline std::string StandardMonthString(DateTime dt) { return dt.ToString("M月d日HH点mm分"); }
inline std::string StandardTimeString(DateTime dt, std::string_view typestr) { return dt.ToString(typestr); }

inline std::string UTCToDateString(uint32_t seconds) { return StandardDateString(UTCToDateTime(seconds)); }
inline std::string UTCToHourString(uint32_t seconds) { return StandardHourString(UTCToDateTime(seconds)); }
inline std::string UTCToFullString(uint32_t seconds) { return StandardFullString(UTCToDateTime(seconds)); }
inline std::string UTCToMonthString(uint32_t seconds) { return StandardMonthString(UTCToDateTime(seconds)); }
inline std::string UTCToTimeString(uint32_t seconds, std::string_view typestr) {
  return UTCToDateTime(seconds).ToString(typestr);
}

// A duration through a pattern such as "mm:ss". UTCToTimeString would add the zone's offset to it, which
// in some zones is not whole hours.
std::string DurationToString(int64_t seconds, std::string_view typestr);

// Days until `lifedays` after the local midnight that began `begin_time_sc`'s day; part of a day counts.
int GetLeftDays(uint32_t begin_time_sc, int lifedays);
// The seconds count of the latest occurrence of that local time of day before now.
int64_t GetLastTime(int hours, int minutes, int seconds);
// "23:50:00" until the next occurrence of that local time of day.
std::string GetLeftTimes(int hours, int minutes, int seconds);
// "47 : 05 : 00" between now and that local moment; a past moment counts up.
std::string GetLeftTimes(int years, int months, int days, int hours, int minutes, int seconds);
// The same from a present of the caller's.
std::string GetLeftTimes(DateTime now, int hours, int minutes, int seconds);
std::string GetLeftTimes(DateTime now, DateTime moment);

// The whole part with two digits; empty when negative.
std::string GetStandardTimeString(double time);
std::string GetTimeSecString(int seconds);
// "01:15", "75:00".
std::string GetTimeString(int seconds);
// "01:02:05".
std::string GetTimeHourString(int seconds);

// "(UTC+8.00)".
std::string GetTimeDifference();
// "NotFind" when the zone has no name.
std::string GetLocalTimeZoneDisplayName();

}  // namespace vantrobe::TimeHelper
