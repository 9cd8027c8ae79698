#include "game/core/archive/record_clock.h"

#include <optional>

#include "engine/core/device_clock.h"
#include "game/core/archive/archive.h"
#include "tests/support/engine_test.h"

namespace tolvane {
namespace {

constexpr int64_t kNow = 1803891600;  // 2027-03-01 09:00:00 UTC
constexpr int64_t kHour = 3600, kDay = 24 * kHour;
constexpr int kToday = 20270301;

class RecordClockTest : public EngineTest {
 protected:
  RecordClockTest() { setenv("TZ", "UTC", 1); }
  ~RecordClockTest() override {
    record.last_clock_time = record.clock_jumped_from = record.clock_set_back_from = 0;
    record.clock_boot.clear();
    RecordClock::BeginSession();
  }

  static constexpr int64_t kCooled = 100;  // of the gatling's wait, at the latest moment

  // A start with the clock at `clock`, on a record whose latest moment is `latest`. Then idle gold was
  // collected and the day refreshed, and the gatling had been used a little before.
  void Start(int64_t latest, int64_t jumpedFrom, int64_t setBackFrom, int64_t clock) {
    record.last_clock_time = latest;
    record.clock_jumped_from = jumpedFrom;
    record.clock_set_back_from = setBackFrom;
    record.last_get_reward_time = latest;
    record.last_use_gatlin_time = latest - kCooled;
    record.loginDate = DateOf(latest);
    Reboot(clock);
  }
  // The device starts again with its clock at `clock`, and so does the game.
  void Reboot(int64_t clock) {
    DeviceClock::SimulateBoot("boot " + std::to_string(++boots), 0);
    Restart(clock);
  }
  // The game starts again in the same boot, with the device clock at `clock`.
  void Restart(int64_t clock) {
    RecordClock::BeginSession();
    DeviceClock::Simulate(clock);
  }
  void Start(int64_t latest, int64_t clock) { Start(latest, 0, 0, clock); }

  static int DateOf(int64_t moment) {
    const CalendarTime day = DeviceClock::ToUtc(moment);
    return day.year * 10000 + day.month * 100 + day.day;
  }

