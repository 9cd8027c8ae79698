#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/base.h"

namespace engine {
struct Collision;
}

namespace tolvane {

// Lets a plain class hear that a node was shown, hidden or hit.
class BehaviourEventListener final : public Component {
  COMPONENT(BehaviourEventListener)

 public:
  // The node's listener, added if it has none.
  static Handle<BehaviourEventListener> Get(NodeRef node);

  std::function<void(const Collision&)> onCollisionEnter;
  std::function<void()> onEnable, onDisable;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace tolvane
