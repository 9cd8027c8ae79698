/*
 * Applies shared looks to child nodes that a caller's layout must supply under fixed names, such
 * as "BtnOn", "Tips" and "btn/num".
 */
#include "game/growth/purchase_widgets.h"

#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"
#include "game/store/ads/ad_sdk.h"

namespace tolvane {

void ShowButtonLook(NodeRef button, bool isOn) {
  button->Need("BtnOn")->SetActive(isOn);
  button->Need("BtnOff")->SetActive(!isOn);
}

void AddRedDotPulse(NodeRef button) { UIEffect::instance().Show(button->Need("Tips"), "eff_ui_kj2"); }

void ShowPrice(NodeRef text, std::string amount, bool canPay) {
  const Color affordable{0.48f, 0.84f, 0.79f, 1}, tooDear{1, 0, 0, 1};
  SetText(text, std::move(amount));
  text->Need<Text>()->color = canPay ? affordable : tooDear;
}

void OfferVideo(NodeRef group, bool isNeeded, std::string amount) {
  // Whether a video is loaded is asked at this moment, so one that arrives later shows up at the
  // next call. The amount is written even while the group is hidden.
  group->SetActive(isNeeded && AdSDK::videoAd().IsLoaded());
  SetText(group->Need("btn/num"), std::move(amount));
}

std::string NeededLevelText(int level) { return FormatText("{0} {1}", Localized("LEVEL"), level); }

}  // namespace tolvane
