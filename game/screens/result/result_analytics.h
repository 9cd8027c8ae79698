#pragma once

#include "game/base.h"

namespace tolvane {

class Level;

// The figures of a battle that has just ended, and which videos it offered. `coins` is before multiplying.
void ReportLevelEnd(const Level& level, int coins);
// The result's multiplier video was watched to its end.
void ReportResultVideo(const Level& level);

}  // namespace tolvane
