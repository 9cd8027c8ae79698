#pragma once

#include "engine/scene/component.h"

namespace engine {

// Fades and locks everything on and below its node as one. Models and particles do not fade with it.
class UiGroup final : public Component {
  COMPONENT(UiGroup)

 public:
  float alpha = 1;
  // Off: touches pass through as if nothing were there.
  bool blocksTouches = true;
  // Off: controls still catch touches but ignore them.
  bool interactable = true;
};

// The alphas of the running UiGroups on the node and above it, multiplied: how far it has faded in.
float FadeOf(const Node& node);

// Hides, and keeps touches from, whatever lies below its node but outside its rectangle.
class Clipper final : public Component {
  COMPONENT(Clipper)

 private:
  void OnCreated() override;
};

}  // namespace engine
