#pragma once

#include "game/monsters/states/monster_state.h"

namespace tolvane {

// In the air after another monster has thrown it. It lands limp, as if blown away.
class MonsterSummoned : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "monsterummoned";
  explicit MonsterSummoned(Monster& monster) : MonsterState(STATE_ID, monster) {}

 private:
  void OnEnter() override;
  void OnExit() override;
  void OnArrive();
};

}  // namespace tolvane
