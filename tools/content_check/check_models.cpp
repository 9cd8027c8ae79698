// What tables and code expect to find inside models and scenes.

#include <algorithm>

#include "engine/motion/spline.h"
#include "engine/scene/template.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/util/identify.h"
#include "framework/presentation/model/attach_point_map.h"
#include "framework/presentation/model/effect_player.h"
#include "game/core/config/global_config.h"
#include "tools/content_check/tool_check.h"

namespace tolvane {
namespace {

using Tables = ConfigManager;

// A template that is missing is reported by the check of assets, so it lacks nothing here.
class ModelCheck {
 public:
  ModelCheck(const RowCheck& check, const ABAsset& asset)
      : check_(check), path_(asset.ab + '/' + asset.prefab), model_(Assets::Load<Template>(path_)) {}

  // A model without an attach point map gives the same problem as a map that lacks the key.
  void RequirePoint(const std::string& key) const {
    if (!model_) return;
    const Handle<AttachPointMap> points = model_->Root().Get<AttachPointMap>();
    check_.Require(points && points->Get(key), "{0} has no attach point {1}", path_, key);
  }

  // An id of 0 stands for no effect and asks nothing of the model.
  void RequireEffect(int id) const {
    if (!model_ || id == 0) return;
    const auto hasId = [id](const Handle<EffectPlayer>& effect) { return effect->id == id; };
    check_.Require(std::ranges::any_of(model_->Root().GetAll<EffectPlayer>(), hasId), "{0} has no effect {1}",
                   path_, id);
  }

  // Exactly one node must carry both the id and a spline. None is a problem, and so are two with
  // the same id; a marked node without a spline does not count. Monsters with path 0 need no path.
  void RequireFlyPath(int id) const {
    if (!model_ || id == 0) return;
    const NodeRef paths = model_->Root().FindDescendant("MonsterFlyPaths");
    const auto isPath = [id](const Handle<Identify>& mark) {
      return mark->value == id && mark->node().Get<Spline>();
    };
    check_.Require(paths && std::ranges::count_if(paths->GetAllInTree<Identify>(), isPath) == 1,
                   "{0} needs one fly path {1}", path_, id);
  }

 private:
  // path_ has to stay declared before model_: members are initialized in this order, and loading
  // the model reads the path.
  RowCheck check_;
  std::string path_;
  Asset<Template> model_;
};

// Asks only for the points that the row makes use of, so a plain monster needs none.
void CheckMonsterModel(const RowCheck& check, const MonsterConfig& monster) {
  const ModelCheck model(check, {monster.ModelPath, monster.Model});
  const std::string seat = ConfigUtils::GetStringFromParmMap(monster.AIParams, "AttachPoint");
  if (!seat.empty()) model.RequirePoint(seat);
  // Monsters with a weapon and monsters that summon others share one attach point.
  if (!monster.WeaponRes.empty() || monster.AIParams.contains("SummonMonsterId"))
    model.RequirePoint(GlobalConfig::MONSTER_WEAPON_ATTACH_NAME);
  if (!monster.BombEffect.empty()) model.RequirePoint(GlobalConfig::EXPLOSION_EFFECT_POINT);
}

void CheckGunModel(const RowCheck& check, const GunConfig& gun) {
  // The point that holds the gun is on the role's model; the points and effects below are on the
  // gun's own.
  ModelCheck(check, GlobalConfig::ROLE_MODEL).RequirePoint(gun.AttachPoint);
  const ModelCheck model(check, {gun.ModelPath, gun.Model});
  for (const char* key : {"ShootPoint", "ShellPoint", "SciencePoint"}) model.RequirePoint(key);
  model.RequireEffect(gun.FireEffectID);
  // Talents can name further effects on the gun, so each level of a talent for this gun type is
  // checked against this model.
  for (const TalentLevelConfig& level : Tables::talent_level_configs.GetDatas()) {
    const TalentConfig* talent = Tables::talent_configs.Find(level.TalentId);
    // A level whose talent is not in the table is passed over, and the null test must come first.
    if (!talent || talent->GunType != gun.TypeID) continue;
    for (const char* key : {"ActiveEffectID", "FireEffectID"})
      model.RequireEffect(ConfigUtils::GetIntFromParmMap(level.EffectParams, key));
  }
}

}  // namespace

void CheckModels() {
  for (const LevelConfig& level : Tables::level_config.GetDatas()) {
    // The scene is loaded once per level, and then asked for the path of each monster that the
    // level can bring.
    const ModelCheck scene({"LevelConfig", ConfigManager::level_config, level}, {"Scenes", level.SceneName});
    for (const MonsterConfig* monster : ContentRules::MonstersOf(level))
      scene.RequireFlyPath(monster->PathID);
  }
  for (const MonsterConfig& monster : Tables::monster_config.GetDatas())
    CheckMonsterModel({"MonsterConfig", ConfigManager::monster_config, monster}, monster);
  for (const GunConfig& gun : Tables::gun_configs.GetDatas())
    CheckGunModel({"GunConfig", ConfigManager::gun_configs, gun}, gun);
  // This point comes from a global key and not from a table row, so the check is labelled with the
  // key.
  ModelCheck(RowCheck::Key("GRENADE_ATTACH_POINT"), GlobalConfig::ROLE_MODEL)
      .RequirePoint(GlobalConfig::GRENADE_ATTACH_POINT);
}

}  // namespace tolvane
