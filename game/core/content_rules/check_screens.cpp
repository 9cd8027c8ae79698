#include <algorithm>

#include "game/core/content_rules/content_rules.h"
#include "game/core/content_rules/row_check.h"
#include "game/screens/ui_system.h"

namespace tolvane::ContentRules {
namespace {

using namespace UIID;

// The screens that UISystem binds to their rows; an unbound one crashes or strands the first caller.
constexpr int kBoundScreens[] = {MAINUI,   STARTUI,  TASKUI,    GROWUI,     TALENTUI,
                                 SHOPUI,   BATTLEUI, FAILEDUI,  SUCCESSUI,  WARNINGUI,
                                 ASSETSUI, GUIDEUI,  MESSAGEUI, AD_TEST_UI, UIID::GMUI};
// Opening a screen closes the open one of its order, and the router relies on that to change pages: the
// pages and the revive offer, which replaces the HUD, share one order.
constexpr int kPages[] = {STARTUI, TASKUI, GROWUI, TALENTUI, SHOPUI, BATTLEUI, FAILEDUI};
// Screens that stay open over the pages, or open over them, and would close another screen of their order.
constexpr int kScreensAlone[] = {MAINUI, ASSETSUI, MESSAGEUI, WARNINGUI, GUIDEUI, UIID::GMUI, AD_TEST_UI};

const auto& Screens() { return ConfigManager::ui_config; }

RowCheck CheckOf(int id) { return {"UIConfig", Screens(), id}; }

bool IsAlone(int id) {
  const int order = Screens().Find(id)->Order;
  return std::ranges::count_if(kBoundScreens,
                               [&](int other) { return Screens().Find(other)->Order == order; }) == 1;
}

void CheckOrders() {
  const int pages = Screens().Find(STARTUI)->Order;
  for (const int id : kPages) {
    CheckOf(id).Require(
        Screens().Find(id)->Order == pages,
        "screen {0} must share the home screen's order {1}, which the pages replace one another on", id,
        pages);
  }
  for (const int id : kScreensAlone)
    CheckOf(id).Require(IsAlone(id), "screen {0} must have an order that no other screen has", id);
  CheckOf(MAINUI).Require(Screens().Find(MAINUI)->Order < pages,
                          "the touch pad's order must lie below the pages' order {0}", pages);
  // Below the pages, the guide's spotlight and the simulated ad's close button would lie under a page.
  for (const int id : {ASSETSUI, MESSAGEUI, GUIDEUI, AD_TEST_UI}) {
    CheckOf(id).Require(Screens().Find(id)->Order > pages, "screen {0} must lie above the pages' order {1}",
                        id, pages);
  }
  // On an order of its own the result lies over the HUD, which stays under it; below the pages, its buttons
  // would lie under the touch pad and the HUD, and the player could not leave it.
  const int result = Screens().Find(SUCCESSUI)->Order;
  CheckOf(SUCCESSUI).Require(result == pages || (IsAlone(SUCCESSUI) && result > pages),
                             "the level result must have the pages' order {0} or one of its own above it", pages);
}

}  // namespace

void CheckScreens() {
  const RowCheck table(RowCheck::TableFile("UIConfig"));
  bool complete = true;
  for (const int id : kBoundScreens)
    complete &=
        table.Require(Screens().Find(id) != nullptr, "no row for screen {0}, which the game binds", id);
  if (complete) CheckOrders();
}

}  // namespace tolvane::ContentRules
