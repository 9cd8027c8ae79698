// The hub's popups: making, binding, ticking and hiding them, and the order of the offers.

#include "game/core/archive/archive.h"
#include "game/core/branch/panels/branch_level_end_panel.h"
#include "game/core/branch/panels/branch_level_tip_panel.h"
#include "game/core/branch/panels/failed_branch_panel.h"
#include "game/core/config/global_config.h"
#include "game/daily/offers/gift_bag.h"
#include "game/daily/offers/new_weapon_panel.h"
#include "game/daily/offers/trial_weapon_panel.h"
#include "game/daily/rewards/get_panel.h"
#include "game/daily/sign_in/sing_in_panel.h"
#include "game/daily/tasks/screen/task_complete_tip_panel.h"
#include "game/growth/talent_screen/new_talent_panel.h"
#include "game/growth/talent_screen/talent_overview.h"
#include "game/growth/widgets/trial_talent_panel.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/root/save_notice.h"
#include "game/screens/settings/set_panel.h"
#include "game/store/ads/ad_load_fail_panel.h"
#include "game/store/purchases/subscribe_panel.h"
#include "game/store/shop/verify_panel.h"

namespace tolvane {

// Holds the popups by value, so each lives exactly as long as the hub, and the references that the
// accessors hand out stay valid for that time. Being defined here keeps the popups' headers out of
// the hub's own header.
struct MessagrUI::Popups {
  // Binds a popup that AllClose hides.
  template <class Popup>
  void Bind(Popup& popup, NodeRef root) {
    // Works for any type with a Create that takes its root node; the root is remembered as well,
    // so that AllClose needs to know nothing of the popup's type.
    popup.Create(root);
    closable.push_back(root);
  }

  SetPanel settings;
  GiftBag giftBag;
  NewWeaponPanel newWeapon;
  TrialWeaponPanel trialWeapon;
  SingInPanel signIn;
  GetPanel reward;
  AdLoadFailPanel noVideo;
  NewTalentPanel newTalent;
  TrialTalentPanel trialTalent;
  TaskCompleteTipPanel taskBanner;
  VerifyPanel verify;
  BranchLevelTipPanel branchTip;
  FailedBranchPanel branchFailed;
  BranchLevelEndPanel branchEnd;
  SubscribePanel subscribe;
  SaveNotice saveNotice;

