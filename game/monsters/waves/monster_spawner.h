#pragma once

#include <map>
#include <vector>

#include "engine/motion/timer.h"
#include "game/monsters/waves/monster_waver.h"

namespace tolvane {

struct LevelConfig;
class MonsterManager;

// Runs a level's waves in order. Each is first announced through MonsterWarning, and starts when that
// answers; the next is announced when few enough monsters are left or the wave's time is up.
class MonsterSpawner {
 public:
  explicit MonsterSpawner(MonsterManager& mgr);
  ~MonsterSpawner();
  MonsterSpawner(const MonsterSpawner&) = delete;
  MonsterSpawner& operator=(const MonsterSpawner&) = delete;

  // `pos_dict` holds the spawn points by id.
  void Init(const LevelConfig& conf, std::map<int, NodeRef> pos_dict);
  // Runs born groups at once, outside the order of waves. A lone 0 means none.
  void SpawnMonsters(const std::vector<int>& borns);
  // Announces the first wave.
  void Start();
  // When this finishes the last wave during a battle, it runs the manager's `onMonsterDestroy` check.
  void Tick();
  void Reset();
  bool IsDone() const { return is_last_wave_ && active_waves_.empty(); }

  int WaveID = 0;  // MonsterWave of the wave started last

 private:
  void WaveWarning();
  void TryActiveNextWave();
  void OnMonsterDead();
  bool IsMonsterCountToNextLevel() const;
  void OnCreateTarget(int targetType, int targetId, int posId);
  MonsterBorner::OnTargetBorn TargetMaker();
  bool HasNextWave() const;

  MonsterManager& mgr_;
  const LevelConfig* level_config_ = nullptr;
  std::map<int, NodeRef> pos_dict_;
  std::vector<MonsterWaver> active_waves_;
  bool is_last_wave_ = false;  // the last wave has started, or there is none
  bool is_announced_ = false;  // the next wave is waiting for its banner or trial
  bool is_end_checked_ = false;
  int next_wave_index_ = 0;
  int to_next_wave_monster_count_ = 0;
  Timer next_wave_timer_;
};

}  // namespace tolvane
