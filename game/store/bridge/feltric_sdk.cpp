#include "game/store/bridge/feltric_sdk.h"

#include "engine/scene/define_component.h"
#include "game/store/bridge/feltric_mobile.h"

namespace tolvane {

DEFINE_COMPONENT(FeltricSDK, Component);

void FeltricSDK::OnStart() {
  // First, because the ad units need the receiver even when the SDK cannot start.
  FeltricMobile::InitManager();
  FeltricMobile::InitializeSdk();
}

}  // namespace tolvane