  Archive& record = Archive::Instance();
  int boots = 0;
};

TEST_F(RecordClockTest, AStartStandsAtTheLatestMomentOrFollowsAClockThatAJumpShowedWrong) {
  const struct {
    const char* what;
    int64_t latest, jumpedFrom, setBackFrom, clock;
    int64_t present, jumpedFromAfter, setBackFromAfter, since;
    bool isLaterDay;
  } kCases[] = {
      {"on time", kNow, 0, 0, kNow + 100, kNow + 100, 0, 0, 100, false},
      {"the next day", kNow, 0, 0, kNow + kDay, kNow + kDay, 0, 0, kDay, true},
      {"a jump forward", kNow, 0, 0, kNow + 3 * kDay, kNow + 3 * kDay, kNow, 0, 3 * kDay, true},
      {"set back: time stands", kNow, 0, 0, kNow - 23 * kHour, kNow, 0, 0, 0, false},
      {"set back by more than a day", kNow, 0, 0, kNow - 25 * kHour, kNow, 0, 0, 0, false},
      {"set back behind the jump", kNow, kNow - 2 * kDay, 0, kNow - 3 * kDay, kNow, kNow - 2 * kDay, 0, 0, false},
      // The stamps are carried back: nothing is paid, no wait grows, and the day is done.
      {"set back into the jump", kNow, kNow - 4 * kDay, 0, kNow - 3 * kDay, kNow - 3 * kDay, 0, kNow, 0, false},
      {"set back again while behind", kNow - kDay, 0, kNow + kDay, kNow - 3 * kDay, kNow - kDay, 0, kNow + kDay, 0,
       false},
      {"behind, a day later", kNow - 3 * kDay, 0, kNow, kNow - 2 * kDay, kNow - 2 * kDay, 0, kNow, kDay, true},
      {"behind, a jump", kNow - 4 * kDay, 0, kNow, kNow - 2 * kDay, kNow - 2 * kDay, 0, kNow, 2 * kDay, true},
      // At the moment set back from the stamps are carried forward to it: only what lies beyond pays. Getting
      // there was a jump from the last moment lived, which a clock set back again can show wrong.
      {"caught up", kNow - 3 * kDay, 0, kNow, kNow + 100, kNow + 100, kNow - 3 * kDay, 0, 100, false},
      {"on the day set back from", kNow - 3 * kDay, 0, kNow, kNow - 2 * kHour, kNow, kNow - 3 * kDay, 0, 0, false},
      {"caught up a day later", kNow - 3 * kDay, 0, kNow, kNow + kDay, kNow + kDay, kNow - 3 * kDay, 0, kDay, true},
      {"caught up within a day", kNow - 12 * kHour, 0, kNow, kNow + 100, kNow + 100, 0, 0, 100, false},
  };
  for (const auto& c : kCases) {
    Start(c.latest, c.jumpedFrom, c.setBackFrom, c.clock);
    EXPECT_EQ(RecordClock::Now(), c.present) << c.what;
    EXPECT_EQ(record.last_clock_time, c.present) << c.what;
    EXPECT_EQ(record.clock_jumped_from, c.jumpedFromAfter) << c.what;
    EXPECT_EQ(record.clock_set_back_from, c.setBackFromAfter) << c.what;
    EXPECT_EQ(RecordClock::SecondsSince(record.last_get_reward_time), c.since) << c.what;
    EXPECT_EQ(RecordClock::SecondsSince(record.last_use_gatlin_time), c.since + kCooled) << c.what;
    EXPECT_EQ(RecordClock::IsLaterDay(record.loginDate), c.isLaterDay) << c.what;
  }
}

TEST_F(RecordClockTest, InARunOnlyTheSteadyClockMovesThePresent) {
  Start(kNow, kNow);
  ASSERT_EQ(RecordClock::Now(), kNow);
  DeviceClock::Shift(-3 * kDay);
  EXPECT_EQ(RecordClock::Now(), kNow);
  DeviceClock::Shift(5 * kDay);
  EXPECT_EQ(RecordClock::Now(), kNow);
  DeviceClock::Pass(10 * kHour);  // asleep
  EXPECT_EQ(RecordClock::Now(), kNow + 10 * kHour);
  EXPECT_EQ(RecordClock::Today(), kToday);
  EXPECT_EQ(record.last_clock_time, kNow + 10 * kHour);

  // Behind a moment set back from, that moment moves on with the time lived.
  Start(kNow, kNow - 4 * kDay, 0, kNow - 3 * kDay);
  ASSERT_EQ(RecordClock::Now(), kNow - 3 * kDay);
  DeviceClock::Pass(kHour);
  EXPECT_EQ(RecordClock::Now(), kNow - 3 * kDay + kHour);
  EXPECT_EQ(record.clock_set_back_from, kNow + kHour);

  // A run that reaches the day of the moment set back from, which was paid before it, goes on from that moment.
  Start(kNow - 12 * kHour, 0, kNow + 3 * kHour, kNow - 12 * kHour);
  ASSERT_EQ(RecordClock::Now(), kNow - 12 * kHour);
  DeviceClock::Pass(9 * kHour);
  EXPECT_EQ(RecordClock::Now(), kNow + 12 * kHour);
  EXPECT_EQ(record.clock_set_back_from, 0);
  EXPECT_FALSE(RecordClock::IsLaterDay(record.loginDate));
  EXPECT_EQ(RecordClock::SecondsSince(record.last_get_reward_time), 9 * kHour);
}

TEST_F(RecordClockTest, AFirstStartFarAheadIsPutRightWithinADay) {
  Start(0, kNow + 2 * kDay);
  ASSERT_EQ(RecordClock::Now(), kNow + 2 * kDay);
  RecordClock::Stamp(record.last_get_reward_time);
  record.loginDate = DateOf(kNow + 2 * kDay);

  Reboot(kNow);
  EXPECT_EQ(RecordClock::Now(), kNow);
  EXPECT_EQ(RecordClock::SecondsSince(record.last_get_reward_time), 0);
  EXPECT_FALSE(RecordClock::IsLaterDay(record.loginDate)) << "the day was done";

  Reboot(kNow + kDay);
  EXPECT_EQ(RecordClock::SecondsSince(record.last_get_reward_time), kDay);
  EXPECT_TRUE(RecordClock::IsLaterDay(record.loginDate));
}

TEST_F(RecordClockTest, AClockWithoutAPresentStampsOnlyWhatWasSeen) {
  for (const int64_t clock : {int64_t{0}, kDay - 1, -10 * kDay, int64_t{4'300'000'000}}) {
    Start(kNow, clock);
    EXPECT_FALSE(RecordClock::Now()) << clock;
    EXPECT_FALSE(RecordClock::IsLaterDay(0)) << clock;
    EXPECT_EQ(RecordClock::SecondsSince(kNow - 100), 0) << clock;
    int64_t never = 0;
    RecordClock::Stamp(never);
    EXPECT_EQ(never, kNow) << "a wait that begins now still runs: " << clock;
    EXPECT_EQ(record.last_clock_time, kNow) << clock;
    // The clock is put right while the game runs: the present is taken then.
    DeviceClock::Simulate(kNow + 100);
    EXPECT_EQ(RecordClock::Now(), kNow + 100) << clock;
  }
  Start(0, 0);
  int64_t never = 0;
  RecordClock::Stamp(never);
  EXPECT_EQ(never, 0) << "a first start without a present stamps nothing";
}

TEST_F(RecordClockTest, AStampFarAheadWithNothingToCarryItBackGivesWay) {
  const struct {
    const char* what;
    int64_t moment;
    int date;
    int64_t momentAfter;
    int dateAfter;
  } kCases[] = {
      {"less than a day ahead", kNow + 23 * kHour, 20270302, kNow + 23 * kHour, 20270302},
      {"more than a day ahead", kNow + 25 * kHour, 20270303, kNow, kToday},
      {"wrapped from before 1970", 3668963297, 21000301, kNow, kToday},
      {"no such day, ahead", kNow, 20271340, kNow, kToday},
  };
  for (const auto& c : kCases) {
    Start(kNow, kNow);
    record.last_use_gatlin_time = c.moment;
    record.loginDate = c.date;
    ASSERT_EQ(RecordClock::Now(), kNow) << c.what;
    EXPECT_EQ(record.last_use_gatlin_time, c.momentAfter) << c.what;
    EXPECT_EQ(record.loginDate, c.dateAfter) << c.what;
  }
}

TEST_F(RecordClockTest, WithinOneBootOnlyTheTimeLivedPaysWhateverTheClockSays) {
  const struct {
    const char* what;
    int64_t clockMove;  // of the device clock between the starts
    double closed;      // seconds lived between them
    bool isReboot;
    std::optional<int64_t> present;
    bool isLaterDay;
  } kCases[] = {
      {"an hour closed", 0, kHour, false, kNow + kHour, false},
      {"the clock set forward four hours", 4 * kHour, 0, false, kNow, false},
      {"the clock set back three days", -3 * kDay, 60, false, kNow + 60, false},
      {"the clock set a year forward, a day closed", 365 * kDay, kDay, false, kNow + kDay, true},
      {"the clock lost its power, an hour closed", -kNow, kHour, false, kNow + kHour, false},
      {"after a reboot, the clock four hours forward", 4 * kHour, 0, true, kNow + 4 * kHour, false},
      {"after a reboot, the clock lost its power", -kNow, kHour, true, std::nullopt, false},
  };
  for (const auto& c : kCases) {
    Start(kNow, kNow);
    ASSERT_EQ(RecordClock::Now(), kNow) << c.what;
    DeviceClock::Pass(c.closed);
    if (c.isReboot) {
      Reboot(kNow + c.closed + c.clockMove);
    } else {
      Restart(kNow + c.closed + c.clockMove);
    }
    EXPECT_EQ(RecordClock::Now(), c.present) << c.what;
    EXPECT_EQ(RecordClock::IsLaterDay(record.loginDate), c.isLaterDay) << c.what;
    EXPECT_EQ(record.clock_jumped_from, 0) << "time lived is no jump: " << c.what;
  }

  // Behind a moment set back from, a start in the same boot goes on as the run would have: that moment moves
  // on with the time lived, and once its day is reached the stamps are carried forward to it.
  Start(kNow - 12 * kHour, 0, kNow + 3 * kHour, kNow - 12 * kHour);
  ASSERT_EQ(RecordClock::Now(), kNow - 12 * kHour);
  DeviceClock::Pass(kHour);
  Restart(kNow - 20 * kDay);
  EXPECT_EQ(RecordClock::Now(), kNow - 11 * kHour);
  EXPECT_EQ(record.clock_set_back_from, kNow + 4 * kHour);
  DeviceClock::Pass(8 * kHour);
  Restart(kNow - 20 * kDay);
  EXPECT_EQ(RecordClock::Now(), kNow + 12 * kHour);
  EXPECT_EQ(record.clock_set_back_from, 0);
  EXPECT_FALSE(RecordClock::IsLaterDay(record.loginDate));
  EXPECT_EQ(RecordClock::SecondsSince(record.last_get_reward_time), 9 * kHour);
}

// The device clock moves the present at a start in the same boot only where every stamp moves with it, as
// after a reboot: into the stretch of the last jump, and forward to the moment set back from. Whatever it
// says, the time lived is paid, and no more.
TEST_F(RecordClockTest, WithinOneBootTheClockIsFollowedOnlyWhereTheStampsAreCarried) {
  constexpr int64_t kLived = 60;
  const struct {
    const char* what;
    int64_t latest, jumpedFrom, setBackFrom, clock;  // the clock at the start in the same boot
    int64_t present, jumpedFromAfter, setBackFromAfter;
  } kCases[] = {
      {"set back into the jump", kNow, kNow - 4 * kDay, 0, kNow - 3 * kDay, kNow - 3 * kDay, 0,
       kNow + kLived},
      {"set back behind the jump", kNow, kNow - 2 * kDay, 0, kNow - 3 * kDay, kNow + kLived, kNow - 2 * kDay,
       0},
      {"set back by less than a day", kNow, kNow - 4 * kDay, 0, kNow - 23 * kHour, kNow + kLived,
       kNow - 4 * kDay, 0},
      {"set forward, no jump within a boot", kNow, kNow - 4 * kDay, 0, kNow + 5 * kDay, kNow + kLived,
       kNow - 4 * kDay, 0},
      {"behind, short of the day set back from", kNow - 3 * kDay, 0, kNow, kNow - 2 * kDay,
       kNow - 3 * kDay + kLived, 0, kNow + kLived},
      // Reached as after a reboot, it was a jump from the last moment lived, which the clock set back again
      // can show wrong.
      {"behind, on the day set back from", kNow - 3 * kDay, 0, kNow, kNow - 2 * kHour, kNow + kLived,
       kNow - 3 * kDay + kLived, 0},
      {"behind, beyond the moment set back from", kNow - 3 * kDay, 0, kNow, kNow + 5 * kDay, kNow + kLived,
       kNow - 3 * kDay + kLived, 0},
  };
  for (const auto& c : kCases) {
    Start(c.latest, c.jumpedFrom, c.setBackFrom, c.latest);
    ASSERT_EQ(RecordClock::Now(), c.latest) << c.what;
    DeviceClock::Pass(kLived);
    Restart(c.clock);
    EXPECT_EQ(RecordClock::Now(), c.present) << c.what;
    EXPECT_EQ(record.clock_jumped_from, c.jumpedFromAfter) << c.what;
    EXPECT_EQ(record.clock_set_back_from, c.setBackFromAfter) << c.what;
    EXPECT_EQ(RecordClock::SecondsSince(record.last_get_reward_time), kLived) << c.what;
    EXPECT_EQ(RecordClock::SecondsSince(record.last_use_gatlin_time), kLived + kCooled) << c.what;
    EXPECT_FALSE(RecordClock::IsLaterDay(record.loginDate)) << c.what;
  }
}

TEST_F(RecordClockTest, TheYearSetAheadTwiceIsPutRightTwice) {
  constexpr int64_t kYear = 365 * kDay;
  Start(kNow, kNow);
  ASSERT_EQ(RecordClock::Now(), kNow);
  for (const int64_t minutes : {10, 30}) {
    Reboot(kNow + kYear + minutes * 60);
    ASSERT_EQ(RecordClock::Now(), kNow + kYear + minutes * 60) << minutes;
    RecordClock::Stamp(record.last_get_reward_time);
    record.loginDate = DateOf(kNow + kYear);
    Reboot(kNow + (minutes + 10) * 60);
    EXPECT_EQ(RecordClock::Now(), kNow + (minutes + 10) * 60) << "put right after the slip at " << minutes;
    EXPECT_EQ(RecordClock::SecondsSince(record.last_get_reward_time), 0) << minutes;
    EXPECT_FALSE(RecordClock::IsLaterDay(record.loginDate)) << minutes;
  }
}

TEST_F(RecordClockTest, ADatePaidInAZoneFurtherEastStandsUntilTheLocalDatePassesIt) {
  constexpr int64_t kMorning = kNow + 90 * 60;  // 10:30 UTC: 28 February in UTC-11, 2 March in UTC+14
  const struct {
    const char* zone;
    int today;
  } kStarts[] = {{"<+14>-14", 20270302}, {"<-11>11", 20270228}, {"<+14>-14", 20270302}, {"<-11>11", 20270228}};
  Start(kMorning, kMorning);
  record.loginDate = 20270302;
  for (const auto& start : kStarts) {
    setenv("TZ", start.zone, 1);
    Reboot(kMorning);
    EXPECT_EQ(RecordClock::Today(), start.today) << start.zone;
    EXPECT_FALSE(RecordClock::IsLaterDay(record.loginDate)) << start.zone;
    EXPECT_EQ(record.loginDate, 20270302) << start.zone;
  }
  setenv("TZ", "UTC", 1);
}

}  // namespace
}  // namespace tolvane
