/*
 * Checks dates, countdowns and cooldowns against a clock and a time zone that the tests choose
 * themselves. The zone is set through the TZ variable and the device clock is simulated, so the
 * results do not depend on the machine. A local time is turned into an instant with the zone then
 * in force, hence the zone is set before the clock. The last test covers a limit that runs on game
 * time instead.
 */
#include <cstdlib>
#include <ctime>

#include "engine/core/time.h"
#include "engine/host/desktop/desktop_host.h"
#include "framework/base.h"
#include "framework/core/platform/android_platform.h"
#include "framework/core/time/cd.h"
#include "framework/core/time/time_helper.h"
#include "framework/core/time/world_second_cd.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

class TimeTest : public EngineTest {
 protected:
  // Not whole hours, and far enough from UTC that the two dates often differ.
  TimeTest() { SetZone("IST-5:30"); }

  // In such a zone text the sign is reversed: IST-5:30 lies 5:30 ahead of UTC. The C library takes
  // up the changed variable through tzset.
  static void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  static void SetNow(DateTime local) { DeviceClock::Simulate(local.ToUtcSeconds()); }
};

TEST_F(TimeTest, DaysAndHoursAreLocal) {
  // In UTC this is still 4 March, 20:37:09, so code that forgot the zone would give a wrong day
  // and hour.
  SetNow({2024, 3, 5, 2, 7, 9});
  EXPECT_EQ(TimeHelper::UTCNow(), 1709584629);
  EXPECT_EQ(TimeHelper::NowTimeToInt(), 20240305);
  EXPECT_EQ(TimeHelper::NowHour(), 2);
  EXPECT_EQ(TimeHelper::UTCToFullString(1709584629), "2024-03-05 02:07:09");
  EXPECT_EQ(TimeHelper::UTCToMonthString(1709584629), "3月5日02点07分");
  EXPECT_EQ(TimeHelper::GetTimeDifference(), "(UTC+5.50)");
  EXPECT_EQ(TimeHelper::DurationToString(75, "mm:ss"), "01:15");
}

TEST_F(TimeTest, InstantsSurviveSummerTimeAndTheSavedForm) {
  EXPECT_EQ(DateTime::FromBinary(0), DateTime(1, 1, 1));
  // Here the first moment of year 1 lies five and a half hours before year 1 in UTC, and it must
  // still come back unchanged.
  EXPECT_EQ(DateTime::FromBinary(DateTime(1, 1, 1).ToBinary()), DateTime(1, 1, 1));
  const int64_t saved = DateTime(1970, 1, 1, 5, 30, 0).ToBinary();
  // 05:30 local is the start of 1970 in UTC, 62135596800 seconds after year 1, counted in
  // ten-millionths of a second. Adding INT64_MIN sets the top bit.
  EXPECT_EQ(saved, INT64_MIN + 621355968000000000);

  SetZone("EST5EDT,M3.2.0,M11.1.0");
  // The saved number stands for an instant: read five hours behind UTC, it is 19:00 of the day
  // before.
  EXPECT_EQ(DateTime::FromBinary(saved), DateTime(1969, 12, 31, 19));
  // The clocks jump from 2:00 to 3:00 that night, so 1:30 and 3:30 are one hour apart.
  EXPECT_EQ(DateTime(2024, 3, 10, 3, 30).ToUtcSeconds() - DateTime(2024, 3, 10, 1, 30).ToUtcSeconds(), 3600);
  SetNow({2024, 7, 1});
  EXPECT_EQ(TimeHelper::GetTimeDifference(), "(UTC-4.00)");
}

TEST_F(TimeTest, TheZoneIsShownByItsStandardNameOrAsNotFound) {
  const struct {
    const char* zone;
    const char* name;
  } kCases[] = {
      {"Europe/Berlin", "CET"},  // in summer, too
      {"CET-1CEST,M3.5.0,M10.5.0/3", "CET"},
      {":America/New_York", "EST"},
      {"EST5EDT,M3.2.0,M11.1.0", "EST"},
      {"<+0330>-3:30", "+0330"},
      {"IST-5:30", "IST"},
      {"", "UTC"},
      {"Nowhere/Zone", "NotFind"},
      {":/no/such/file", "NotFind"},
  };
  // Noon in July, when Berlin and New York are on summer time, so a name taken from the current
  // offset would be wrong. An empty zone means UTC, while one that cannot be found must be told
  // apart from it.
  SetNow({2024, 7, 1, 12});
  for (const auto& c : kCases) {
    SetZone(c.zone);
    EXPECT_EQ(TimeHelper::GetLocalTimeZoneDisplayName(), c.name) << c.zone;
  }
}

