#include "game/screens/ui_system.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/core/config/config_parser.h"
#include "framework/presentation/panels/ui_mananger.h"
#include "game/core/config/config_manager.h"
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

void UISystem::Init() {
  UIMananger::instance().Init(World::Get().Find("Canvas"));
  InitUI(mainui(), UIID::MAINUI);
  InitUI(startui(), UIID::STARTUI);
  InitUI(taskui(), UIID::TASKUI);
  InitUI(growui(), UIID::GROWUI);
  InitUI(talentui(), UIID::TALENTUI);
  InitUI(shopui(), UIID::SHOPUI);
  InitUI(battleui(), UIID::BATTLEUI);
  InitUI(failedui(), UIID::FAILEDUI);
  InitUI(successui(), UIID::SUCCESSUI);
  InitUI(warningui(), UIID::WARNINGUI);
  InitUI(assetsui(), UIID::ASSETSUI);
  InitUI(guideui(), UIID::GUIDEUI);
  InitUI(messageui(), UIID::MESSAGEUI);
  InitUI(adtestui(), UIID::AD_TEST_UI);
  InitUI(gmui(), UIID::GMUI);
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
