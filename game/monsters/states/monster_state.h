#pragma once

#include <functional>

#include "framework/core/fsm/state.h"
#include "game/base.h"

namespace tolvane {

class Monster;

// The base of every behaviour state. The running state is the one that hears the model's clip events.
// A subclass that overrides OnEnter or OnExit calls the base's too.
class MonsterState : public State {
 public:
  void OnEvent(std::string_view ev) override;

 protected:
  MonsterState(std::string_view id, Monster& monster) : State(id), monster_(monster) {}

  void OnEnter() override;
  void OnExit() override;
  virtual void OnAnimEvent(std::string_view /*ev*/) {}

  // Runs `step` after a delay, also if the state has been left, unless the battle or the monster is over.
  void InBattleAfter(float seconds, std::function<void()> step);
  // The ragdoll reacts to hits, unless the monster is stoic.
  void FreeRagdoll();
  void HoldRagdoll();
  // For an entrance: held to its clip, on a layer that meets nothing, and safe from the fall-out check.
  void LiftOutOfPhysics();

  Monster& monster_;
  bool dismounts_ = false;  // the death of the mount ends this state
};

}  // namespace tolvane
