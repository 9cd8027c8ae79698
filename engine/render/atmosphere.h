#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace engine {

// A scene's light, sky and fog, for the cameras that clear to the sky. The one enabled last counts.
class Atmosphere final : public Component {
  COMPONENT(Atmosphere)

 public:
  Lighting lighting{.fogLimit = 1};

 private:
  void OnEnabled() override;
};

}  // namespace engine
