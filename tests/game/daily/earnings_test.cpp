#include "game/daily/idle_gold/earnings.h"

#include "engine/core/device_clock.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

constexpr int64_t kNow = 1803891600;  // 2027-03-01 09:00:00 UTC
constexpr int64_t kDay = 24 * 3600;

class EarningsTest : public TablesTest {
 protected:
  EarningsTest() { setenv("TZ", "UTC", 1); }
  Archive& record = Archive::Instance();
};

// A collection that is the run's first reading of the present, which carries the stamps: after a reboot with
// the clock set back into the stretch that a jump passed over, the bag goes on from the carried stamp.
TEST_F(EarningsTest, ACollectionTakesThePresentBeforeItReadsItsStamp) {
  record.last_clock_time = record.last_get_reward_time = kNow;
  record.clock_jumped_from = kNow - 4 * kDay;
  record.clock_boot.clear();
  RecordClock::BeginSession();
  DeviceClock::Simulate(kNow - 3 * kDay);

  EXPECT_EQ(Earnings::instance().GetGoldCoin(), 0);
  EXPECT_EQ(record.last_get_reward_time, kNow - 3 * kDay);
  DeviceClock::Pass(61);
  EXPECT_EQ(RecordClock::SecondsSince(record.last_get_reward_time), 61);
}

}  // namespace
}  // namespace tolvane
