/*
 * Lends one grenade to a player with an empty stock when the level has a grenade budget, and takes
 * it back afterwards.
 */
#include "game/core/branch/grenade_loan.h"

#include <utility>

#include "game/core/archive/archive.h"
#include "game/core/branch/branch_conditions.h"

namespace tolvane {

void GrenadeLoan::LendIfNeeded(const BranchLevelConfig& row) {
  Archive& archive = Archive::Instance();
  if (archive.grenade > 0 || !BranchConditions(row).Has(EnumConditionsType::LIMIT_COUNT_SECONDARY)) return;
  archive.ModGrenade(1, false);
  is_lent_ = true;
}

void GrenadeLoan::TakeBack() {
  Archive& archive = Archive::Instance();
  // Clears the flag even when the stock is empty.
  if (std::exchange(is_lent_, false) && archive.grenade > 0) archive.ModGrenade(-1, false);
}

}  // namespace tolvane
