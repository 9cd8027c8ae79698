/*
 * Covers the daily tasks at three depths: the date rule for their reset as a plain function, the
 * task list through its screen, and the go-to operations through their parameters. The screen
 * tests boot a game and then compare the manager, its config rows and the archive.
 */
#include "framework/core/config/config_utils.h"
#include "game/core/config/config_manager.h"
#include "game/core/event_id.h"
#include "game/daily/tasks/operation.h"
#include "game/daily/tasks/screen/task_ui.h"
#include "game/daily/tasks/task_day.h"
#include "game/daily/tasks/task_manager.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {
namespace {

// Dates are numbers of the form yyyymmdd, so neighbours such as 20270430 and 20270501 differ by 71
// and have to be compared as calendar days. From 23 h on 28 February 2028 to 1 h on 1 March the
// hour of the 29th has passed, so a reset is due; without a leap day it would not be.
TEST(TaskDayTest, BeginsAtTheResetHourOfEachCalendarDay) {
  const struct {
    const char* what;
    DayHour last, now;
    bool isDue;
  } kCases[] = {
      {"later that day", {20270301, 5}, {20270301, 23}, false},
      {"that day, over the hour", {20270301, 4}, {20270301, 5}, true},
      {"past midnight", {20270301, 5}, {20270302, 4}, false},
      {"the next day's hour", {20270301, 5}, {20270302, 5}, true},
      {"the hour was missed yesterday", {20270301, 4}, {20270302, 0}, true},
      {"past a month's end", {20270430, 23}, {20270501, 1}, false},
      {"past a year's end", {20271231, 23}, {20280101, 1}, false},
      {"over a leap day", {20280228, 23}, {20280301, 1}, true},
      {"clock set back", {20270301, 9}, {20270220, 9}, false},
      {"clock set back, with the hour still to come", {20270301, 4}, {20270220, 9}, false},
      {"clock set back over midnight and the hour", {20270302, 4}, {20270301, 9}, false},
      {"never reset", {0, 0}, {20270301, 1}, true},
      {"no such date", {20270231, 9}, {20270301, 1}, true},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsTaskResetDue(c.last, c.now, 5), c.isDue) << c.what;
}

using TasksTest = BattleTest;

TEST_F(TasksTest, AnImpossibleTaskIsDroppedOnceAndThenCompletesUnseen) {
  constexpr int kUpgradeGuns = 8, kOnline = 11;
  Boot([](Archive& save) { save.level = 5; });
  TaskManager& manager = TaskManager::instance();
  const TaskConfig& dropped = manager.GetTaskById(kUpgradeGuns)->config();
  const TaskConfig& heir = manager.GetTaskById(kOnline)->config();
  // One more than the guns can still be upgraded, which makes the task impossible.
  const int target = guns().GetGunCanUpgradeNum() + 1;
  const_cast<TaskConfig&>(dropped).TaskNum = target;
  // These are copies taken before the screen opens, while heir and dropped refer to the live rows.
  const int tasks = manager.GetTaskCount(), bothRewards = heir.RewardNum + dropped.RewardNum;

  // The first visit drops the task. The second must neither drop another nor add the reward to the
  // heir again.
  for (int visit = 0; visit < 2; ++visit) {
    UISystem::mainui().ShowTaskUI();
    ASSERT_TRUE(Until([] { return !UISystem::taskui().IsOpeningOrClosing(); }));
  }
  EXPECT_EQ(manager.GetTaskCount(), tasks - 1);
  // The last task asks for a number of completed tasks, which has to shrink with the list or it
  // could not be reached.
  EXPECT_EQ(manager.taskBoxs().back().config().TaskAskNum, tasks - 1);
  EXPECT_EQ(heir.RewardNum, bothRewards);

  const int& completions = archive().taskCompleteNum;
  // The dropped task still counts its events and adds one completion, but no banner may appear
  // within a second.
  for (int i = 0; i < target; ++i) SEventSystem::Instance().Publish(EventID::ON_TASK_UPGRADE_GUNS);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Until([] { return bool(UISystem::messageui().node()->FindDescendant("Banner")); }, 1));
}

TEST_F(TasksTest, AGoToWithoutItsNumberDoesNothing) {
  Boot();
  // One cell holds no parameter and the other a word where a number belongs. Both operations must
  // throw before they change the open screen.
  for (const char* cell : {"", "UIID=shop"}) {
    const ParamMap params = ConfigUtils::ParseMapVariables(cell);
    EXPECT_ANY_THROW(Operation::Execute(EnumOperationType::SWITCH_UI, params));
    EXPECT_ANY_THROW(Operation::Execute(EnumOperationType::OPEN_BAG, params));
  }
  EXPECT_EQ(UISystem::mainui().nowOpenUI, EnumOpenUI::StartUI);
}

}  // namespace
}  // namespace tolvane
