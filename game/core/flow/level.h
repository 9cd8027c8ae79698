#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/base.h"
#include "game/core/config/rows/level_config.h"

namespace engine {
class Spline;
}
namespace vantrobe {
class Polygon;
}

namespace tolvane {

class Monster;
class MonsterManager;
class MonsterSpawner;
class Role;

// One loaded level scene and the battle in it. Game owns two for the whole run and reuses them.
// Monsters walk along z to the front line; only their depth counts for the range questions.
class Level {
 public:
  Level();
  ~Level();

  // The row of `levelid`; for an id without one, logs it and takes the nearest main level.
  static const LevelConfig& RowOrNearest(int levelid);

  // 0 before the first load.
  int levelID() const { return config ? config->ID : 0; }
  bool isBranchLevel() const { return config && config->LevelType == EnumLevelType::BranchLevel; }
  bool isLoaded() const { return is_loaded_; }
  bool isLoading() const { return !held_scene_.empty() && !is_loaded_; }
  MonsterManager& monster_manager() const { return *monster_mgr_; }
  MonsterSpawner& spawner() const { return *spawner_; }
  // The live list: copy it before a walk that may kill or summon.
  const std::vector<std::shared_ptr<Monster>>& Monsters() const;
  // The walkable area.
  const std::shared_ptr<const Polygon>& polygon() const { return polygon_; }
  // The place of the last wave started in the level's list, from 1; 0 before the first.
  int OnWaveNum() const;
  int waveNum() const { return OnWaveNum(); }

  // `onComplete` runs inside this call when another level already holds the scene.
  void LoadAsync(int levelid, bool hideAfterLoad, std::function<void()> onComplete);
  // Runs `onComplete` when the running load ends, in place of the step that the load was given.
  void WhenLoaded(std::function<void()> onComplete) { load_complete_cb_ = std::move(onComplete); }
  // Shows the scene, reads its anchors and places the initial monsters.
  void Ready();
  void Unload();
  void SetVisible(bool visible);

  void RoleEnter(Role& role);
  void StartPlay();
  void Tick();
  void OnRoleRevive();
  // Judges a main level by its kills: SetVerdict.
  void CheckLevelStatus();
  // Sets `isSuccess` and `isPass`, which a reward or super level has without success. A branch level's
  // rules judge it, once, as its battle ends (BattleBranch).
  void SetVerdict(bool won);
  void KillAllMonster();
  // Removes the battle's objects; the tallies and the verdict stay.
  void Clear();
  void Restart();

  // Hits each living monster and thrown object in the sphere once.
  void Explode(Vec3 pos, float force, float radius, int damage, bool isPercentDamage, bool isGrenadeBullet);
  // Where on the front line a monster at `pos` heads for.
  Vec3 GetMonsterDesirePos(const Vec3& pos) const;
  // Near the front line, and no further beside it than a walk can end: one that a blast has thrown out of
  // the player's sight must first come back.
  bool IsInAttackRange(const Monster& monster) const;
  bool IsInReviveExplosionRange(const Monster& monster) const;
  // Empty for an unknown id.
  Handle<Spline> GetFlyPath(int id) const;

  const LevelConfig* config = nullptr;  // null until the first load
  int curCoinNum = 0, headShotCoinNum = 0, otherCoinNum = 0;
  // What the battle has earned, up to the largest balance.
  int coinsWon() const { return SaturatingAdd(curCoinNum, otherCoinNum); }
  int curSecNum = 0;  // secondary weapons granted on success
  bool isSuccess = false, isPass = false;
  // What of the battle's result has been credited, so that each part of it is paid once
  // (Game::SettleResult).
  int paidCoinNum = 0;
  bool isSettled = false;
  // What of `coins`, the result's sum, is still to be paid: what a multiplier's coins add to the balance.
  int coinsUnpaid(int coins) const { return coins > paidCoinNum ? coins - paidCoinNum : 0; }
  // Seconds of battle, and of them with the pistol, the assault rifle and the scatter gun.
  float battleTime = 0, usePGTime = 0, useARTime = 0, useSGTime = 0;

 private:
  void OnLoadComplete();
  void ReleaseScene();
  void ReadAnchors();
  void MakeSpawnPoints();
  void OnMonsterDestroy();
  float DistanceToFront(const Monster& monster) const;

  Role* role_ = nullptr;
  NodeRef role_enter_pos_;
  Vec3 revive_explosion_pos_;
  NodeRef revive_explosion_effect_;
  Vec3 monster_target_pos_min_, monster_target_pos_max_;  // the front line's ends, the smaller x first
  std::string held_scene_;  // the scene that it has asked for and not yet released
  int load_count_ = 0;      // tells the latest load's completion from an abandoned one's
  bool is_loaded_ = false;
  std::function<void()> load_complete_cb_;
  std::unique_ptr<MonsterManager> monster_mgr_;
  std::unique_ptr<MonsterSpawner> spawner_;
  NodeRef spawn_pos_obj_;
  std::shared_ptr<const Polygon> polygon_;
  std::map<int, Handle<Spline>> fly_path_map_;
};

}  // namespace tolvane
