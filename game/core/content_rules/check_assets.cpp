#include <string_view>
#include <utility>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "framework/core/config/config_utils.h"
#include "game/core/config/global_config.h"
#include "game/core/content_rules/content_rules.h"
#include "game/core/content_rules/row_check.h"

namespace tolvane::ContentRules {
namespace {

using Tables = ConfigManager;

constexpr char kShowcase[] = "UI/Scenes/GunModelPos";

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

// The keys whose asset is only shown: where one is empty, the game shows nothing in its place and plays on.
// What the player misses then, for the warning.
std::string_view Unshown(const ABAsset& value) {
  using G = GlobalConfig;
  const std::pair<const ABAsset*, std::string_view> shownOnly[] = {
      {&G::DROP_COIN_RES, "its drops are not shown"},
      {&G::DROP_HEART_RES, "its drops are not shown"},
      {&G::RELOAD_EFFECT, "the reload button shows no effect"},
      {&G::TALENT_FULL_UI_EFFECT, "a charged talent's button shows no effect"},
      {&G::GRENADE_EXPLORE_EFFECT, "a grenade's blast shows no effect"},
      {&G::THROW_OBJ_EXPLORE_EFFECT, "a thrown object shot down leaves no debris"},
      {&G::SHADOW_PREFAB, "monsters cast no shadow"},
      {&G::FROZEN_MATERIAL, "a frozen monster does not look frozen"},
  };
  for (const auto& [key, unshown] : shownOnly) {
    if (key == &value) return unshown;
  }
  return {};
}

void CheckTuningAssets() {
  GlobalConfig().VisitFields([&]<class T>(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, ABAsset>) {
      // Nothing reads it, so the table may name anything there.
      if (&value == &GlobalConfig::DROP_HeadShot_RES) return;
      const RowCheck check = RowCheck::Key(key);
      const std::string_view unshown = Unshown(value);
      if (!unshown.empty() && !ABAsset::IsValid(value)) {
        check.Expect(false, "{0} names no asset, so {1}", key, unshown);
      } else if (&value == &GlobalConfig::FROZEN_MATERIAL) {
        RequireAsset<Material>(check, value.ab + '/' + value.prefab);
      } else {
        // The player's model carries the camera and the guns, and a grenade's model is what flies and
        // bursts where it lands, so an empty one, which a cell that is no asset gives, cannot be played.
        RequireTemplate(check, value);
      }
    }
  });
}

// Every monster but a barrel or a mount, which a blast destroys at once, stands on a rig that the game takes
// from its model when it makes the monster, and throws there without one.
void CheckMonsterRig(const RowCheck& check, const MonsterConfig& monster) {
  using enum EnumMonsterAIType;
  if (monster.AIType == BOMB || monster.AIType == MOUNT) return;
  const std::string path = monster.ModelPath + '/' + monster.Model;
  const Asset<Template> model = Assets::Load<Template>(path);
  if (!model) return;  // RequireTemplate names it
  const NodeRef body = model->Root().Find("Body"), rig = model->Root().Find("RagdollRig");
  check.Require(
      body && body->Get<NavAgent>() && rig && rig->Get<Ragdoll>() && model->Root().Find("Behaviours"),
      "{0} has no rig, which a monster of AIType {1} stands on", path, static_cast<int>(monster.AIType));
}

void CheckBattleAssets() {
  for (const LevelConfig& level : Tables::level_config.GetDatas()) {
    const RowCheck check("LevelConfig", ConfigManager::level_config, level);
    RequireTemplate(check, {"Scenes", level.SceneName});
    if (level.LevelType == EnumLevelType::BossLevel)
      RequireAsset<Sprite>(check, "UI/Level/" + level.BossModelPath);
  }
  for (const MonsterConfig& monster : Tables::monster_config.GetDatas()) {
    const RowCheck check("MonsterConfig", ConfigManager::monster_config, monster);
    RequireTemplate(check, {monster.ModelPath, monster.Model});
    CheckMonsterRig(check, monster);
    RequireTemplateIfNamed(check, {monster.WeaponPath, monster.WeaponRes});
    RequireTemplateIfNamed(check, {monster.WeaponBombEffectPath, monster.WeaponBombEffect});
    RequireTemplateIfNamed(check, {monster.BombEffectPath, monster.BombEffect});
  }
  for (const SceneItemConfig& item : Tables::scene_item_config.GetDatas()) {
    RequireTemplate({"SceneItemConfig", ConfigManager::scene_item_config, item},
                    {item.ModelPath, item.Model});
  }
}

// The showcase shows each gun at its own place in its template, the child named by GunName.
void CheckShowcasePlace(const RowCheck& check, const GunConfig& gun) {
  const Asset<Template> showcase = Assets::Load<Template>(kShowcase);
  if (!check.Require(showcase != nullptr, "no asset {0}{1}", kShowcase, Template::kExtension)) return;
  check.Require(!gun.GunName.empty() && showcase->Root().Find(gun.GunName), "GunName {0} has no place in {1}",
                gun.GunName, kShowcase);
}

void CheckGrowthAssets() {
  for (const GunConfig& gun : Tables::gun_configs.GetDatas()) {
    const RowCheck check("GunConfig", ConfigManager::gun_configs, gun);
    for (const ABAsset& asset : {ABAsset{gun.ModelPath, gun.Model}, ABAsset{gun.AimPath, gun.Aim},
                                 gun.BulletFlyEffect, gun.HitEffect}) {
      RequireTemplate(check, asset);
    }
    RequireAsset<Sprite>(check, gun.IconPath + gun.Icon);
    CheckShowcasePlace(check, gun);
  }
  for (const TalentConfig& talent : Tables::talent_configs.GetDatas()) {
    RequireIconInBothLooks({"TalentConfig", ConfigManager::talent_configs, talent},
                           talent.IconPath + talent.Icon);
  }
  for (const TalentLevelConfig& level : Tables::talent_level_configs.GetDatas()) {
    for (const char* key : {"ExploreEffect", "LightningEffect", "HitEffect", "BallisticEffect"}) {
      RequireTemplateIfNamed({"TalentLevelConfig", ConfigManager::talent_level_configs, level},
                             ConfigUtils::GetABAssetFromParmMap(level.EffectParams, key));
    }
  }
}

void CheckScreenAssets() {
  for (const UIConfig& screen : Tables::ui_config.GetDatas())
    RequireTemplate({"UIConfig", ConfigManager::ui_config, screen}, {screen.ABName, screen.Prefab});
  for (const TaskConfig& task : Tables::task_configs.GetDatas())
    RequireIconInBothLooks({"TaskConfig", ConfigManager::task_configs, task}, task.IocnPath + task.Icon);
  for (const BranchLevelConfig& branch : Tables::branch_level_configs.GetDatas()) {
    RequireAsset<Sprite>({"BranchLevelConfig", ConfigManager::branch_level_configs, branch},
                         branch.IocnPath + branch.Icon);
  }
}

}  // namespace

void CheckAssets() {
  for (const auto check : {CheckTuningAssets, CheckBattleAssets, CheckGrowthAssets, CheckScreenAssets})
    check();
}

}  // namespace tolvane::ContentRules
