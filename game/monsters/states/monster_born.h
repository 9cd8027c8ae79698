/*
 * Declares the entrance state, built so that a subclass can pass its own id, start with a born
 * type of its choice and decide what follows.
 */
#pragma once

#include "game/monsters/states/monster_state.h"

namespace tolvane {

// Plays the entrance, until the clip says "OnBornComplete".
class MonsterBorn : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "born";
  explicit MonsterBorn(Monster& monster) : MonsterState(STATE_ID, monster) {}

 protected:
  using MonsterState::MonsterState;

  void OnEnter() override;
  void OnExit() override;
  void OnAnimEvent(std::string_view ev) override;
  void StartEntrance(int bornType);
  virtual void OnBornComplete();
};

}  // namespace tolvane
