/*
 * Fills and opens one popup with two areas, one for amounts and one for benefits. OpenPanel hides
 * both, then GetRewards or ShowBenefits fills its own area and shows it, so the two do not appear
 * together. ClosePanel runs the callback that GetSub may have left.
 */
#include "game/daily/rewards/get_panel.h"

#include "game/core/config/global_config.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/purchases/subscription.h"

namespace tolvane {
namespace {

void FillRow(NodeRef row, int amount, std::string text) {
  // GetRewards sets all four rows, so a row left over from the last opening disappears when its
  // amount is now 0.
  row->SetActive(amount != 0);
  SetText(row->Need("num"), std::move(text));
}

}  // namespace

void GetPanel::Create(NodeRef root) {
  get_panel_ = root;
  get_sub_ = root->Need("Panel/GetSub");
  get_rewards_ = root->Need("Panel/GetReward");
  for (const NodeRef& button : {root, root->Need("Panel/bg/Close")})
    BindButton(button, [this] { ClosePanel(); });
}

void GetPanel::OpenPanel() {
  OpenPopup(get_panel_);
  PlaySound(AudioID::SOUND_LEVELUP01);
  get_sub_->SetActive(false);
  get_rewards_->SetActive(false);
}

void GetPanel::ClosePanel() {
  ClosePopup(get_panel_);
  // The member is emptied before the call, so the callback may store a new one by calling GetSub,
  // and a second close runs nothing.
  if (const auto callback = std::exchange(is_get_, nullptr)) callback();
}

void GetPanel::GetRewards(int coin, int diamond, int grenade, int bloodInjector) {
  OpenPanel();
  FillRow(get_rewards_->Need("Grid/Coin"), coin, FormatNumber::SysConvert(coin));
  FillRow(get_rewards_->Need("Grid/Diamond"), diamond, ToText(diamond));
  FillRow(get_rewards_->Need("Grid/Grenade"), grenade, ToText(grenade));
  FillRow(get_rewards_->Need("Grid/BloodInjector"), bloodInjector, ToText(bloodInjector));
  get_rewards_->SetActive(true);
}

void GetPanel::GetGrenade(int num) {
  // GetRewards would open the popup without a single row for an amount of 0.
  if (num > 0) GetRewards(0, 0, num, 0);
}

void GetPanel::GetBloodInjector(int num) {
  if (num > 0) GetRewards(0, 0, 0, num);
}

void GetPanel::GetBigBag() { ShowBenefits({.bigBag = true}); }

void GetPanel::GetAutoLife() { ShowBenefits({.autoLife = true}); }

void GetPanel::GetSub(std::function<void()> onClose) {
  // OpenPanel does not clear this, so if another reward replaces the content before closing, the
  // callback still runs when that one is closed.
  is_get_ = std::move(onClose);
  // If FirstSubscription is already set, only the diamonds are shown.
  const bool isNewMember = !Subscription::instance().FirstSubscription;
  ShowBenefits({.autoLife = isNewMember, .bigBag = isNewMember, .diamonds = true});
}

void GetPanel::ShowBenefits(Benefits benefits) {
  OpenPanel();
  get_sub_->Need("Grid/2nd_life")->SetActive(benefits.autoLife);
  get_sub_->Need("Grid/big_bag")->SetActive(benefits.bigBag);
  get_sub_->Need("Grid/diamond")->SetActive(benefits.diamonds);
  SetText(get_sub_->Need("Grid/diamond/txt"), ToText(GlobalConfig::SUBSCRIPTION_FIRST_DIAMOND));
  get_sub_->SetActive(true);
}

}  // namespace tolvane
