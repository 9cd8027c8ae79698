/*
 * Holds born groups and drops each once it is over, so an empty list means that the wave has
 * finished. Births leave through the callback given to Start or StartBorn.
 */
#include "game/monsters/waves/monster_waver.h"

#include "game/core/config/config_manager.h"

namespace tolvane {

void MonsterWaver::Init(int wave_conf_id) {
  config_ = ConfigManager::monster_wave_config.GetData(wave_conf_id);
}

void MonsterWaver::Start(const MonsterBorner::OnTargetBorn& createTargetFunc) {
  for (const int bornId : config_->BornIDs) StartBorn(bornId, createTargetFunc);
}

void MonsterWaver::StartBorn(int bornid, const MonsterBorner::OnTargetBorn& createTargetFunc) {
  // A group whose id has no row is over from the start and goes at the next Tick.
  born_list_.emplace_back(createTargetFunc).Born(bornid);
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
