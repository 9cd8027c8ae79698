#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "framework/core/config/config_utils.h"
#include "game/core/config/global_config.h"
#include "tools/content_check/row_check.h"

namespace tolvane {
namespace {

using Tables = ConfigManager;

template <class T>
void RequireAsset(const RowCheck& check, const std::string& path) {
  check.Require(Assets::Exists<T>(path), "no asset {0}{1}", path, T::kExtension);
}

void RequireTemplate(const RowCheck& check, const ABAsset& asset) {
  RequireAsset<Template>(check, asset.ab + '/' + asset.prefab);
}

void RequireTemplateIfNamed(const RowCheck& check, const ABAsset& asset) {
  if (ABAsset::IsValid(asset)) RequireTemplate(check, asset);
}

void RequireIconInBothLooks(const RowCheck& check, const std::string& path) {
  RequireAsset<Sprite>(check, path);
  RequireAsset<Sprite>(check, path + "_0");
}

void CheckTuningAssets(const RowCheck& check) {
  GlobalConfig().VisitFields([&]<class T>(std::string_view, const T& value) {
    if constexpr (std::is_same_v<T, ABAsset>) {
      if (&value == &GlobalConfig::FROZEN_MATERIAL) {
        RequireAsset<Material>(check, value.ab + '/' + value.prefab);
      } else {
        RequireTemplateIfNamed(check, value);
      }
    }
  });
}

void CheckBattleAssets(Problems& problems) {
  for (const LevelConfig& level : Tables::level_config.GetDatas()) {
    const RowCheck check(problems, "LevelConfig", level);
    RequireTemplate(check, {"Scenes", level.SceneName});
    if (level.LevelType == EnumLevelType::BossLevel)
      RequireAsset<Sprite>(check, "UI/Level/" + level.BossModelPath);
  }
  for (const MonsterConfig& monster : Tables::monster_config.GetDatas()) {
    const RowCheck check(problems, "MonsterConfig", monster);
    RequireTemplate(check, {monster.ModelPath, monster.Model});
    RequireTemplateIfNamed(check, {monster.WeaponPath, monster.WeaponRes});
    RequireTemplateIfNamed(check, {monster.WeaponBombEffectPath, monster.WeaponBombEffect});
    RequireTemplateIfNamed(check, {monster.BombEffectPath, monster.BombEffect});
  }
  for (const SceneItemConfig& item : Tables::scene_item_config.GetDatas()) {
    RequireTemplate({problems, "SceneItemConfig", item}, {item.ModelPath, item.Model});
  }
}

void CheckGrowthAssets(Problems& problems) {
  for (const GunConfig& gun : Tables::gun_configs.GetDatas()) {
    const RowCheck check(problems, "GunConfig", gun);
    for (const ABAsset& asset : {ABAsset{gun.ModelPath, gun.Model}, ABAsset{gun.AimPath, gun.Aim},
                                 gun.BulletFlyEffect, gun.HitEffect}) {
      RequireTemplate(check, asset);
    }
    RequireAsset<Sprite>(check, gun.IconPath + gun.Icon);
  }
  for (const TalentConfig& talent : Tables::talent_configs.GetDatas()) {
    RequireIconInBothLooks({problems, "TalentConfig", talent}, talent.IconPath + talent.Icon);
  }
  for (const TalentLevelConfig& level : Tables::talent_level_configs.GetDatas()) {
    for (const char* key : {"ExploreEffect", "LightningEffect", "HitEffect", "BallisticEffect"}) {
      RequireTemplateIfNamed({problems, "TalentLevelConfig", level},
                             ConfigUtils::GetABAssetFromParmMap(level.EffectParams, key));
    }
  }
}

void CheckScreenAssets(Problems& problems) {
  for (const UIConfig& screen : Tables::ui_config.GetDatas())
    RequireTemplate({problems, "UIConfig", screen}, {screen.ABName, screen.Prefab});
  for (const TaskConfig& task : Tables::task_configs.GetDatas())
    RequireIconInBothLooks({problems, "TaskConfig", task}, task.IocnPath + task.Icon);
  for (const BranchLevelConfig& branch : Tables::branch_level_configs.GetDatas()) {
    RequireAsset<Sprite>({problems, "BranchLevelConfig", branch}, branch.IocnPath + branch.Icon);
  }
}

void CheckRecordings(Problems& problems) {
  for (const AudioConfig& sound : Tables::audio_config.GetDatas()) {
    const RowCheck check(problems, "AudioConfig", sound);
    const std::string path = sound.ABName + '/' + sound.Prefab;
    check.Require(AudioClip::Load(path) != nullptr, "no sound {0}", path);
    for (const int id : sound.ExclusiveGroups) check.Follow("ExclusiveGroups", Tables::audio_config, id);
  }
}

}  // namespace

Problems CheckTableAssets() {
  Problems problems;
  CheckTuningAssets({problems, "GlobalConfig"});
  CheckBattleAssets(problems);
  CheckGrowthAssets(problems);
  CheckScreenAssets(problems);
  CheckRecordings(problems);
  CheckModels(problems);
  return problems;
}

}  // namespace tolvane
