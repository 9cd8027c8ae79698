#pragma once

namespace tolvane {

// The longest wait, in seconds, that a table may ask of a battle: before a born group starts, between two
// births, before the next wave, or for a gun to fire or reload. A battle's clock runs only while the game is
// played, so a longer wait cannot be sat out and leaves a level that never ends.
inline constexpr double kLongestWait = 24 * 60 * 60;

}  // namespace tolvane