TEST_F(TimeTest, CountdownsFindTheNextAndTheLastOccurrence) {
  // The target is 5:30. At that very second nothing is left, not a whole day; ten minutes later
  // the target is tomorrow's, 23:50 away.
  const std::tuple<int, int, const char*> cases[] = {
      {4, 0, "01:30:00"}, {5, 10, "00:20:00"}, {5, 30, "00:00:00"}, {5, 40, "23:50:00"}};
  for (const auto& [hour, minute, left] : cases) {
    SetNow({2024, 2, 29, hour, minute});
    EXPECT_EQ(TimeHelper::GetLeftTimes(5, 30, 0), left);
  }

  SetNow({2024, 3, 1});
  // It is exactly midnight, yet the last midnight is the one a day earlier, here on the leap day.
  EXPECT_EQ(TimeHelper::GetLastTime(0, 0, 0), DateTime(2024, 2, 29).ToUtcSeconds());
  // Days are counted as hours: 2 * 24 + 1 = 49. A moment that has passed, as in the next check,
  // gives the distance without a sign.
  EXPECT_EQ(TimeHelper::GetLeftTimes(2024, 3, 3, 1, 2, 3), "49 : 02 : 03");
  EXPECT_EQ(TimeHelper::GetLeftTimes(2024, 2, 29, 23, 0, 0), "01 : 00 : 00");

  const uint32_t begin = TimeHelper::DateTimeToUTC({2024, 3, 1, 23});
  SetNow({2024, 3, 2, 23, 59});
  // One day and 59 minutes have gone by, which uses up one of the three days. With a length of 0
  // the result stops at 0 and does not turn negative.
  EXPECT_EQ(TimeHelper::GetLeftDays(begin, 3), 2);
  EXPECT_EQ(TimeHelper::GetLeftDays(begin, 0), 0);
}

TEST_F(TimeTest, DurationsGrowPastTwoDigits) {
  EXPECT_EQ(TimeHelper::GetTimeString(599), "09:59");
  // Minutes do not roll over into hours: 4500 / 60 = 75. Likewise 360125 seconds give 100 hours, 2
  // minutes and 5 seconds.
  EXPECT_EQ(TimeHelper::GetTimeString(4500), "75:00");
  EXPECT_EQ(TimeHelper::GetTimeHourString(360125), "100:02:05");
  // Fractions are cut, not rounded, and a negative time gives an empty text.
  EXPECT_EQ(TimeHelper::GetStandardTimeString(9.99), "09");
  EXPECT_EQ(TimeHelper::GetStandardTimeString(-0.5), "");
}

TEST_F(TimeTest, ACooldownCompletesOnceARun) {
  int completions = 0;
  CD cd(2);
  cd.onComplete = [&] { ++completions; };
  cd.Start(10);
  // Has no effect on a cooldown that is running: at 11 it is halfway from 10 to 12.
  cd.Start(11);
  EXPECT_EQ(cd.Percent(11), 0.5f);
  cd.CompleteCheck(11.99f);
  EXPECT_EQ(completions, 0);
  cd.CompleteCheck(12);
  // The run has completed at 12, the end itself included, so this must not call back a second
  // time.
  cd.Complete();
  EXPECT_EQ(completions, 1);
  cd.SetCD(0);
  // A cooldown of length 0 completes within Start.
  cd.Start(13);
  EXPECT_EQ(completions, 2);
}

TEST_F(TimeTest, AWorldCountdownReportsChangesThenCompletes) {
  std::string trace;
  WorldSecondCD cd;
  cd.onLeftSecondsChange = [&] { trace += std::to_string(cd.leftSeconds()); };
  cd.onComplete = [&] { trace += '!'; };
  cd.Start(3);
  // The shift of 0 must not report 3 again. One second gives 2, the jump of 60 stops at 0 and
  // completes, and the last tick adds nothing.
  for (const int seconds : {0, 1, 60, 1}) {
    DeviceClock::Shift(seconds);
    cd.Tick();
  }
  EXPECT_EQ(trace, "320!");
}

TEST_F(TimeTest, VibrationIsLimitedByGameTime) {
  std::vector<JavaArguments> calls;
  // Stands in for the Java method and records its arguments, so that the calls can be counted.
  DesktopHost::Get().java.Define(AndroidPlatform::MSG_HELPER_CLASS_NAME, "SetVibrator",
                                 [&](const JavaArguments& arguments) {
                                   calls.push_back(arguments);
                                   return JavaValue();
                                 });
  Platform& platform = Platform::instance();
  platform.Vibrate();
  Step(2);
  platform.Vibrate();
  // Stops game time, so the second of waiting does not count and the third request is refused like
  // the one just before it.
  Time::SetScale(0);
  Wait(1);
  platform.Vibrate();

  Time::SetScale(1);
  Wait(1);
  platform.enableVibrate = false;
  platform.Vibrate();
  platform.enableVibrate = true;
  // A duration of 0 falls back to 35, and the amplitude 300 is cut to 255, as the second recorded
  // call shows.
  platform.SetVibrateMs(0);
  platform.SetVibrateAmplitude(300);
  platform.Vibrate();
  EXPECT_EQ(calls, (std::vector<JavaArguments>{{35, 5}, {35, 255}}));
}

}  // namespace
}  // namespace vantrobe
