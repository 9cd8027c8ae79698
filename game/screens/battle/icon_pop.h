#pragma once

#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "game/base.h"

namespace tolvane {

// Swells a HUD icon to `scale` and back within a fifth of a second.
void PopIcon(NodeRef icon, float scale, Clock clock = Clock::Game);

}  // namespace tolvane
