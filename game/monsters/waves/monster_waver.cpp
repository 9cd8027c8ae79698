#include "game/monsters/waves/monster_waver.h"


namespace tolvane {

MonsterWaver::MonsterWaver(const std::vector<int>& bornIds, const MonsterBorner::OnTargetBorn& createTargetFunc) {
  for (const int bornId : bornIds) born_list_.emplace_back(createTargetFunc).Born(bornId);
}

void MonsterWaver::Tick() {
  for (MonsterBorner& group : born_list_) group.Tick();
  std::erase_if(born_list_, [](const MonsterBorner& group) { return group.IsOver(); });
}

int MonsterWaver::GetNotBornCount() const {
  int count = 0;
  for (const MonsterBorner& group : born_list_) count += group.GetNotBornCount();
  return count;
}

}  // namespace tolvane
