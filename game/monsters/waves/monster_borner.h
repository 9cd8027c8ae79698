#pragma once

#include <functional>
#include <vector>

#include "game/base.h"
#include "game/core/config/rows/monster_born_config.h"

namespace tolvane {

// One birth that is still to come.
struct BornMonsterInfo {
  int targetType = 0;
  int monsterID = 0;  // or a scene item's id
  int posID = 0;
  bool isCount = false;  // toward the threshold of the next wave
};

// One born group: after its delay it places its monsters or items, all at once or one by one.
class MonsterBorner {
 public:
  using OnTargetBorn = std::function<void(int targetType, int targetId, int posId)>;
  explicit MonsterBorner(OnTargetBorn onBorn) : onTargetBorn(std::move(onBorn)) {}

  // Pairs the row's monsters with its spawn points at random. An id without a row leaves it over.
  void Born(int bornConfId);
  // Waits, and so does its delay, while the level is at its population limit.
  void Tick();
  bool IsOver() const { return is_over_; }
  // Counted monsters only.
  int GetNotBornCount() const;

 private:
  void Generate();
  void Plan(int targetId, int posId);
  void DoBorn();
  void BornNext();
  bool HasBirthsLeft() const { return next_born_index_ < need_born_monsters_.size(); }

  OnTargetBorn onTargetBorn;
  const MonsterBornConfig* config_ = nullptr;
  std::vector<BornMonsterInfo> need_born_monsters_;
  size_t next_born_index_ = 0;
  float remain_delay_ = 0, next_born_time_ = 0;
  bool is_borning_ = false, is_over_ = true;
};

}  // namespace tolvane
