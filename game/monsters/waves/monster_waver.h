#pragma once

#include "game/core/config/rows/monster_wave_config.h"
#include "game/monsters/waves/monster_borner.h"

namespace tolvane {

// One running wave: the born groups that started together.
class MonsterWaver {
 public:
  // Binds a row that must exist. The groups that stand ready before a battle run without one.
  void Init(int wave_conf_id);
  // Starts all the row's groups.
  void Start(const MonsterBorner::OnTargetBorn& createTargetFunc);
  void StartBorn(int bornid, const MonsterBorner::OnTargetBorn& createTargetFunc);
  void Tick();
  bool IsOver() const { return born_list_.empty(); }
  int GetNotBornCount() const;

  int toNextWaveMonsterCount() const { return config_->DieToNextWave; }
  int toNextWaveTime() const { return config_->TimeToNextWave; }
  int MonsterWave() const { return config_->MonsterWave; }

 private:
  std::vector<MonsterBorner> born_list_;
  const MonsterWaveConfig* config_ = nullptr;
};

}  // namespace tolvane
