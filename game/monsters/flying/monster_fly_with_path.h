#pragma once

#include "engine/motion/spline.h"
#include "engine/motion/spline_walker.h"
#include "framework/core/events/s_event_system.h"
#include "game/monsters/states/monster_state.h"

namespace tolvane {

// Follows the fly path to its end, by turns at full speed and slowly, then attacks. The row's AIParams give
// the phases: WalkMin, WalkMax, SlowMin and SlowMax in seconds, SlowSpeed, and the SlowStandSpeed that the
// slow clip was made for.
class MonsterFlyWithPath : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "MosnterFlyWithPath";
  MonsterFlyWithPath(Monster& monster, std::string_view attackStateId);

  // None, with an error logged, when the level lacks the path or the row a phase key.
  Handle<Spline> FindPath() const;
  const std::string& attackStateId() const { return attack_state_id_; }

 private:
  void OnEnter() override;
  void OnTick(float dt) override;
  void OnExit() override;
  void BeginPhase(bool isSlow);
  float Param(std::string_view key) const;

  std::string attack_state_id_;
  Handle<SplineWalker> walker_;
  float phase_time_left_ = 0;
  bool is_slow_ = false;
  SEventRegister event_register_;
};

}  // namespace tolvane
