#pragma once

#include "framework/core/singleton.h"
#include "game/base.h"

namespace vantrobe {
class UIBase;
}

namespace tolvane {

class AdTestUI;
class AssetsUI;
class BattleUI;
class FailedUI;
class GMUI;
class GrowUI;
class GuideUI;
class MainUI;
class MessagrUI;
class ShopUI;
class StartUI;
class SuccessUI;
class TalentUI;
class TaskUI;
class WarningUI;

// The rows of the table "UIConfig".
namespace UIID {
inline constexpr int MAINUI = 1, STARTUI = 2, TASKUI = 3, GROWUI = 4, TALENTUI = 5, SHOPUI = 6;
inline constexpr int NO_PUR_SHOPUI = 7;  // has no screen
inline constexpr int BATTLEUI = 8, FAILEDUI = 9, SUCCESSUI = 10, ASSETSUI = 11, WARNINGUI = 12;
inline constexpr int GUIDEUI = 13, MESSAGEUI = 14, AD_TEST_UI = 15, GMUI = 16;
}  // namespace UIID

// The game's screens. Each is made on first use and lives as long as the process.
class UISystem : public Singleton<UISystem> {
 public:
  static AdTestUI& adtestui();
  static GMUI& gmui();
  static MainUI& mainui();
  static StartUI& startui();
  static TaskUI& taskui();
  static GrowUI& growui();
  static TalentUI& talentui();
  static ShopUI& shopui();
  static BattleUI& battleui();
  static FailedUI& failedui();
  static SuccessUI& successui();
  static AssetsUI& assetsui();
  static WarningUI& warningui();
  static GuideUI& guideui();
  static MessagrUI& messageui();

  // Binds every screen to its row. They tick in the order of binding.
  void Init();
  // Makes every bound screen, hidden; a layout that lacks what its screen binds is damaged content.
  void BuildScreens();
  // Keeps a UI root that came with a level's scene when that scene goes.
  void PreInit(NodeRef uiroot);
  void Tick();
  void Open(int uiid);

 private:
  static void InitUI(UIBase& ui, int configid);
  static bool BuildUI(UIBase& ui, int configid);
};

}  // namespace tolvane
