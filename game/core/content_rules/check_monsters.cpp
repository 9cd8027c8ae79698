#include <algorithm>

#include "engine/core/strings.h"
#include "game/core/config/global_config.h"
#include "game/core/content_rules/content_rules.h"
#include "game/core/content_rules/row_check.h"

namespace tolvane::ContentRules {
namespace {

using enum EnumMonsterAIType;

// The whole numbers under `key`; a problem when there are none.
std::vector<int> RequireNumbers(const RowCheck& check, const MonsterConfig& monster, std::string_view key) {
  std::vector<int> numbers;
  const std::string* text = monster.AIParams.Find(key);
  if (!check.Require(text != nullptr, "AIParams lacks {0}", key)) return numbers;
  for (const std::string_view piece : Split(*text, '*')) {
    const std::optional<int> number = ParseInt(piece);
    if (check.Require(number.has_value(), "{0} is not a list of whole numbers", key))
      numbers.push_back(*number);
  }
  return numbers;
}

// Returns how many it names.
size_t CheckSummons(const RowCheck& check, const MonsterConfig& monster, std::string_view key) {
  const std::vector<int> ids = RequireNumbers(check, monster, key);
  for (const int id : ids) {
    const MonsterConfig* summon = check.Follow(key, ConfigManager::monster_config, id);
    if (!summon) continue;
    // Every summon raises the number of kills that a branch level asks for.
    check.Require(summon->IsExist, "{0} names {1}, whose death does not count", key, id);
    check.Require(summon != &monster, "{0} names the monster itself", key);
  }
  return ids.size();
}

void CheckBoss(const RowCheck& check, const MonsterConfig& boss) {
  check.Require(!boss.WeaponRes.empty(), "cannot summon without a WeaponRes");
  CheckSummons(check, boss, "DeadSummon");
  if (boss.AIType == MOTHER_BROOD) {
    CheckSummons(check, boss, "NormalSummon");
    return;
  }
  const std::vector<int> stages = RequireNumbers(check, boss, "LifeStage");
  // The king summons at the first listed stage that its health has fallen to, and never at those after it.
  check.Expect(std::ranges::is_sorted(stages),
               "LifeStage does not ascend, so a stage listed after the one reached never summons");
  check.Require(CheckSummons(check, boss, "StageSummon") >= stages.size(), "a LifeStage has no StageSummon");
}

void CheckRider(const RowCheck& check, const MonsterConfig& rider) {
  for (const int id : RequireNumbers(check, rider, "MountId")) {
    const MonsterConfig* mount = check.Follow("MountId", ConfigManager::monster_config, id);
    check.Require(!mount || mount->AIType == MOUNT, "monster {0} is not a mount", id);
  }
  for (const char* key : {"AttachPoint", "DismountSpeed"})
    check.Require(rider.AIParams.contains(key), "AIParams lacks {0}", key);
  const int seated =
      rider.AIType == RIDE_FLY ? GlobalConfig::BORN_TYPE_FLY_RIDE : GlobalConfig::BORN_TYPE_GROUND_RIDE;
  check.Require(rider.BornType == seated, "BornType must be {0}", seated);
}

void CheckFlyer(const RowCheck& check, const MonsterConfig& flyer) {
  check.Require(flyer.PathID != 0, "flies without a PathID");
  for (const char* key : {"WalkMin", "WalkMax", "SlowMin", "SlowMax", "SlowSpeed", "SlowStandSpeed"}) {
    check.Require(flyer.AIParams.contains(key), "AIParams lacks {0}", key);
  }
}

}  // namespace

void CheckMonsters() {
  for (const MonsterConfig& monster : ConfigManager::monster_config.GetDatas()) {
    const RowCheck check("MonsterConfig", ConfigManager::monster_config, monster);
    const EnumMonsterAIType kind = monster.AIType;
    // A kind without a builder gets an empty machine: the monster stands still and can be shot, but the
    // machine refuses "dead", so it is never removed, and a counted one would hold its battle open.
    if (kind < MELEE_MONSTER || kind > MOUNT) {
      if (check.Require(!monster.IsExist,
                        "AIType {0} has no behaviour, and a counted monster without one is "
                        "never removed, so its battle cannot end",
                        static_cast<int>(kind)))
        check.Expect(false, "AIType {0} has no behaviour: the monster stands still", static_cast<int>(kind));
    }
    check.Require(monster.StrengthID > 0 && monster.BodyScale > 0 && monster.StandardSpeed > 0,
                  "StrengthID, BodyScale and StandardSpeed must be above 0");
    // The born state sends only a melee monster to cast; any other walks or idles as it would without.
    check.Expect(monster.MonsterSkill == 0 || kind == MELEE_MONSTER,
                 "MonsterSkill {0} is not cast: only a melee monster casts the aura", monster.MonsterSkill);

    if (kind == MOTHER_BROOD || kind == SCORPION_KING) CheckBoss(check, monster);
    if (kind == RIDE_GROUND || kind == RIDE_FLY) CheckRider(check, monster);
    if (kind == FLY_BOMB || kind == FLY_ATTACK || kind == RIDE_FLY) CheckFlyer(check, monster);
    if (monster.AIParams.contains("SummonMonsterId")) CheckSummons(check, monster, "SummonMonsterId");
  }
  const auto drawsItsEntrance = [](const MonsterConfig& monster) {
    return monster.BornType == GlobalConfig::RANDOM_BORN_TYPE;
  };
  if (std::ranges::any_of(ConfigManager::monster_config.GetDatas(), drawsItsEntrance)) {
    RowCheck::Key("MONSTER_BORN_TYPES")
        .Require(!GlobalConfig::MONSTER_BORN_TYPES.empty(),
                 "MONSTER_BORN_TYPES is empty, but a monster draws its entrance from it");
  }
  for (const int id : GlobalConfig::SOUND_ID)
    RowCheck::Key("SOUND_ID").Follow("SOUND_ID", ConfigManager::audio_config, id);
}

}  // namespace tolvane::ContentRules
