#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// Passes the touches of its node's collider to whoever owns the node now.
class CollisionListener : public Component {
  COMPONENT(CollisionListener)
 public:
  std::function<void(const Collision&)> onCollisionEnter;

 private:
  void OnCreated() override;
};

}  // namespace tolvane
