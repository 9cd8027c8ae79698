#pragma once

// The price, button and video offer that the growth and talent pages put under everything they sell.

#include <string>

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// Switches a buy button between its "BtnOn" and "BtnOff" looks. It takes presses in both.
void ShowButtonLook(NodeRef button, bool isOn);
// Makes the button's red dot, "Tips", pulse whenever it shows.
void AddRedDotPulse(NodeRef button);

// `amount` in the colour that says whether the player can pay it.
void ShowPrice(NodeRef text, std::string amount, bool canPay);
// Shows a "viewAD" group that pays `amount`, if it `isNeeded` and a video is loaded.
void OfferVideo(NodeRef group, bool isNeeded, std::string amount);

// "Level 12"
std::string NeededLevelText(int level);

}  // namespace tolvane