  std::vector<NodeRef> closable;
};

MessagrUI::MessagrUI() : popups_(std::make_unique<Popups>()) {}
// Defined here and not in the header, because unique_ptr can delete Popups only where the type is
// complete.
MessagrUI::~MessagrUI() = default;

// The accessors work from the hub's construction on, but the popups get their nodes only in
// BindPopups, which OnCreate calls. Until then a popup is there without anything to show.
SetPanel& MessagrUI::setPanel() { return popups_->settings; }
GiftBag& MessagrUI::giftBag() { return popups_->giftBag; }
NewWeaponPanel& MessagrUI::newWeaponPanel() { return popups_->newWeapon; }
TrialWeaponPanel& MessagrUI::trialWeaponPanel() { return popups_->trialWeapon; }
SingInPanel& MessagrUI::singInPanel() { return popups_->signIn; }
GetPanel& MessagrUI::getPanel() { return popups_->reward; }
AdLoadFailPanel& MessagrUI::adLoadFailPanel() { return popups_->noVideo; }
NewTalentPanel& MessagrUI::newTalantPanel() { return popups_->newTalent; }
TrialTalentPanel& MessagrUI::trialTalentPanel() { return popups_->trialTalent; }
TaskCompleteTipPanel& MessagrUI::taskCompleteTipPanel() { return popups_->taskBanner; }
VerifyPanel& MessagrUI::verifyPanel() { return popups_->verify; }
BranchLevelTipPanel& MessagrUI::branchLevelTipPanel() { return popups_->branchTip; }
FailedBranchPanel& MessagrUI::failedBranchPanel() { return popups_->branchFailed; }
BranchLevelEndPanel& MessagrUI::branchLevelEndPanel() { return popups_->branchEnd; }
SubscribePanel& MessagrUI::subscribePanel() { return popups_->subscribe; }

// Runs once from OnCreate, after the option panel, the tips panel and the rating prompt have been
// found. A new popup needs a member in Popups and a line here: Bind if AllClose should hide it, a
// plain Create if not.
void MessagrUI::BindPopups() {
  Popups& popups = *popups_;
  triplePanel = option_panel_->Need("TriplePanel");
  // This assignment replaces the whole list, so it has to stand before the first Bind. The two
  // nodes have no popup object in Popups and are therefore listed by hand.
  popups.closable = {evaluation_obj_, triplePanel};
  // Created without Bind, since AllClose hides the bag through its own Hide and not by switching
  // off its node.
  popups.giftBag.Create(option_panel_->Need("GiftBag"));
  popups.Bind(popups.settings, option_panel_->Need("SetPanel"));
  popups.Bind(popups.newWeapon, option_panel_->Need("NewWeaponPanel"));
  popups.Bind(popups.trialWeapon, option_panel_->Need("TrialWeaponPanel"));
  // This panel is not part of the hub's layout like the others, but made from its template, and so
  // has to be given its place among the siblings.
  const NodeRef signIn = CreatePanel("UI/Secondary", "SignInPanel", option_panel_);
  // Over the flying bag, but under the offers, whose gun is drawn over every popup.
  signIn->SetSiblingIndex(option_panel_->Need("GiftBag")->SiblingIndex() + 1);
  popups.Bind(popups.signIn, signIn);
  popups.Bind(popups.reward, tips_panel_->Need("GetPanel"));
  popups.Bind(popups.noVideo, option_panel_->Need("AdLoadFailPanel"));
  popups.Bind(popups.newTalent, option_panel_->Need("NewTalentPanel"));
  // A shared instance that lives outside Popups; only its root is kept here, for AllClose.
  popups.Bind(TalentOverview::instance(), option_panel_->Need("TalentOverview"));
  popups.Bind(popups.taskBanner, tips_panel_->Need("TaskCompleteTipPanel"));
  popups.Bind(popups.verify, tips_panel_->Need("VerifyPanel"));
  popups.Bind(popups.subscribe, option_panel_->Need("SubscribePanel"));
  // These four skip Bind on purpose: AllClose must leave them as they are.
  popups.branchTip.Create(tips_panel_->Need("BranchLevelTipPanel"));
  popups.branchFailed.Create(tips_panel_->Need("FailedBranchPanel"));
  popups.branchEnd.Create(tips_panel_->Need("BranchLevelEndPanel"));
  popups.trialTalent.Create(option_panel_->Need("TrialTalentPanel"));
}

// The only popups that need time to pass while the hub runs. The save notice gets the hub itself,
// because it shows its text through ShowTips.
void MessagrUI::OnTick() {
  giftBag().Tick();
  taskCompleteTipPanel().Tick();
  popups_->saveNotice.Tick(*this);
}

// Switches the nodes off directly and not through ClosePopup. It is safe to repeat, as the list is
// only read.
void MessagrUI::AllClose() {
  for (const NodeRef& popup : popups_->closable) popup->SetActive(false);
  giftBag().Hide();
}

// The subscription and the weapon trial are checked after a win and a loss alike. Between them, a
// win opens at most one of the rating prompt, the new weapon and the new talent, in that order: at
// the rating level the other two are not even asked.
void MessagrUI::CheckShowPanel(bool isPass) {
  if (subscribePanel().OnCheckShowSubscribe()) subscribePanel().Open();
  if (isPass) {
    // An exact match, so the prompt comes at this one level and not at the later ones.
    if (Archive::Instance().level == GlobalConfig::GUIDE_EVALUATION_LEVEL) {
      GuideEvaluation();
    } else if (newWeaponPanel().OnCheckNewWeapon()) {
      newWeaponPanel().Open();
    } else if (newTalantPanel().OnCheckNewTalent()) {
      newTalantPanel().Open();
    }
  }
  if (trialWeaponPanel().OnCheckTrialWeapon()) trialWeaponPanel().Open();
}

}  // namespace tolvane
