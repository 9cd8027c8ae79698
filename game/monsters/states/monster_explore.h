#pragma once

#include "game/monsters/monster.h"
#include "game/monsters/states/monster_state.h"

namespace tolvane {

// A final state that leaves the body as it is. No kind uses it at present.
class MonsterExplore : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "explore";
  explicit MonsterExplore(Monster& monster) : MonsterState(STATE_ID, monster) {}

 private:
  void OnEnter() override {
    MonsterState::OnEnter();
    monster_.UnFrozen();
    monster_.EnableOutChecker(false);
  }
};

}  // namespace tolvane
