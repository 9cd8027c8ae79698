#include "game/core/archive/record_clock.h"

#include "engine/core/device_clock.h"
#include "game/core/archive/archive.h"
#include "tests/support/engine_test.h"

namespace tolvane {
namespace {

constexpr int64_t kNow = 1803891600;  // 2027-03-01 09:00:00 UTC
constexpr int64_t kHour = 3600, kDay = 24 * kHour;

class RecordClockTest : public EngineTest {
 protected:
  RecordClockTest() { setenv("TZ", "UTC", 1); }
  ~RecordClockTest() override { latest = 0; }

  // The clock shows `clock`, after it has shown `latestSeen`.
  void Set(int64_t latestSeen, int64_t clock) {
    latest = latestSeen;
    DeviceClock::Simulate(clock);
  }

  int64_t& latest = Archive::Instance().last_clock_time;
};

TEST_F(RecordClockTest, SettingTheClockBackStopsTimeAndAStampFarAheadGivesWay) {
  const struct {
    const char* what;
    int64_t latest, clock, stamp;
    int64_t since, stampAfter, latestAfter;
  } kCases[] = {
      {"on time", kNow, kNow, kNow - 100, 100, kNow - 100, kNow},
      {"first run", 0, kNow, kNow - 100, 100, kNow - 100, kNow},
      {"set back: time stands where it was", kNow, kNow - 4 * kHour, kNow - 100, 100, kNow - 100, kNow},
      {"set back behind the stamp", kNow, kNow - 4 * kHour, kNow, 0, kNow, kNow},
      {"stamp ahead by less than a day", kNow, kNow, kNow + 23 * kHour, 0, kNow + 23 * kHour, kNow},
      {"stamp ahead by more than a day", kNow, kNow, kNow + 25 * kHour, 0, kNow, kNow},
      {"stamp of a clock before 1970, wrapped", kNow, kNow, 3668963297, 0, kNow, kNow},
      {"set back by more than a day", kNow, kNow - 25 * kHour, kNow - 100, 0, kNow - 25 * kHour,
       kNow - 25 * kHour},
      {"clock before 1970", kNow, -10 * kDay, kNow - 100, 0, kNow - 100, kNow},
      {"clock past 2106", kNow, 4'300'000'000, kNow - 100, 0, kNow - 100, kNow},
  };
  for (const auto& c : kCases) {
    Set(c.latest, c.clock);
    int64_t stamp = c.stamp;
    EXPECT_EQ(RecordClock::SecondsSince(stamp), c.since) << c.what;
    EXPECT_EQ(stamp, c.stampAfter) << c.what;
    EXPECT_EQ(latest, c.latestAfter) << c.what;
  }
}

TEST_F(RecordClockTest, AStampNeverGoesBackAndNeedsAPresent) {
  const struct {
    const char* what;
    int64_t latest, clock, stamp, stampAfter;
  } kCases[] = {
      {"on time", kNow, kNow, kNow - 100, kNow},
      {"set back", kNow, kNow - 4 * kHour, kNow - 100, kNow},
      {"set back behind the stamp", kNow + kHour, kNow - 4 * kHour, kNow + kHour, kNow + kHour},
      {"stamp far ahead", kNow, kNow, kNow + 30 * kDay, kNow},
      {"clock before 1970", kNow, -kDay, kNow - 100, kNow - 100},
  };
  for (const auto& c : kCases) {
    Set(c.latest, c.clock);
    int64_t stamp = c.stamp;
    RecordClock::Stamp(stamp);
    EXPECT_EQ(stamp, c.stampAfter) << c.what;
  }
}

TEST_F(RecordClockTest, ADayComesOnceAndADayFarAheadGivesWay) {
  const struct {
    const char* what;
    int64_t latest, clock;
    int date;
    bool isLater;
    int dateAfter;
  } kCases[] = {
      {"the next day", kNow, kNow, 20270228, true, 20270228},
      {"the same day", kNow, kNow, 20270301, false, 20270301},
      {"set back over midnight", kNow, kNow - 10 * kHour, 20270301, false, 20270301},
      {"tomorrow, by a clock that was ahead", kNow, kNow, 20270302, false, 20270302},
      {"far ahead", kNow, kNow, 21000301, false, 20270301},
      {"no such day, ahead", kNow, kNow, 20271340, false, 20270301},
      {"never", kNow, kNow, 0, true, 0},
      {"clock before 1970", kNow, -kDay, 20270228, false, 20270228},
  };
  for (const auto& c : kCases) {
    Set(c.latest, c.clock);
    int date = c.date;
    EXPECT_EQ(RecordClock::IsLaterDay(date), c.isLater) << c.what;
    EXPECT_EQ(date, c.dateAfter) << c.what;
  }
}

}  // namespace
}  // namespace tolvane
