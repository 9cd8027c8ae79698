#pragma once

#include "framework/core/fsm/state_machine.h"
#include "game/monsters/states/monster_state.h"

namespace tolvane {

// Knocked over by shots. The ragdoll plays the fall and the getting up by itself.
class MonsterLoseBalance : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "losebalance";
  MonsterLoseBalance(Monster& monster, std::string_view idleState)
      : MonsterState(STATE_ID, monster), idle_state_(idleState) {}

  void OnRegainBalance() { fsm()->Goto(idle_state_); }

 private:
  std::string idle_state_;
};

}  // namespace tolvane
