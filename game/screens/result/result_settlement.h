#pragma once

namespace tolvane {

class Level;

// Credits what the end of `level` owes, as going on from its result does: `coins` beyond those already paid
// and, the first time, the secondary weapons and diamonds of a passed level, which then counts as passed in
// the record. The level keeps the mark, so that a close or a loss of the focus on the result, and going on
// afterwards, pay each part once; coins added since (a multiplier) are paid then. Saves nothing.
void SettleResult(Level& level, int coins);

}  // namespace tolvane
