#pragma once

#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// Starts the SDK in the boot scene's first frame. Should that fail, the game runs on without ads.
class FeltricSDK final : public Component {
  COMPONENT(FeltricSDK)

 private:
  void OnStart() override;
};

}  // namespace tolvane
