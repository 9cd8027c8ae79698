// A level's scene: loading it, reading it and letting it go. The battle is in level_battle.cpp.

#include "game/core/flow/level.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/spline.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/core/config/config_parser.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/resources/scene_assist.h"
#include "framework/core/text/read_text.h"
#include "framework/core/util/identify.h"
#include "framework/presentation/area/xz_polygon_editor.h"
#include "game/core/config/config_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/waves/monster_spawner.h"

namespace tolvane {

// The spawner is built from *monster_mgr_, so the class must declare monster_mgr_ before spawner_:
// members are initialised in the order of declaration.
Level::Level()
    : monster_mgr_(std::make_unique<MonsterManager>(*this)),
      spawner_(std::make_unique<MonsterSpawner>(*monster_mgr_)) {
  // The callback holds this Level's address. Game swaps the pointers to its Levels, not the
  // objects, so the address stays right.
  monster_mgr_->onMonsterDestroy = [this] { OnMonsterDestroy(); };
}

Level::~Level() = default;

const LevelConfig& Level::RowOrNearest(int levelid) {
  if (const LevelConfig* row = ConfigManager::level_config.GetData(levelid)) return *row;
  Log::Error("============LoadAsync level failed! not find level " + std::to_string(levelid));
  // The id is clamped into the main levels: 0 becomes 1, and anything above MaxLevel becomes
  // MaxLevel. The clamped id must have a row, or the load throws.
  const LevelConfig* nearest =
      ConfigManager::level_config.Find(std::clamp(levelid, 1, ConfigManager::MaxLevel));
  if (!nearest) throw std::runtime_error("LevelConfig lacks its first or last level");
  return *nearest;
}

void Level::LoadAsync(int levelid, bool hideAfterLoad, std::function<void()> onComplete) {
  // Looked up before the release, so that a throw here leaves the present scene in place.
  const LevelConfig& row = RowOrNearest(levelid);
  ReleaseScene();
  config = &row;
  held_scene_ = row.SceneName;
  load_complete_cb_ = std::move(onComplete);
  // The lambda keeps the count of its own load. If load 3 is still running when Unload raises the
  // count to 4, its completion no longer matches and is dropped.
  SceneAssist::instance().LoadAsync(row.SceneName, hideAfterLoad, [this, load = load_count_] {
    if (load == load_count_) OnLoadComplete();
  });
}

void Level::OnLoadComplete() {
  is_loaded_ = true;
  // The member is emptied before the call, because the callback may start another load on this
  // Level and store a new one.
  if (const auto complete = std::exchange(load_complete_cb_, {})) complete();
}

void Level::Ready() {
  SceneAssist::instance().SetActive(config->SceneName);
  SetVisible(true);
  ReadAnchors();
  MakeSpawnPoints();
  // Must come last: the spawner needs the points that MakeSpawnPoints hands it through Init.
  spawner_->SpawnMonsters(config->InitMonsters);
}

void Level::Unload() {
  Clear();
  ReleaseScene();
  // The points are instantiated from a model of their own, so they are destroyed apart from the
  // scene. Emptying the reference makes a second Unload harmless.
  if (const NodeRef spawnPoints = std::exchange(spawn_pos_obj_, {})) spawnPoints->Destroy();
}

void Level::SetVisible(bool visible) { SceneAssist::instance().SetVisible(config->SceneName, visible); }

void Level::ReleaseScene() {
  // Raised even when no scene is held, so that a load still running counts as out of date.
  ++load_count_;
  is_loaded_ = false;
  if (!held_scene_.empty()) SceneAssist::instance().UnloadAsync(std::exchange(held_scene_, {}));
}

void Level::ReadAnchors() {
  if (const NodeRef camera = World::Get().Find("MainCamera")) {
    Log::Warning("==============tmp: destroy duplicate main camera");
    camera->Destroy();
  }

  const NodeRef anchors = World::Get().Find("SceneConfigs");
  if (!anchors) throw std::runtime_error("the scene " + config->SceneName + " has no SceneConfigs");
  role_enter_pos_ = anchors->Need("RolePos");
  revive_explosion_pos_ = anchors->Need("ReviveExplosionPos")->Position();
  revive_explosion_effect_ = anchors->Need("ReviveExplosionPos/ExplosionEffect");
  monster_target_pos_min_ = anchors->Need("MonsterTargetPos1")->Position();
  monster_target_pos_max_ = anchors->Need("MonsterTargetPos2")->Position();
  // A scene may give the front line's ends either way round; the first one's height and depth hold.
  if (monster_target_pos_min_.x > monster_target_pos_max_.x)
    std::swap(monster_target_pos_min_.x, monster_target_pos_max_.x);
  polygon_ = anchors->Need<XZPolygonEditor>("PolygonRange")->GetPolygon();

  // One Level object serves many scenes, so paths of the previous one must go first. Of two paths
  // with the same id, the later one read stays.
  fly_path_map_.clear();
  for (const Handle<Identify>& path : anchors->Need("MonsterFlyPaths")->GetAllInTree<Identify>())
    fly_path_map_[path->value] = path->node().Get<Spline>();
}

void Level::MakeSpawnPoints() {
  spawn_pos_obj_ = ResourceManager::instance().Instantiate(config->SpawnPosModelPath, config->SpawnPosModel);
  std::map<int, NodeRef> points;
  // A child's name is its number: the node "3" becomes point 3, and a second "3" would replace it.
  for (const NodeRef& point : spawn_pos_obj_->Children()) points[RequireInt(point->name)] = point;
  spawner_->Init(*config, std::move(points));
}

Handle<Spline> Level::GetFlyPath(int id) const {
  const auto path = fly_path_map_.find(id);
  // Null for an id that the scene does not have, so callers must test the result.
  return path == fly_path_map_.end() ? nullptr : path->second;
}

}  // namespace tolvane
