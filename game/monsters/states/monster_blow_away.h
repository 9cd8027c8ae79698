#pragma once

#include "framework/presentation/motion/stop_checker.h"
#include "game/monsters/states/blast.h"
#include "game/monsters/states/monster_state.h"

namespace tolvane {

// Thrown down by a blast: limp until it has come to rest, then it gets up. The scorpion king stays on its
// legs and slides back instead.
class MonsterBlowAway : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "blowaway";
  explicit MonsterBlowAway(Monster& monster);

  // Set before the state is entered; it is applied on the second tick.
  void SetExplosion(const Vec3& pos, float force, float radius) { blast_ = {pos, force, radius}; }
  void OnRegainBalance();

 private:
  void OnEnter() override;
  void OnTick(float dt) override;
  void OnExit() override;
  void OnAnimEvent(std::string_view ev) override;
  void OnStop();

  const bool is_repulse_;  // slides instead of falling
  StopChecker stop_checker_;
  Blast blast_;
  int frame_ = 0;
  bool is_stoped_ = false;
};

}  // namespace tolvane
