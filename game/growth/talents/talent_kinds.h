#pragma once

#include <memory>

#include "game/growth/talents/talent.h"

namespace tolvane {

// A talent of the kind that the row's TalentType names; one of an unknown kind has no effect.
std::unique_ptr<Talent> CreateTalent(const TalentConfig& config);

}  // namespace tolvane
