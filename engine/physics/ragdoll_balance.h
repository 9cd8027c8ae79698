#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

// Decides when hits knock a Ragdoll over, and tells of its falls. It sits on a sibling of the ragdoll's
// node. A ragdoll without one flinches but never loses its balance.
class RagdollBalance final : public Component {
  COMPONENT(RagdollBalance)

 public:
  // The unpin amounts of hits add up and fade, to a third in `recoveryTime` seconds. The body falls when
  // their sum reaches `tolerance`.
  float tolerance = 10;
  float recoveryTime = 0.35f;

  // The animator's states for rising. They start with the hips over the model's origin, lying face up
  // with the feet toward +Z, or face down with the head toward +Z, and last `getUpTime` seconds.
  std::string getUpFromBack = "GetUpBack";
  std::string getUpFromFront = "GetUpFront";
  float getUpTime = 1.1f;

  // Hits have knocked it over. Not raised for going limp.
  Signal<> onLoseBalance;
  // It stands again. This follows every fall within seconds, unless the body is left limp.
  Signal<> onRegainBalance;
};

}  // namespace engine
