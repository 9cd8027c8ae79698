#pragma once

#include "game/monsters/waves/monster_borner.h"

namespace tolvane {

// One running wave: the born groups that started together.
class MonsterWaver {
 public:
  MonsterWaver(const std::vector<int>& bornIds, const MonsterBorner::OnTargetBorn& createTargetFunc);

  void Tick();
  bool IsOver() const { return born_list_.empty(); }
  int GetNotBornCount() const;

 private:
  std::vector<MonsterBorner> born_list_;
};

}  // namespace tolvane
