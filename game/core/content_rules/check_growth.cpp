#include <algorithm>

#include "engine/core/strings.h"
#include "framework/core/config/config_utils.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/core/content_rules/content_rules.h"
#include "game/core/content_rules/row_check.h"

namespace tolvane::ContentRules {
namespace {

using Tables = ConfigManager;

// The crosshair's distance hint reads the fifth band.
constexpr size_t kScatterGunBands = 5;

void CheckGun(const RowCheck& check, const GunConfig& gun) {
  for (int level = 1; level <= gun.MaxLv; ++level) {
    const auto isLevel = [&](const GunLevelConfig& row) { return row.GunID == gun.ID && row.Lv == level; };
    // The first gap only: the rest follow from it, and a MaxLv far too high would cost a problem a level.
    if (!check.Require(std::ranges::count_if(Tables::gun_level_configs.GetDatas(), isLevel) == 1,
                       "needs one row for level {0}", level))
      break;
  }
  check.Require(gun.PointZoomInMaxShoot >= 1, "PointZoomInMaxShoot must be at least 1");
  check.Require(std::ranges::count(Tables::gun_configs.GetDatas(), gun.GunName, &GunConfig::GunName) == 1,
                "GunName is not unique");
  // The growth screen takes the ids on either side for guns of the same type.
  const GunConfig* next = Tables::gun_configs.Find(gun.ID + 1);
  check.Require(!next || next->TypeID == gun.TypeID, "the next id is a gun of another type");
}

void CheckGunLevel(const RowCheck& check, const GunLevelConfig& level) {
  const GunConfig* gun = check.Follow("GunID", Tables::gun_configs, level.GunID);
  const std::vector<int>& bands = level.GunScatterAttenuationDistance;
  const size_t fewest = gun && gun->TypeID == EnumGunType::ShotGun ? kScatterGunBands : 1;
  check.Require(bands.size() >= fewest && std::ranges::is_sorted(bands),
                "needs {0} or more ascending distances", fewest);
  check.Require(!level.GunScatterAttenuationAttack.empty(), "has no fall-off rates");
  check.Require(level.Ammo > 0, "has no Ammo");
  check.Require(level.ActFireTime <= level.AttackCD, "ActFireTime outlasts AttackCD");
}

void CheckStartingGuns() {
  const RowCheck check = RowCheck::Key("INIT_WEAPON_TYPES");
  if (!check.Require(!GlobalConfig::INIT_WEAPON_TYPES.empty(), "INIT_WEAPON_TYPES names no gun type")) return;
  // A new record owns the first gun of each starting type, skips a type without one, and puts in hand the
  // free one (NeedGold and NeedLevel 0); a later free one replaces an earlier.
  int inHand = 0;
  for (const int type : GlobalConfig::INIT_WEAPON_TYPES) {
    const GunConfig* gun = Archive::GetInitGun(EnumGunType(type));
    if (check.Expect(gun != nullptr, "no gun of starting type {0}, which is skipped", type))
      inHand += gun->NeedGold == 0 && gun->NeedLevel == 0;
  }
  if (check.Require(inHand > 0,
                    "no starting gun has NeedGold and NeedLevel 0, so a new player has none in hand"))
    check.Expect(inHand == 1, "{0} starting guns have NeedGold and NeedLevel 0: the last one is in hand",
                 inHand);
  const RowCheck gatlingKey = RowCheck::Key("GATLIN_GUN_ID");
  const GunConfig* gatling =
      gatlingKey.Follow("GATLIN_GUN_ID", Tables::gun_configs, GlobalConfig::GATLIN_GUN_ID);
  gatlingKey.Require(!gatling || gatling->TypeID == EnumGunType::Gatlin, "GATLIN_GUN_ID is not a gatling");
}

void CheckTalent(const RowCheck& check, const TalentConfig& talent) {
  for (int level = 1; level <= talent.MaxLevel; ++level) {
    const auto isLevel = [&](const TalentLevelConfig& row) {
      return row.TalentId == talent.ID && row.Level == level;
    };
    // The first gap only, as for a gun.
    if (!check.Require(std::ranges::count_if(Tables::talent_level_configs.GetDatas(), isLevel) == 1,
                       "needs one row for level {0}", level))
      break;
  }
  check.Require(talent.MaxLevel >= 2, "with a MaxLevel below 2 it has no button and blocks its chain");
  const TalentConfig* before = Tables::talent_configs.Find(talent.ID - 1);
  check.Require(
      talent.Order == 1 || (before && before->GunType == talent.GunType && before->Order == talent.Order - 1),
      "does not follow the talent one id lower");
}

void CheckTalentLevel(const RowCheck& check, const TalentLevelConfig& level) {
  check.Follow("TalentId", Tables::talent_configs, level.TalentId);
  if (const int sound = ConfigUtils::GetIntFromParmMap(level.EffectParams, "FreezeAudioID")) {
    check.Follow("FreezeAudioID", Tables::audio_config, sound);
  }
  // An upgrade overwrites only the form, flat or percent, that it names, and keeps the other. The form is
  // read as the game reads it, blanks trimmed.
  const auto isPercent = [](std::string_view value) { return Trim(value).ends_with('%'); };
  for (const TalentLevelConfig& other : Tables::talent_level_configs.GetDatas()) {
    if (other.TalentId != level.TalentId || other.Level != level.Level - 1) continue;
    for (const auto& [key, value] : level.EffectParams) {
      const std::string* before = other.EffectParams.Find(key);
      check.Expect(!before || isPercent(*before) == isPercent(value),
                   "{0} changes between flat and percent, and the upgrade keeps the other form's bonus", key);
    }
  }
}

}  // namespace

void CheckGrowth() {
  for (const auto& gun : Tables::gun_configs.GetDatas())
    CheckGun({"GunConfig", ConfigManager::gun_configs, gun}, gun);
  for (const auto& level : Tables::gun_level_configs.GetDatas())
    CheckGunLevel({"GunLevelConfig", ConfigManager::gun_level_configs, level}, level);
  for (const auto& talent : Tables::talent_configs.GetDatas())
    CheckTalent({"TalentConfig", ConfigManager::talent_configs, talent}, talent);
  for (const auto& level : Tables::talent_level_configs.GetDatas())
    CheckTalentLevel({"TalentLevelConfig", ConfigManager::talent_level_configs, level}, level);
  for (const HealthConfig& health : Tables::health_config.GetDatas()) {
    RowCheck("HealthConfig", ConfigManager::health_config, health)
        .Require(health.ID == 1 || Tables::health_config.Find(health.ID - 1), "follows a gap");
  }

  CheckStartingGuns();
  RowCheck::Key("TALENT_TRIGGER_AUDIO_ID")
      .Follow("TALENT_TRIGGER_AUDIO_ID", Tables::audio_config, GlobalConfig::TALENT_TRIGGER_AUDIO_ID);
}

}  // namespace tolvane::ContentRules
