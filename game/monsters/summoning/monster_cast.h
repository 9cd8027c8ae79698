#pragma once

#include "game/monsters/states/monster_state.h"

namespace tolvane {

// The aura caster's spell, after its entrance. It has its aura however the spell ends.
class MonsterCast : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "cast";
  explicit MonsterCast(Monster& monster) : MonsterState(STATE_ID, monster) {}

 private:
  void OnEnter() override;
  void OnExit() override;
  void OnAnimEvent(std::string_view ev) override;
};

}  // namespace tolvane
