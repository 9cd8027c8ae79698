#include <algorithm>
#include <cctype>
#include <set>

#include "game/core/archive/archive_records.h"
#include "game/core/config/global_config.h"
#include "game/core/content_rules/content_rules.h"
#include "game/core/content_rules/row_check.h"
#include "game/core/event_id.h"

namespace tolvane::ContentRules {
namespace {

using Tables = ConfigManager;

constexpr int kOnlineTimeTask = 11;

bool IsNegative(int amount) { return amount < 0; }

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
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return std::ranges::count(kEvents, name) > 0;
}

void CheckTasks() {
  for (const TaskConfig& task : Tables::task_configs.GetDatas()) {
    const RowCheck check("TaskConfig", ConfigManager::task_configs, task);
    check.Require(IsTaskEvent(task.TaskEvent), "nothing publishes {0}", task.TaskEvent);
    check.Require(task.TaskNum >= 1, "TaskNum must be at least 1");
  }
  const TaskConfig* online = Tables::task_configs.Find(kOnlineTimeTask);
  const RowCheck onlineCheck("TaskConfig", Tables::task_configs, kOnlineTimeTask);
  if (onlineCheck.Require(online != nullptr, "no row for task {0}, which counts online time",
                          kOnlineTimeTask)) {
    onlineCheck.Require(online->TaskEvent == "ON_TASK_UPDATE_ONLINE_TIME", "task {0} must count online time",
                        kOnlineTimeTask);
  }

  // A go-to button is looked up from its task's row, so a TaskOperationConfig row whose task is missing is
  // never read, and is no mistake that stops the game.
  // The task screen places the chests along its bar by the highest TaskAskNum; a chest opens once that many
  // tasks are done, so one that asks for more tasks than there are can never be opened.
  const auto& chests = Tables::task_box_configs.GetDatas();
  RowCheck(RowCheck::TableFile("TaskBoxConfig"))
      .Require(!chests.empty(), "no chest, so the task screen has none to open");
  const int64_t tasks = std::ssize(Tables::task_configs.GetDatas());
  for (const TaskBoxConfig& chest : chests) {
    const RowCheck check("TaskBoxConfig", ConfigManager::task_box_configs, chest);
    // A reward type without an amount at its position is neither shown nor paid, and an amount without a
    // type is not read: the lists may differ in length.
    check.Require(std::ranges::none_of(chest.RewardNum, IsNegative), "RewardNum has a negative amount");
    if (check.Require(chest.TaskAskNum <= tasks,
                      "TaskAskNum is {0}, but there are {1} tasks, so the chest can never be opened",
                      chest.TaskAskNum, tasks))
      check.Expect(&chest != &chests.back() || chest.TaskAskNum == tasks,
                   "the last chest asks for {0} of the {1} tasks", chest.TaskAskNum, tasks);
  }
}

// The guides, sign-in days and dial sectors are lists read by position. The sign-in days and the dial's
// sectors pay what they hold, and a negative amount would take it away.
constexpr int kFirstGuide = static_cast<int>(EnumNoviceGuideID::StartGame);
constexpr int kLastGuide = static_cast<int>(EnumNoviceGuideID::BigDialGuide);

void CheckTuningLists() {
  constexpr std::string_view kDialSector = "REWARD_TURN_TABLE_", kSignInDay = "SIGNIN_RAWARD_";
  constexpr std::pair<std::string_view, size_t> kLengths[] = {
      {"GUIDE_", 4}, {kSignInDay, 2}, {kDialSector, 3}, {"RANDOM_TIME", 2}};
  int64_t dialWeight = 0;
  // The screens find each guide's record by its id, so the nine guide keys name the nine guides, each once.
  std::set<int> guides;
  GlobalConfig().VisitFields([&]<class T>(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, std::vector<int>>) {
      const RowCheck check = RowCheck::Key(key);
      if (key.starts_with("GUIDE_") && !value.empty()) {
        const int guide = value.front();
        if (check.Require(guide >= kFirstGuide && guide <= kLastGuide,
                          "{0} names guide {1}, which is none of {2} to {3}", key, guide, kFirstGuide,
                          kLastGuide))
          check.Require(guides.insert(guide).second, "{0} names guide {1}, which another key names", key,
                        guide);
      }
      for (const auto& [prefix, length] : kLengths) {
        if (key.starts_with(prefix))
          check.Require(value.size() == length, "{0} needs {1} values", key, length);
      }
      if (key.starts_with(kDialSector) && !value.empty()) dialWeight += value.back();
      if (key.starts_with(kDialSector))
        check.Require(std::ranges::none_of(value, IsNegative), "{0} holds a negative amount", key);
      if (key.starts_with(kSignInDay) && value.size() > 1)
        check.Require(!IsNegative(value[1]), "{0} pays a negative amount", key);
    }
  });
  // A roll from 1 to 100 takes the first sector whose running total reaches it, so a total above 100 only
  // leaves the last sectors rarer; the dial gives a roll above a lower total the last sector that can win.
  constexpr int kHighestRoll = 100;
  RowCheck::Key("REWARD_TURN_TABLE_8")
      .Expect(dialWeight >= kHighestRoll,
              "the dial's weights total {0}, below {1}: a higher roll takes the last sector with a weight",
              dialWeight, kHighestRoll);
}

// A wait that has passed offers again, so a negative one is played as none.
void CheckWaits() {
  RowCheck::Key("GATLIN_GUN_USE_CD")
      .Expect(GlobalConfig::GATLIN_GUN_USE_CD >= 0, "GATLIN_GUN_USE_CD is negative, which is no wait");
  RowCheck::Key("CN_WATCH_VIDEO_CD")
      .Expect(GlobalConfig::CN_WATCH_VIDEO_CD >= 0, "CN_WATCH_VIDEO_CD is negative, which is no wait");
}

}  // namespace

void CheckDailyRewards() {
  CheckTasks();
  CheckTuningLists();
  CheckWaits();
}

}  // namespace tolvane::ContentRules
