#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "game/base.h"

namespace tolvane {

class Level;
class Monster;
enum class EnumBodyPartType;

// A level's monsters: makes and ticks them, and counts kills and summons. A monster is "counted" when its
// row has IsExist; the others (barrels, mounts) never hold up a wave or the level's end.
class MonsterManager {
 public:
  explicit MonsterManager(Level& level);
  MonsterManager(const MonsterManager&) = delete;
  MonsterManager& operator=(const MonsterManager&) = delete;

  // None, with an error logged, when the tables or the model do not allow it. `position` is local.
  std::shared_ptr<Monster> CreateMonster(int monsterid, const Vec3& position, const Vec3& dir, NodeRef parent,
                                         bool isSummon);
  void Tick();
  // Destroys every monster and zeroes the counters.
  void Reset();
  // Destroys every monster and counts the level's total as killed.
  void KillAllMonsters();
  // `damage` is in 1/10000 of each monster's health.
  void ReviveExplodeMonster(const Vec3& explosionPos, int damage);

  void OnMonsterDead(Monster& monster, EnumBodyPartType part);
  // Takes it off the list; the caller destroys it.
  void OnMonsterDestroy(Monster& monster);

  // Counted ones only.
  int GetAliveMonsterCount() const;
  bool allowSummon() const { return GetAliveMonsterCount() < max_monster_; }
  bool IsPauseCreate() const;
  // No counted monster is left, not even as a body.
  bool IsAllMonsterDead() const;

  // The living and the bodies, in the order of their making. Copy it before a walk that does damage.
  const std::vector<std::shared_ptr<Monster>>& monsters() const { return monsters_; }
  int summonCount() const { return summon_count_; }
  int deadCount() const { return dead_count_; }
  int headShotCount() const { return head_shot_count_; }

  std::function<void()> onMonsterDead;     // a counted death; the spawner's
  std::function<void()> onMonsterDestroy;  // after removals; the level's end check

 private:
  void DestroyAll();
  void CelebrateHeadShot(const Monster& monster);

  static inline int next_monster_id_ = 10;

  Level& level_;
  int summon_count_ = 0, dead_count_ = 0, head_shot_count_ = 0;
  bool is_in_tick_ = false;
  int max_monster_;
  std::vector<std::shared_ptr<Monster>> monsters_;
  std::vector<std::shared_ptr<Monster>> del_buffer;  // removals asked for during the tick
};

}  // namespace tolvane
