/*
 * Checks that levels, waves, monster groups and branch levels in the config tables fit together,
 * reporting problems through RowCheck. CheckLevels walks the tables one by one, and the check of a
 * level follows its ids through waves and groups to monsters, to count the kills it can give. The
 * counting helpers skip an id that has no row, so they also run on broken tables; the Follow calls
 * are what report such an id. The tables are only read, and no pass relies on an earlier one.
 */
#include <algorithm>

#include "engine/scene/template.h"
#include "framework/core/config/config_utils.h"
#include "game/core/config/global_config.h"
#include "game/core/content_rules/content_rules.h"
#include "game/core/content_rules/row_check.h"

namespace tolvane::ContentRules {
namespace {

using Tables = ConfigManager;

// A monster's share of TotalMonsterCount: itself and its mount, each if it counts.
int CountedWith(int monsterId) {
  // The result is 0, 1 or 2: a counted rider on a counted mount adds 2, since both have to be
  // killed.
  const MonsterConfig* monster = Tables::monster_config.Find(monsterId);
  if (!monster) return 0;
  const MonsterConfig* mount =
      Tables::monster_config.Find(ConfigUtils::GetIntFromParmMap(monster->AIParams, "MountId"));
  return monster->IsExist + (mount && mount->IsExist);
}

int CountedIn(const MonsterBornConfig& group) {
  if (group.TargetType != kMonsterTarget) return 0;
  // Each birth takes one monster and one point, so the shorter list sets the number: 3 monsters on
  // 2 points give 2 births. Summing the first ones is exact only because CheckGroup demands equal
  // counts when monsters outnumber points.
  const size_t births = std::min(group.Monsters.size(), group.Coordinates.size());
  int count = 0;
  for (size_t i = 0; i < births; ++i) count += CountedWith(group.Monsters[i]);
  return count;
}

// Keeps the order and the repeats of the ids, so a group that is listed twice is counted twice.
std::vector<const MonsterBornConfig*> FindGroups(const std::vector<int>& ids) {
  std::vector<const MonsterBornConfig*> groups;
  for (const int id : ids) {
    if (const MonsterBornConfig* group = Tables::monster_born_config.Find(id)) groups.push_back(group);
  }
  return groups;
}

int CountedIn(const std::vector<int>& groupIds) {
  int count = 0;
  for (const MonsterBornConfig* group : FindGroups(groupIds)) count += CountedIn(*group);
  return count;
}

std::vector<const MonsterBornConfig*> GroupsOf(const LevelConfig& level) {
  // A copy, because the groups of the waves are appended to it.
  std::vector<int> ids = level.InitMonsters;
  for (const int waveId : level.MonsterWaveIDs) {
    const MonsterWaveConfig* wave = Tables::monster_wave_config.Find(waveId);
    if (wave) ids.insert(ids.end(), wave->BornIDs.begin(), wave->BornIDs.end());
  }
  return FindGroups(ids);
}

// TargetType decides which table the ids in Monsters belong to: monsters for kMonsterTarget, scene
// items otherwise.
void CheckGroup(const RowCheck& check, const MonsterBornConfig& group) {
  check.Require(!group.Monsters.empty() && !group.Coordinates.empty(), "places nothing");
  if (group.TargetType != kMonsterTarget) {
    for (const int id : group.Monsters) check.Follow("Monsters", Tables::scene_item_config, id);
    return;
  }
  for (const int id : group.Monsters) check.Follow("Monsters", Tables::monster_config, id);
  // With a point for every monster all of them are born, so the count is fixed. Otherwise some are
  // left out: with 2 points and monsters that count 1, 1 and 2, the group could give 2 or 3. Past
  // this line Monsters has at least one entry, which front() needs.
  if (group.Monsters.size() <= group.Coordinates.size()) return;
  const auto countsLikeFirst = [&](int id) { return CountedWith(id) == CountedWith(group.Monsters.front()); };
  check.Require(std::ranges::all_of(group.Monsters, countsLikeFirst),
                "the number of counted monsters is left to chance");
}

void CheckWaves(const RowCheck& check, const LevelConfig& level) {
  int total = 0;
  // The last wave that was found. Each wave is judged by the one before it, and after the loop
  // this is the final wave, or null when the level has none, which is a problem too.
  const MonsterWaveConfig* previous = nullptr;
  for (const int id : level.MonsterWaveIDs) {
    const MonsterWaveConfig* wave = check.Follow("MonsterWaveIDs", Tables::monster_wave_config, id);
    if (!wave) continue;
    if (previous) {
      // The count left is never below 0, so a negative one never brings on the next wave.
      const int left = previous->DieToNextWave;
      // A count brings on the next wave only if it is set, can be reached and the wave has a
      // counted monster whose death lowers it. Failing that, TimeToNextWave must be above 0.
      const bool endsByCount = left != GlobalConfig::UNSET_ID &&
                               (left >= 0 || left == GlobalConfig::REQUIRE_ALL_MONSTER_DEAD) &&
                               CountedIn(previous->BornIDs) > 0;
      check.Require(endsByCount || previous->TimeToNextWave > 0, "nothing brings on wave {0}", id);
    }
    // Waves that hold 10 and 12 give a total of 22: a TotalMonsterCount of 25 is then a problem,
    // 20 only a warning.
    total += CountedIn(wave->BornIDs);
    previous = wave;
  }
  // A battle ends when no counted monster is left, and succeeds if its kills have reached TotalMonsterCount:
  // a lower count, 0 too, still succeeds, and a higher one never.
  if (check.Require(level.TotalMonsterCount <= total,
                    "TotalMonsterCount is {0}, but the waves hold {1}, so the level cannot be won",
                    level.TotalMonsterCount, total))
    check.Expect(level.TotalMonsterCount == total, "TotalMonsterCount is {0}, but the waves hold {1}",
                 level.TotalMonsterCount, total);
  // Only a removal can end a battle, so one must follow the last birth.
  check.Require(previous && CountedIn(previous->BornIDs) > 0, "the last wave has no counted monster");
}

void CheckSpawnPoints(const RowCheck& check, const LevelConfig& level) {
  const std::string path = level.SpawnPosModelPath + '/' + level.SpawnPosModel;
  const Asset<Template> points = Assets::Load<Template>(path);
  // Stops here without the template, as there is no root to search and one problem says enough.
  if (!check.Require(points != nullptr, "no spawn point template {0}", path)) return;
  for (const MonsterBornConfig* group : GroupsOf(level)) {
    for (const int point : group->Coordinates) {
      // A point is a node named by its number, so coordinate 7 needs a node called "7".
      check.Require(bool(points->Root().Find(std::to_string(point))),
                    "group {0} names spawn point {1}, which {2} lacks", group->ID, point, path);
    }
  }
}

void CheckLevel(const RowCheck& check, const LevelConfig& level) {
  CheckWaves(check, level);
  CheckSpawnPoints(check, level);
  for (const int id : level.InitMonsters) {
    // An entry of 0 stands for no group and is passed over.
    if (id != 0) check.Follow("InitMonsters", Tables::monster_born_config, id);
  }
  // A retry does not bring them back; the waves alone must reach TotalMonsterCount, which CheckWaves holds.
  check.Expect(
      CountedIn(level.InitMonsters) == 0,
      "InitMonsters count, but a retry does not bring them back, so TotalMonsterCount is the waves' alone");
  for (const MonsterConfig* monster : MonstersOf(level)) {
    // A strength needs an entry in both lists, so the shorter one is the limit: with 3 attack and
    // 4 health values, strength 3 passes and 4 does not. CheckMonsters holds the lower bound.
    check.Require(
        monster->StrengthID <= std::min(std::ssize(level.MonsterAtk), std::ssize(level.MonsterHealth)),
        "no strength {0} for monster {1}", monster->StrengthID, monster->ID);
  }
}

void CheckBranchLevel(const RowCheck& check, const BranchLevelConfig& branch) {
  if (const LevelConfig* level = check.Follow("LevelID", Tables::level_config, branch.LevelID)) {
    check.Require(level->LevelType == EnumLevelType::BranchLevel, "level {0} is not a branch level",
                  level->ID);
  }
  constexpr int kLastHour = 23;
  check.Require(branch.BranchLevelType != EnumBranchLevelType::DAILY ||
                    (branch.RefreshTime >= 0 && branch.RefreshTime <= kLastHour),
                "a daily level's RefreshTime is an hour of the day, from 0 to {0}", kLastHour);
  // Spare values do no harm, but each type needs one: 2 types with 3 values pass, 3 types with 2
  // do not.
  check.Require(branch.ConditionsValue.size() >= branch.ConditionsType.size() &&
                    branch.LimitValue.size() >= branch.LimitType.size(),
                "a condition or limit has no value");

  for (const std::vector<int>& kinds : {branch.ConditionsType, branch.LimitType}) {
    for (const int kind : kinds) {
      const auto describes = [kind](const ConditionsConfig& row) {
        return row.ConditionsType == EnumConditionsType(kind);
      };
      check.Require(std::ranges::any_of(Tables::conditions_configs.GetDatas(), describes),
                    "ConditionsConfig does not describe kind {0}", kind);
    }
  }
  const auto armsThePlayer = [](int kind) {
    using enum EnumConditionsType;
    // The range test relies on the order of the enum: a kind added between LIMIT_USE_HAND_GUN and
    // LIMIT_USE_SHOT_GUN would pass as a weapon.
    const auto limit = EnumConditionsType(kind);
    return (limit >= LIMIT_USE_HAND_GUN && limit <= LIMIT_USE_SHOT_GUN) || limit == LIMIT_COUNT_SECONDARY;
  };
  // An empty LimitType fails here as well, since any_of finds nothing in it.
  check.Require(std::ranges::any_of(branch.LimitType, armsThePlayer), "allows no weapon");
}

}  // namespace

// Lists each monster once, in the order of first appearance, however many groups name it, so that
// CheckLevel reports a missing strength once a level.
std::vector<const MonsterConfig*> MonstersOf(const LevelConfig& level) {
  std::vector<const MonsterConfig*> monsters;
  for (const MonsterBornConfig* group : GroupsOf(level)) {
    if (group->TargetType != kMonsterTarget) continue;
    for (const int id : group->Monsters) {
      const MonsterConfig* monster = Tables::monster_config.Find(id);
      if (monster && std::ranges::count(monsters, monster) == 0) monsters.push_back(monster);
    }
  }
  return monsters;
}

void CheckLevels() {
  for (int id = 1; id <= Tables::MaxLevel; ++id) {
    // May be null, so the RowCheck below is made from the id and not from the row.
    const LevelConfig* level = Tables::level_config.Find(id);
    // The first gap only: the rest follow from it, and an id far too high would cost a problem a level.
    if (!RowCheck("LevelConfig", Tables::level_config, id)
             .Require(level && level->LevelType != EnumLevelType::BranchLevel, "no main level {0}", id))
      break;
  }
  for (const LevelConfig& level : Tables::level_config.GetDatas())
    CheckLevel({"LevelConfig", ConfigManager::level_config, level}, level);
  for (const MonsterWaveConfig& wave : Tables::monster_wave_config.GetDatas()) {
    const RowCheck check("MonsterWaveConfig", ConfigManager::monster_wave_config, wave);
    // Only the guide reads it, as the wave's place in its level: 0 when no MonsterWaveIDs entry equals it.
    check.Expect(wave.MonsterWave == wave.ID,
                 "MonsterWave {0} differs from the ID, so the guide reads no wave", wave.MonsterWave);
    // Covers the waves that no level uses, too.
    for (const int id : wave.BornIDs) check.Follow("BornIDs", Tables::monster_born_config, id);
  }
  for (const MonsterBornConfig& group : Tables::monster_born_config.GetDatas()) {
    CheckGroup({"MonsterBornConfig", ConfigManager::monster_born_config, group}, group);
  }
  for (const BranchLevelConfig& branch : Tables::branch_level_configs.GetDatas()) {
    CheckBranchLevel({"BranchLevelConfig", ConfigManager::branch_level_configs, branch}, branch);
  }
}

}  // namespace tolvane::ContentRules
