// The hub's popups: making, binding, ticking and hiding them, and the order of the offers.

#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/daily/rewards/get_panel.h"
#include "game/growth/widgets/trial_talent_panel.h"
#include "game/screens/root/messagr_ui.h"
#include "game/store/ads/ad_load_fail_panel.h"
#include "game/store/purchases/subscribe_panel.h"
#include "game/store/shop/verify_panel.h"

namespace tolvane {

struct MessagrUI::Popups {
  // Binds a popup that AllClose hides.
  template <class Popup>
  void Bind(Popup& popup, NodeRef root) {
    popup.Create(root);
    closable.push_back(root);
  }

  GetPanel reward;
  AdLoadFailPanel noVideo;
  TrialTalentPanel trialTalent;
  VerifyPanel verify;
  SubscribePanel subscribe;

  std::vector<NodeRef> closable;
};

MessagrUI::MessagrUI() : popups_(std::make_unique<Popups>()) {}
MessagrUI::~MessagrUI() = default;

GetPanel& MessagrUI::getPanel() { return popups_->reward; }
AdLoadFailPanel& MessagrUI::adLoadFailPanel() { return popups_->noVideo; }
TrialTalentPanel& MessagrUI::trialTalentPanel() { return popups_->trialTalent; }
VerifyPanel& MessagrUI::verifyPanel() { return popups_->verify; }
SubscribePanel& MessagrUI::subscribePanel() { return popups_->subscribe; }

void MessagrUI::BindPopups() {
  Popups& popups = *popups_;
  popups.closable = {evaluation_obj_};
  popups.Bind(popups.reward, tips_panel_->Need("GetPanel"));
  popups.Bind(popups.noVideo, option_panel_->Need("AdLoadFailPanel"));
  popups.Bind(popups.verify, tips_panel_->Need("VerifyPanel"));
  popups.Bind(popups.subscribe, option_panel_->Need("SubscribePanel"));
  popups.trialTalent.Create(option_panel_->Need("TrialTalentPanel"));
}

void MessagrUI::OnTick() { subscribePanel().Tick(); }

void MessagrUI::AllClose() {
  for (const NodeRef& popup : popups_->closable) popup->SetActive(false);
}

void MessagrUI::CheckShowPanel(bool isPass) {
  if (subscribePanel().OnCheckShowSubscribe()) subscribePanel().Open();
  if (isPass) {
    if (Archive::Instance().level == GlobalConfig::GUIDE_EVALUATION_LEVEL) {
      GuideEvaluation();
    }
  }
}

}  // namespace tolvane
