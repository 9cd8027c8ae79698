#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

class Level;

// Fills the result's "ClearPanel" with a battle's kills, head shots, coins and rewards.
void ShowResultTally(NodeRef panel, const Level& level);
// Only the coins of its rewards row.
void ShowResultCoins(NodeRef panel, int coins);

// The share of the kills that were head shots, in percent; 0 without a kill.
float HeadShotOdds(const Level& level);

}  // namespace tolvane
