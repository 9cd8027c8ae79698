/*
 * Shows a monster freezing over, holding and thawing, as a cycle of four states: icing, frozen,
 * melting, normal. One timer measures the whole freeze from its start, the other times the current
 * change of the ice. Both the end of the freeze and an early thaw pass through melting, so the
 * completion callback runs on either path.
 */
#include "game/monsters/freezing/frozen.h"

#include "engine/input/input.h"
#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(Frozen, Component);

void Frozen::OnCreated() {
  mesh_renders_ = node().GetAllInTree<MeshRenderer>();
  std::erase_if(mesh_renders_, [](const auto& mesh) { return !mesh->IsSkinned(); });

  fsm_.AddState(std::make_shared<InnerState>(
      TRANSITION_TO_FROZEN, [this] { BeginIcing(); }, [this] { TickIcing(); }));
  fsm_.AddState(std::make_shared<InnerState>(FORZEN, nullptr, [this] { TickFrozen(); }));
  fsm_.AddState(std::make_shared<InnerState>(
      RECOVER, [this] { BeginMelting(); }, [this] { TickMelting(); }));
  fsm_.AddState(std::make_shared<InnerState>(NORMAL, [this] { RemoveIce(); }));
}

void Frozen::OnUpdate() {
  if (Input::Get().WasPressed(Key::A)) StartFrozen(testRemainTime);
  fsm_.Tick(Time::Delta());
}

// The freeze timer also covers the icing: 3 s with 0.2 s of icing leaves about 2.8 s solid.
// Melting doesn't count as frozen, so a new freeze during it goes back to icing.
void Frozen::StartFrozen(float remainSec) {
  frozen_over_timer_.SetCD(remainSec);
  frozen_over_timer_.Restart(Time::Now());
  if (!isFrozen()) fsm_.Goto(TRANSITION_TO_FROZEN);
}

void Frozen::UnFrozen() {
  if (isFrozen()) fsm_.Goto(RECOVER);
}

// `child` must not be null, as it is dereferenced. Renderers that are gone are dropped as well.
void Frozen::SetExcludeChild(NodeRef child) {
  std::erase_if(mesh_renders_, [child](const auto& mesh) { return !mesh || mesh->node().IsWithin(*child); });
}

void Frozen::BeginIcing() {
  if (frozenAnimator) frozenAnimator->speed = 0;
  change_timer_.SetCD(transitionToFrozenSec);
  change_timer_.Restart(Time::Now());
  // The ice has to exist before the first Dissolve, which would otherwise have no material to set.
  AddIce();
  Dissolve(startFrozenPercent, 0);
}

void Frozen::TickIcing() {
  if (Dissolve(startFrozenPercent, 0)) fsm_.Goto(FORZEN);
}

void Frozen::TickFrozen() {
  frozen_over_timer_.CompleteCheck(Time::Now());
  if (frozen_over_timer_.IsComplete()) fsm_.Goto(RECOVER);
}

void Frozen::BeginMelting() {
  if (onFrozenComplete) onFrozenComplete();
  if (frozenAnimator) frozenAnimator->speed = 1;
  change_timer_.SetCD(recoverSec);
  change_timer_.Restart(Time::Now());
}

void Frozen::TickMelting() {
  if (Dissolve(0, recoverEndPercent)) fsm_.Goto(NORMAL);
}

// True once the change is over.
bool Frozen::Dissolve(float from, float to) {
  change_timer_.CompleteCheck(Time::Now());
  // With a recoverEndPercent of 0.8, melting is at 0.4 halfway through.
  if (ice_) ice_->SetFloat("_xiosan", Lerp(from, to, change_timer_.Percent(Time::Now())));
  return change_timer_.IsComplete();
}

void Frozen::AddIce() {
  // Ice left from an interrupted melt is reused, so that no mesh gets a second layer. Without a
  // material the states still run on their timers.
  if (ice_ || !frozenMaterial) return;
  Asset<Material> copy = frozenMaterial;
  ice_ = Material::OwnCopy(copy);
  for (const auto& mesh : mesh_renders_) {
    if (mesh) mesh->materials.push_back(copy);
  }
}

void Frozen::RemoveIce() {
  for (const auto& mesh : mesh_renders_) {
    if (mesh) std::erase(mesh->materials, ice_);
  }
  ice_.reset();
}

}  // namespace tolvane
