#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

// Marks the part of a scene in which NavAgents walk. The mesh is built from the colliders there in the
// first frame after it is enabled, so they must not move. Of several, the one enabled last counts.
class NavSurface final : public Component {
  COMPONENT(NavSurface)

 public:
  // A box along the world's axes, centred on the node.
  Vec3 size{30, 10, 80};
  LayerMask ground;         // by default "Ground"
  LayerMask obstacles;      // by default "Scenes"
  float clearance = 0.5f;   // between an agent's centre and any obstacle or edge
  float stepHeight = 0.4f;  // anything lower is walked over

  NavSurface();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
