#include "game/screens/home/start_ui.h"

#include "engine/core/log.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/branch/branch_level_manager.h"
#include "game/core/cameras/ui_camera.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/daily/guide/guide_system.h"
#include "game/daily/sign_in/sing_in_panel.h"
#include "game/daily/tasks/task_manager.h"
#include "game/growth/talents/talent_tree.h"
#include "game/screens/home/section_panel.h"
#include "game/screens/root/loading_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/settings/set_panel.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_manager.h"
#include "game/store/purchases/subscription.h"

namespace tolvane {
namespace {

constexpr int kFreeGatlingsADay = 3;
constexpr float kFirstGrowthRateOfDay = 2;
constexpr int kTalentTrialLevel = 6;

void CheckNewDay() {
  Archive& archive = Archive::Instance();
  if (!RecordClock::IsLaterDay(archive.loginDate)) return;
  archive.loginDate = *RecordClock::Today();
  archive.freeGatlinNum = kFreeGatlingsADay;
  archive.dailyDiamondRewardsNum = GlobalConfig::CN_WATCH_VIDEO_TIME;
  archive.adGrowthRate = kFirstGrowthRateOfDay;
  archive.isGetSignInRewards = false;
  archive.isShowSub = false;
  archive.Save();
}

void LevelInit() {
  UICamera::instance().CloseUI();
  // The trial ends whether its level was lost or passed.
  const int level = Archive::Instance().level;
  if (level == kTalentTrialLevel || level == kTalentTrialLevel + 1)
    TalentTree::instance().RecycleTrialTalent();
}

void CheckSubscription() {
  const Archive& archive = Archive::Instance();
  if (!archive.isSubscribe || !archive.canGetSubRewards) return;
  Log::Message("当日订阅奖励");
  Subscription::instance().TodayRewards();
}

}  // namespace

void StartUI::OnCreate() {
  mask_anim_ = ui_obj_->Need("Mask_Anime");
  menu_.Create(*this);
  BindButton(
      ui_obj_->Need("SetBtn"), [] { UISystem::messageui().setPanel().Open(); }, AudioID::SOUND_CLICK03);
  sign_in_btn_ = ui_obj_->Need("SignInBtn");
  BindButton(sign_in_btn_, [] { UISystem::messageui().singInPanel().Open(); });
  coin.OnCreate(ui_obj_->Need("RewardBtn"));
  branch_level_panel_.Create(ui_obj_->Need("BranchLevelPanel"));
  SectionPanel::instance().Create(ui_obj_->Need("LevelsMap"));
  SEventSystem::Instance().Subscribe(EventID::REF_STARTUI, this, &StartUI::OnRefStartUI);
  // A pass kept by closing the game on its result is shown now, as going on would have shown it.
  const Archive& archive = Archive::Instance();
  curlevel = archive.homeLevel > 0 ? archive.homeLevel : archive.level;
  LevelInit();
}

void StartUI::OnOpen() {
  // The page buttons wait for the opening to end, and show that they do.
  menu_.SetLive(false);
  if (Game::instance().isRetryBranchLevel) return;
  CheckNewDay();
  LevelInit();
  menu_.CheckTips();
  menu_.MenuBtnInit();
  coin.OnInit();
  CheckPass();
  GuideSystem::instance().CheckMain();
  CheckSignIn();
  GuideSystem::instance().ReportMoment(FunnelMoment::HomeOpened);
  CheckSubscription();
  ADManager::instance().TryShow();
  branch_level_panel_.OnOpen();
}

void StartUI::OnGMRefMainUI() { LevelInit(); }

void StartUI::CheckPass() {
  Archive& archive = Archive::Instance();
  const int level = archive.homeLevel = archive.level;
  if (std::exchange(curlevel, level) < level) {
    is_pass_ = true;
    BlockTouches(true);
    // A pass kept from the last run comes with start-up, whose screen would hide it.
    is_pass_anim_due_ = true;
    StartPassAnim();
  } else {
    OnPassAnimComplete();
  }
}

void StartUI::StartPassAnim() {
  if (!is_pass_anim_due_ || LoadingUI::IsShown()) return;
  is_pass_anim_due_ = false;
  SectionPanel::instance().EnterPassAnim([this] { OnPassAnimComplete(); });
}

// If the player leaves during the animation, this waits for the next opening: its popups must not come up
// over another page or a battle.
void StartUI::OnPassAnimComplete() {
  const bool isPass = std::exchange(is_pass_, false);
  BlockTouches(false);
  TaskManager::instance().RefreshTaskData(isPass);
  UISystem::messageui().CheckShowPanel(isPass);
  BranchLevelManager::instance().UnlockBranchLevel();
}

void StartUI::BlockTouches(bool isBlocked) {
  mask_anim_->SetActive(isBlocked);
  ui_obj_->Need("Prompt")->SetActive(!isBlocked);
}

void StartUI::CheckSignIn() {
  const bool isRunning = SingInPanel::IsRunning();
  sign_in_btn_->SetActive(isRunning);
  // The popup would cover what the guide points at. The guide's last step opens this screen again.
  if (GuideSystem::instance().isPending()) return;
  if (isRunning && !Archive::Instance().isGetSignInRewards) UISystem::messageui().singInPanel().Open();
}

void StartUI::OnOpenComplete() {
  menu_.SetLive(true);
  if (!std::exchange(is_init_, true)) SectionPanel::instance().MoveAnim(false);
}

void StartUI::OnTick() {
  StartPassAnim();
  coin.OnTick();
  branch_level_panel_.OnTick();
}

void StartUI::OnClose() {
  menu_.SetLive(false);
  is_pass_anim_due_ = false;
  SectionPanel::instance().StopPassAnim();
}

void StartUI::OnHide() { SectionPanel::instance().ResetScale(); }

}  // namespace tolvane
