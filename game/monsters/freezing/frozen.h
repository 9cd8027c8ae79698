#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/fsm/state_machine.h"
#include "framework/core/time/cd.h"
#include "game/base.h"

namespace tolvane {

// The look of a frozen monster, on its root: the clip stops, and ice grows over the skinned meshes, holds
// and melts away. MonsterFrozen has the rules.
class Frozen : public Component {
  COMPONENT(Frozen)

 public:
  static constexpr std::string_view TRANSITION_TO_FROZEN = "transition_to_frozen", FORZEN = "frozen",
                                    RECOVER = "recover", NORMAL = "normal";

  // The freeze lasts `remainSec` from now, also when one is running.
  void StartFrozen(float remainSec);
  // Starts melting now.
  void UnFrozen();
  // The meshes on and below `child` stay free of ice.
  void SetExcludeChild(NodeRef child);
  bool isFrozen() const { return fsm_.IsStateActive(TRANSITION_TO_FROZEN) || fsm_.IsStateActive(FORZEN); }

  Handle<Animator> frozenAnimator;  // may be none
  Asset<Material> frozenMaterial;
  // How far the ice is dissolved, from 0 (solid) to 1, as it starts to grow and as it ends melting.
  float startFrozenPercent = 0, recoverEndPercent = 0;
  float transitionToFrozenSec = 0.2f, recoverSec = 0.2f;
  float testRemainTime = 3;                // seconds of the look that the A key shows
  std::function<void()> onFrozenComplete;  // when the melting starts

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void BeginIcing();
  void TickIcing();
  void TickFrozen();
  void BeginMelting();
  void TickMelting();
  bool Dissolve(float from, float to);
  void AddIce();
  void RemoveIce();

  StateMachine fsm_;
  CD frozen_over_timer_, change_timer_;
  std::vector<Handle<MeshRenderer>> mesh_renders_;
  std::shared_ptr<Material> ice_;  // this monster's copy, while the meshes wear it
};

}  // namespace tolvane
