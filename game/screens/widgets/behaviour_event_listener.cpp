/*
 * Forwards a node's life cycle and collisions to std::function members that other code fills in.
 * An empty one is skipped.
 */
#include "game/screens/widgets/behaviour_event_listener.h"

#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(BehaviourEventListener, Component);

Handle<BehaviourEventListener> BehaviourEventListener::Get(NodeRef node) {
  return node->GetOrAdd<BehaviourEventListener>();
}

void BehaviourEventListener::OnCreated() {
  // Hooks the colliders found at creation; one added later is not heard.
  for (const auto& collider : node().GetAll<Collider>()) {
    collider->onTouch.Add(this, [this](const Collision& collision) {
      // Calls a copy, so the handler may replace or clear onCollisionEnter while it runs.
      if (const auto callback = onCollisionEnter) callback(collision);
    });
  }
}

void BehaviourEventListener::OnEnabled() {
  if (const auto callback = onEnable) callback();
}

void BehaviourEventListener::OnDisabled() {
  if (const auto callback = onDisable) callback();
}

}  // namespace tolvane
