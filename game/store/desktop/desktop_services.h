#pragma once

#include "game/store/desktop/desktop_ad_sdk.h"

namespace tolvane {

// What the desktop's stand-ins must know of this game: its ad SDK and what its store sells.
// Whoever runs the game makes one after the engine and before the boot scene.
struct DesktopServices {
  DesktopServices();

  DesktopAdSdk ads;
};

}  // namespace tolvane
