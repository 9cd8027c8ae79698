/*
 * Runs the table checks one after another, screens first and assets last.
 */
#include "game/core/content_rules/content_rules.h"

namespace tolvane::ContentRules {

void Check() {
  // No check returns a result, so a rule broken in one does not stop the next from running.
  for (const auto check : {CheckScreens, CheckLevels, CheckMonsters, CheckGrowth, CheckDailyRewards, CheckAssets})
    check();
}

}  // namespace tolvane::ContentRules
