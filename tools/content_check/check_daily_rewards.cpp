/*
 * Checks the tables behind tasks, task chests, idle gold and the number lists of the global
 * config. Three independent groups of checks report into the one Problems that the caller passes
 * in, so a broken rule in one group does not keep the others from running.
 */
#include <algorithm>
#include <cctype>

#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "tools/content_check/row_check.h"

namespace tolvane {
namespace {

using Tables = ConfigManager;

constexpr int kOnlineTimeTask = 11;
constexpr int kSecondsAnHour = 3600;
// Base coin amounts are multiplied by an hour's idle gold over this, rounded down.
constexpr int kCoinScaleDivisor = 22;

// Upper and lower case in the table do not matter: the name is lowered before it is compared. The
// constants are compared as they are, so one matches only if its own text is lower case. An event
// that tasks may newly use has to join this list.
bool IsTaskEvent(std::string name) {
  using namespace EventID;
  constexpr std::string_view kEvents[] = {ON_TASK_GOT_GOLD,
                                          ON_TASK_HEAD_SHOOT,
                                          ON_TASK_KILL_MONSTER,
                                          ON_TASK_USE_SECONDARY,
                                          ON_TASK_USE_GATLIN,
                                          ON_TASK_USE_TURNTABLE,
                                          ON_TASK_OPEN_GOLD_PACKAGE,
                                          ON_TASK_OPEN_ORDNANCE_PACKAGE,
                                          ON_TASK_WATCH_AD_GOT_DIAMOND,
                                          ON_TASK_LEVEL_WIN,
                                          ON_TASK_UPDATE_ONLINE_TIME,
                                          ON_TASK_UPGRADE_GUNS,
                                          ON_TASK_UPGRADE_TECHNOLOGY};
  // The cast to unsigned char matters because tolower is undefined for negative values.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return std::ranges::count(kEvents, name) > 0;
}

void CheckTasks(Problems& problems) {
  for (const TaskConfig& task : Tables::task_configs.GetDatas()) {
    const RowCheck check(problems, "TaskConfig", task);
    check.Require(IsTaskEvent(task.TaskEvent), "nothing publishes {0}", task.TaskEvent);
    check.Require(task.TaskNum >= 1, "TaskNum must be at least 1");
  }
  // A missing row fails the same requirement as a row with another event.
  const TaskConfig* online = Tables::task_configs.Find(kOnlineTimeTask);
  RowCheck(problems, "TaskConfig")
      .Require(online && online->TaskEvent == "ON_TASK_UPDATE_ONLINE_TIME", "task {0} must count online time",
               kOnlineTimeTask);

  for (const TaskOperationConfig& operation : Tables::task_operation_config.GetDatas()) {
    RowCheck(problems, "TaskOperationConfig", operation)
        .Follow("TaskID", Tables::task_configs, operation.TaskID);
  }
  const auto& chests = Tables::task_box_configs.GetDatas();
  for (const TaskBoxConfig& chest : chests) {
    const RowCheck check(problems, "TaskBoxConfig", chest);
    // Types and amounts are two parallel lists, so each type needs its own amount.
    check.Require(chest.RewardType.size() == chest.RewardNum.size(),
                  "RewardType and RewardNum differ in length");
    // Comparing addresses singles out the last row; the others pass. With 12 tasks in the table,
    // the last chest must ask for 12.
    check.Require(&chest != &chests.back() || chest.TaskAskNum == std::ssize(Tables::task_configs.GetDatas()),
                  "the last chest must ask for every task");
  }
}

void CheckIdleGold(Problems& problems) {
  const int interval = GlobalConfig::HANG_GOLD_INTERVAL;
  // Leaving here also protects the division below from an interval of 0. An interval of 10 passes,
  // while 7 fails because 360 leaves a remainder of 3.
  if (!RowCheck(problems, "GlobalConfig")
           .Require(interval > 0 && 360 % interval == 0, "HANG_GOLD_INTERVAL must divide 360"))
    return;
  for (const LevelConfig& level : Tables::level_config.GetDatas()) {
    // Hourly gold below the divisor would round the coin scale down to 0. At an interval of 360
    // there are 10 payouts an hour: HangGold 2 gives 20 and fails, 3 gives 30 and passes.
    RowCheck(problems, "LevelConfig", level)
        .Require(level.HangGold * (kSecondsAnHour / interval) >= kCoinScaleDivisor,
                 "HangGold is so low that coin rewards come to 0");
  }
}

// The guides, sign-in days and dial sectors are lists read by position.
void CheckTuningLists(const RowCheck& check) {
  constexpr std::string_view kDialSector = "REWARD_TURN_TABLE_";
  constexpr std::pair<std::string_view, size_t> kLengths[] = {
      {"GUIDE_", 4}, {"SIGNIN_RAWARD_", 2}, {kDialSector, 3}, {"RANDOM_TIME", 2}};
  int dialWeight = 0;
  GlobalConfig().VisitFields([&]<class T>(std::string_view key, const T& value) {
    // The visitor sees fields of all types; only integer lists have a length to check.
    if constexpr (std::is_same_v<T, std::vector<int>>) {
      for (const auto& [prefix, length] : kLengths) {
        if (key.starts_with(prefix))
          check.Require(value.size() == length, "{0} needs {1} values", key, length);
      }
      // A sector's last value is its weight. An empty list has no last value to read, and its
      // length was reported just above.
      if (key.starts_with(kDialSector) && !value.empty()) dialWeight += value.back();
    }
  });
  // Only the total over all sectors counts, so it is checked after the visit: 50, 30 and 20 would
  // pass.
  check.Require(dialWeight == 100, "the dial's weights total {0}, not 100", dialWeight);
}

}  // namespace

void CheckDailyRewards(Problems& problems) {
  CheckTasks(problems);
  CheckIdleGold(problems);
  CheckTuningLists({problems, "GlobalConfig"});
}

}  // namespace tolvane
