/*
 * Carries out an action given as a type and a map of text parameters, by passing it to the main UI
 * or to the gift bag. Execute reads the numbers an action needs from the map, and SwitchUI maps a
 * page id to the call that shows that page.
 */
#include "game/daily/tasks/operation.h"

#include "framework/core/config/config_utils.h"
#include "framework/core/text/read_text.h"
#include "game/daily/offers/gift_bag.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {
namespace {

void SwitchUI(int uiid) {
  MainUI& router = UISystem::mainui();
  switch (uiid) {
    case UIID::MAINUI:
      return router.ShowStartUI();
    case UIID::TASKUI:
      return router.ShowTaskUI();
    case UIID::GROWUI:
      return router.ShowGrowUI();
    case UIID::TALENTUI:
      return router.ShowTalentUI();
    case UIID::SHOPUI:
      return router.ShowShopUI();
    // An id without a case here is ignored, and the current page stays.
    default:
      return;
  }
}

}  // namespace

void Operation::Execute(EnumOperationType type, const ParamMap& params) {
  // Runs only in the cases that call it, so FIGHT and NONE need no parameters.
  const auto number = [&](std::string_view key) {
    return RequireInt(ConfigUtils::GetStringFromParmMap(params, key));
  };
  switch (type) {
    case EnumOperationType::SWITCH_UI:
      return SwitchUI(number("UIID"));
    case EnumOperationType::OPEN_BAG:
      // The conversion checks no range: 1 gives CoinBag, 2 gives SecondlyBag, and another number
      // reaches OpenBag unchanged.
      return UISystem::messageui().giftBag().OpenBag(EnumFlyGiftBagType{number("EnumFlyGiftBagType")});
    case EnumOperationType::FIGHT:
      return UISystem::mainui().OnMaskImgClick();
    case EnumOperationType::NONE:
      return;
  }
}

}  // namespace tolvane
