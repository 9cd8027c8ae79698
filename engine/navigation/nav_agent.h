#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

// Walks its node over the shown NavSurface, round obstacles and other agents, and turns it the way it
// goes. While it is enabled it keeps the node on the ground; placing the node places the agent. Every
// call is harmless while it is disabled or far from any surface.
class NavAgent final : public Component {
  COMPONENT(NavAgent)

 public:
  float radius = 0.45f;     // the room it keeps from other agents; grows with the node's scale
  float height = 2;         // of the figure, unscaled
  float speed = 1.5f;       // units a second
  float acceleration = 10;  // units a second squared
  float turnSpeed = 240;    // degrees a second

  // A stopped agent stands firm, as an obstacle to the others, and keeps its destination.
  bool isStopped = false;
  // Set by a ragdoll that is down: the agent leaves the node alone and is in nobody's way.
  bool isSuspended = false;

  // It goes as near to the point as the surface allows.
  void SetDestination(const Vec3& point);

 private:
  friend class Crowd;

  void OnEnabled() override;
  void OnDisabled() override;

  std::optional<Vec3> destination_;
  bool needs_path_ = false;
  int slot_ = -1;  // in the crowd
  Vec3 placed_at_;
  Vec3 off_surface_;  // from its place on the surface to the node; walked off rather than jumped
};

}  // namespace engine
