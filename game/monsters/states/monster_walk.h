#pragma once

#include "framework/core/events/s_event_system.h"
#include "framework/presentation/motion/recent_speed_analyser.h"
#include "game/monsters/states/monster_state.h"

namespace tolvane {

// Walks to a new point of the front line, until it arrives or is held up.
class MonsterWalk : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "walk";
  explicit MonsterWalk(Monster& monster);

 protected:
  MonsterWalk(std::string_view id, Monster& monster, std::string_view stopToStateId);

  void OnEnter() override;
  void OnTick(float dt) override;
  void OnExit() override;
  void SetOut();

 private:
  std::string stop_to_state_id_;
  Vec3 target_pos_;
  float start_move_time_ = 0;
  RecentSpeedAnalyser speed_analyser_;
  SEventRegister event_register_;
};

}  // namespace tolvane
