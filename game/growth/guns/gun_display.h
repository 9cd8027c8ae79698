#pragma once

// What the showcase and the growth pages share in putting a gun on display.

#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// The effects of the gun's switched-on talents: lightning, frost, fire, in that order.
std::vector<std::string_view> TalentGlows(int gunid);
// Makes one of them on the model and on its layer, unless it is there.
void AddTalentGlow(NodeRef model, std::string_view glow);

// Of the children of `badges`: "newTips" if the gun can be bought, "lockNewTips" if only the coins are
// missing.
void ShowUnlockBadges(NodeRef badges, int gunid);

// Gives `node` the local position, rotation and scale of `placeholder`.
void PlaceLike(NodeRef node, NodeRef placeholder);

}  // namespace tolvane
