#pragma once

#include "framework/core/events/s_event_system.h"
#include "framework/presentation/motion/line_walker.h"
#include "game/monsters/states/monster_state.h"

namespace tolvane {

// Flies straight from the spawn point to the nearest point of the monster's fly path. A monster that has
// no path to fly attacks from where it is.
class MonsterFlyToPath : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "MonsterMoveToPath";
  explicit MonsterFlyToPath(Monster& monster);

 private:
  void OnEnter() override;
  void OnExit() override;

  Handle<LineWalker> line_walker_;
  SEventRegister event_register_;
};

}  // namespace tolvane
