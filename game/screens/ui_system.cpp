#include "game/screens/ui_system.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/core/config/config_parser.h"
#include "framework/presentation/panels/ui_mananger.h"
#include "game/core/config/config_manager.h"
#include "game/core/content_rules/row_check.h"
#include "game/core/config/rows/ui_config.h"
#include "game/daily/guide/guide_ui.h"
#include "game/daily/tasks/screen/task_ui.h"
#include "game/growth/guns/grow_ui.h"
#include "game/growth/talent_screen/talent_ui.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/battle/failed_ui.h"
#include "game/screens/battle/warning_ui.h"
#include "game/screens/debug/gm_ui.h"
#include "game/screens/home/start_ui.h"
#include "game/screens/result/success_ui.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/store/ads/ad_test_ui.h"
#include "game/store/assets_ui.h"
#include "game/store/shop/shop_ui.h"

namespace tolvane {
namespace {

template <class Screen>
Screen& TheOnly() {
  static Screen* const screen = new Screen();
  return *screen;
}

}  // namespace

MainUI& UISystem::mainui() { return TheOnly<MainUI>(); }
StartUI& UISystem::startui() { return TheOnly<StartUI>(); }
TaskUI& UISystem::taskui() { return TheOnly<TaskUI>(); }
GMUI& UISystem::gmui() { return TheOnly<GMUI>(); }
GrowUI& UISystem::growui() { return TheOnly<GrowUI>(); }
TalentUI& UISystem::talentui() { return TheOnly<TalentUI>(); }
ShopUI& UISystem::shopui() { return TheOnly<ShopUI>(); }
BattleUI& UISystem::battleui() { return TheOnly<BattleUI>(); }
FailedUI& UISystem::failedui() { return TheOnly<FailedUI>(); }
SuccessUI& UISystem::successui() { return TheOnly<SuccessUI>(); }
WarningUI& UISystem::warningui() { return TheOnly<WarningUI>(); }
AssetsUI& UISystem::assetsui() { return TheOnly<AssetsUI>(); }
GuideUI& UISystem::guideui() { return TheOnly<GuideUI>(); }
MessagrUI& UISystem::messageui() { return TheOnly<MessagrUI>(); }
AdTestUI& UISystem::adtestui() { return TheOnly<AdTestUI>(); }

namespace {

// The bound screens, in the order of binding: the wave banner before the currency bar. UIID 7 has no screen.
std::vector<std::pair<UIBase*, int>> BoundScreens() {
  return {{&UISystem::mainui(), UIID::MAINUI},        {&UISystem::startui(), UIID::STARTUI},
          {&UISystem::taskui(), UIID::TASKUI},        {&UISystem::growui(), UIID::GROWUI},
          {&UISystem::talentui(), UIID::TALENTUI},    {&UISystem::shopui(), UIID::SHOPUI},
          {&UISystem::battleui(), UIID::BATTLEUI},    {&UISystem::failedui(), UIID::FAILEDUI},
          {&UISystem::successui(), UIID::SUCCESSUI},  {&UISystem::warningui(), UIID::WARNINGUI},
          {&UISystem::assetsui(), UIID::ASSETSUI},    {&UISystem::guideui(), UIID::GUIDEUI},
          {&UISystem::messageui(), UIID::MESSAGEUI},  {&UISystem::adtestui(), UIID::AD_TEST_UI},
          {&UISystem::gmui(), UIID::GMUI}};
}

}  // namespace

void UISystem::Init() {
  UIMananger::instance().Init(World::Get().Find("Canvas"));
  for (const auto& [ui, id] : BoundScreens()) InitUI(*ui, id);
}

// Makes the screen, hidden, or reports the row that named a layout without what the screen binds.
bool UISystem::BuildUI(UIBase& ui, int configid) {
  const UIConfig* row = ConfigManager::ui_config.Find(configid);
  if (!row) return false;  // refused already
  try {
    ui.Build();
    return true;
  } catch (const std::exception& error) {
    return RowCheck("UIConfig", ConfigManager::ui_config, configid)
        .Require(false, "screen {0}'s layout {1}/{2} lacks what the screen binds: {3}", configid, row->ABName,
                 row->Prefab, error.what());
  }
}

// A screen binds the nodes of its layout when it is made; a layout that lacks one, another screen's for
// instance, would throw at the screen's first open, long after the start. Making them all here, behind the
// loading screen, turns that into damaged content at the row that names the layout.
void UISystem::BuildScreens() {
  // The root screen and the two that it keeps open come first, as the start opens them: the other screens
  // bind nodes of theirs, so without them they would fail too, at rows that are not at fault.
  const std::pair<UIBase*, int> first[] = {
      {&mainui(), UIID::MAINUI}, {&assetsui(), UIID::ASSETSUI}, {&messageui(), UIID::MESSAGEUI}};
  for (const auto& [ui, id] : first)
    if (!BuildUI(*ui, id)) return;
  for (const auto& [ui, id] : BoundScreens()) BuildUI(*ui, id);
}

void UISystem::PreInit(NodeRef uiroot) { World::Get().BootScene()->Take(*uiroot); }

void UISystem::Tick() { UIMananger::instance().Tick(); }

void UISystem::Open(int uiid) { UIMananger::instance().Open(uiid); }

void UISystem::InitUI(UIBase& ui, int configid) {
  const UIConfig* row = ConfigManager::ui_config.GetData(configid);
  if (!row) return Log::Error("not find ui by config id " + std::to_string(configid));
  ui.Init(configid, row->ABName, row->Prefab, row->Order);
}

}  // namespace tolvane
