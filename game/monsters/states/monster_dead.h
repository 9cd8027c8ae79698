#pragma once

#include <optional>

#include "framework/presentation/motion/stop_checker.h"
#include "game/monsters/states/blast.h"
#include "game/monsters/states/monster_state.h"

namespace tolvane {

// The last state. The body goes limp, settles, sinks into the ground and is removed; a summoner boss
// plays its death clip instead and is removed by its Necronator.
class MonsterDead : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "dead";
  explicit MonsterDead(Monster& monster) : MonsterState(STATE_ID, monster) {}

  // Pushes the body, as soon as its ragdoll is driven by physics.
  void OnExplosion(const Vec3& explosionPos, float force, float radius);

 private:
  void OnEnter() override;
  void OnTick(float dt) override;
  void OnAnimEvent(std::string_view ev) override;
  void GoLimp();
  void ApplyBlast();
  bool IsTimeToRot() const;
  void StartSinking();

  StopChecker stop_checker_;
  std::optional<Blast> waiting_blast_;
  float dead_start_time_ = 0, start_down_time_ = 0;
  bool is_downing_ = false;
  bool is_dead_summon_ = false;
};

}  // namespace tolvane
