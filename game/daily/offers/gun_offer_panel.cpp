/*
 * Runs one popup that gives a gun for a video, from opening to closing. A subclass calls Offer,
 * which keeps the gun's id; the unlock button plays the video, and its completion hands that same
 * id to the subclass's Grant. Create has to come first, since opening and closing work on the root
 * it stores.
 */
#include "game/daily/offers/gun_offer_panel.h"

#include "game/core/config/config_manager.h"
#include "game/growth/guns/show_gun_model.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"

namespace tolvane {

void GunOfferPanel::Create(NodeRef root) {
  root_ = root;
  BindButton(root->Need("Panel/details/unlock"), [this] { OnReceive(); });
  BindButton(root->Need("Panel/details/Close"), [this] { OnClosePanel(); });
}

void GunOfferPanel::Offer(int gunId) {
  gun_id_ = gunId;
  SetText(root_->Need("Panel/details/guns/name"), ConfigManager::gun_configs.GetData(gunId)->GunName);
  ShowGunModel::instance().ChangeModel(gunId);
  OpenPopup(root_);
  AnalyseSDK::Event(events_.show, "");
}

void GunOfferPanel::OnClosePanel() {
  ClosePopup(root_);
  ShowGunModel::instance().HideModel();
}

void GunOfferPanel::OnReceive() {
  if (!AdSDK::videoAd().IsLoaded()) return;
  AnalyseSDK::Event(events_.click, "");
  AdSDK::videoAd().Show([this](bool completed) { IsPlayAd(completed); }, nullptr);
}

void GunOfferPanel::IsPlayAd(bool isComplete) {
  if (isComplete) {
    AnalyseSDK::Event(events_.finish, "");
    Grant(gun_id_);
    UISystem::mainui().ShowGrowUI();
  }
  // A video that was broken off leaves the popup up for another try, but only while a video is
  // loaded, because OnReceive would ignore the button otherwise.
  if (isComplete || !AdSDK::videoAd().IsLoaded()) OnClosePanel();
}

}  // namespace tolvane
