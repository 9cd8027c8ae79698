// Every change of page, with what the touch pad, the reticle, the currency bar and the gift bag do at it.

#include "engine/ui/rect.h"
#include "game/core/archive/archive.h"
#include "game/core/branch/panels/failed_branch_panel.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/daily/offers/gift_bag.h"
#include "game/player/role.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/analytics/analyze_helper.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

void OpenScreen(int uiid) { UISystem::instance().Open(uiid); }

void HideCurrencyBar() { UISystem::assetsui().CheckAssetsBar(false); }

}  // namespace

// Both ways across the battle's edge forget the held finger. If it stayed recorded, OnTouchDown
// would ignore new presses on the pad until that same finger lifted.
void MainUI::IsBattle(bool battle) {
  touch_finger_.reset();
  Game::instance().isBattle = battle;
}

// The shared first step of every end of a battle. It leaves nowOpenUI and lastOpenUI as they are,
// since the result pages are not among the pages these track.
void MainUI::LeaveBattle() {
  TouchPad->SetActive(false);
  IsBattle(false);
}

void MainUI::ShowMenuPage(EnumOpenUI page, int uiid) {
  // The exchange shifts the history by one page: going from StartUI to GrowUI leaves lastOpenUI at
  // StartUI and nowOpenUI at GrowUI.
  lastOpenUI = std::exchange(nowOpenUI, page);
  OpenScreen(uiid);
  UISystem::messageui().giftBag().Hide();
}

// Does not go through ShowMenuPage, because here the gift bag is shown, not hidden. The pad is
// switched on although no battle runs, since a press on it is what starts one.
void MainUI::ShowStartUI() {
  lastOpenUI = std::exchange(nowOpenUI, EnumOpenUI::StartUI);
  TouchPad->SetActive(true);
  IsBattle(false);
  Game::instance().role().SetCamera();
  OpenScreen(UIID::STARTUI);
  UISystem::assetsui().CheckAssetsBar(true);
  UISystem::assetsui().ShowAddBtn(true);
  aim_->node().SetActive(false);
  UISystem::messageui().giftBag().Show();
}

void MainUI::ShowGrowUI() { ShowMenuPage(EnumOpenUI::GrowUI, UIID::GROWUI); }

void MainUI::ShowTalentUI() { ShowMenuPage(EnumOpenUI::TalentUI, UIID::TALENTUI); }

void MainUI::ShowShopUI() { ShowMenuPage(EnumOpenUI::ShopUI, UIID::SHOPUI); }

// Unlike the other menu pages, this one is not entered in nowOpenUI, so the page history still
// names the page below it.
void MainUI::ShowTaskUI() {
  OpenScreen(UIID::TASKUI);
  UISystem::messageui().giftBag().Hide();
  HideCurrencyBar();
}

// Serves both a fresh battle and a revival, so it sets everything again that LeaveBattle switched
// off, the pad and the battle flag.
void MainUI::ShowBattleUI() {
  TouchPad->SetActive(true);
  IsBattle(true);
  OpenScreen(UIID::BATTLEUI);
  UISystem::messageui().giftBag().Hide();
  HideCurrencyBar();
  aim_->node().SetActive(true);
  AnalyseSDK::StartLevel(Archive::Instance().level);
}

void MainUI::ShowFailedUI() {
  LeaveBattle();
  OpenScreen(UIID::FAILEDUI);
  HideCurrencyBar();
}

void MainUI::ShowBranchFailed() {
  LeaveBattle();
  // The branch failure is a popup of the hub, not a page, so opening it does not push the battle
  // screen out; it has to be closed by hand.
  UISystem::battleui().Close();
  UISystem::messageui().failedBranchPanel().Open();
  HideCurrencyBar();
}

void MainUI::ShowSuccessUI() {
  LeaveBattle();
  OpenScreen(UIID::SUCCESSUI);
  HideCurrencyBar();
  // The page has counted a won level as passed by now: the report is of the level played.
  AnalyzeHelper::OnLevelOver(Game::instance().PlayerLevel(), Game::instance().result_level().isPass);
}

// The battle screen must be open again before it is told of the revival.
void MainUI::OnRevive() {
  ShowBattleUI();
  UISystem::battleui().AngelRevive();
}

}  // namespace tolvane
