#include "game/core/objects/collision_listener.h"

#include "engine/scene/define_component.h"
#include "engine/scene/node.h"

namespace tolvane {

DEFINE_COMPONENT(CollisionListener, Component);

void CollisionListener::OnCreated() {
  for (const Handle<Collider>& collider : node().GetAll<Collider>()) {
    collider->onTouch.Add(this, [this](const Collision& collision) {
      // A copy, as the owner may let go of the node inside the call.
      if (const auto callback = onCollisionEnter) callback(collision);
    });
  }
}

}  // namespace tolvane
