/*
 * Shows the seven sign-in days and pays out the one that is due. In the archive, daulySignInDate
 * is the next day to claim and becomes 8 after the last, while isGetSignInRewards bars a further
 * claim as long as it is set. The plain button leads straight to OnClickGetBtn, the double one
 * only after a completed video. That method moves the record on, credits and shows the reward, and
 * then saves.
 */
#include "game/daily/sign_in/sing_in_panel.h"

#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/daily/rewards/get_panel.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"

namespace tolvane {
namespace {

constexpr int kPlainClaim = 1, kVideoClaim = 2;

bool CanClaim() {
  const Archive& archive = Archive::Instance();
  return !archive.isGetSignInRewards && archive.daulySignInDate <= SingInPanel::kDays;
}

bool IsLasting(SignInReward reward) {
  return reward.type == EnumSignInRewardType::BigBag || reward.type == EnumSignInRewardType::AutoLife;
}

// Leaves the final save to OnClickGetBtn, which writes the moved day and the reward together. An
// empty reward's type matches no case, so nothing is credited or shown.
void GetRewards(EnumSignInRewardType type, int amount) {
  Archive& archive = Archive::Instance();
  switch (type) {
    case EnumSignInRewardType::Coin:
      archive.ModGoldCoin(amount, false);
      return RewardPopup().GetCoin(amount);
    case EnumSignInRewardType::Diamond:
      archive.ModDiamond(amount, false);
      return RewardPopup().GetDiamond(amount);
    case EnumSignInRewardType::Grenade:
      archive.ModGrenade(amount, false);
      return RewardPopup().GetGrenade(amount);
    case EnumSignInRewardType::BigBag:
      archive.isGetBigBag = true;
      return RewardPopup().GetBigBag();
    case EnumSignInRewardType::AutoLife:
      // The archive's flag goes into the save, while the one in Game takes effect in the running
      // game.
      archive.isGetAngelResurrection = Game::instance().angelRevive = true;
      return RewardPopup().GetAutoLife();
  }
}

}  // namespace

bool SingInPanel::IsRunning() {
  const Archive& archive = Archive::Instance();
  return archive.level >= GlobalConfig::SIGNIN_OPENTIME && archive.daulySignInDate <= kDays;
}

SignInReward SingInPanel::GetSignItemData(int day) {
  static const std::vector<int>* const kRewards[kDays] = {
      &GlobalConfig::SIGNIN_RAWARD_1, &GlobalConfig::SIGNIN_RAWARD_2, &GlobalConfig::SIGNIN_RAWARD_3,
      &GlobalConfig::SIGNIN_RAWARD_4, &GlobalConfig::SIGNIN_RAWARD_5, &GlobalConfig::SIGNIN_RAWARD_6,
      &GlobalConfig::SIGNIN_RAWARD_7};
  // Open asks for day 8 once all days are claimed, and this keeps it from reading past the table.
  if (day < 1 || day > kDays) return {};
  // Day 1 is at index 0. Each list holds the type and then the amount; at() throws if either is
  // absent.
  const std::vector<int>& data = *kRewards[day - 1];
  return {static_cast<EnumSignInRewardType>(data.at(0)), data.at(1)};
}

void SingInPanel::Create(NodeRef root) {
  sign_in_panel_ = root;
  details_ = root->Need("Panel/Details");
  BindButton(details_->Need("GetBtn/Normal"), [this] { OnClickGetBtn(kPlainClaim); });
  BindButton(details_->Need("GetBtn/Double"), [this] { ShowAD(); });
  for (int day = 1; day <= kDays; ++day) {
    const NodeRef slot = details_->Need(FormatText("Day{0}", day));
    sign_in_item_.emplace_back(slot, details_->Need("Tips"), day, GetSignItemData(day));
    // Looks the item up by day at the time of the tap. A pointer taken here could dangle, since
    // adding later days may move the vector's items.
    BindButton(slot, [this, day] { sign_in_item_[day - 1].ShowTips(); });
  }
  root->SetActive(false);
}

void SingInPanel::Open() {
  const SignInReward today = GetSignItemData(Archive::Instance().daulySignInDate);
  // Lasting rewards are flags without an amount to multiply, so a video would add nothing to them.
  details_->Need("GetBtn/Double")->SetActive(CanClaim() && !IsLasting(today));
  SetText(details_->Need("GetBtn/Normal/Text"), CanClaim() ? "领取" : "确定");
  details_->Need("Tips")->SetActive(false);
  for (SignInItem& item : sign_in_item_) item.SetData();
  OpenPopup(sign_in_panel_);
}

void SingInPanel::OnClickGetBtn(int rewardBase) {
  ClosePopup(sign_in_panel_);
  // With nothing to claim, the plain button merely closes the popup. Testing again here also stops
  // a second call from paying twice.
  if (!CanClaim()) return;
  Archive& archive = Archive::Instance();
  // Claiming day 3 keeps 3 in the local for the reward and the event, and leaves 4 in the record.
  const int day = archive.daulySignInDate++;
  archive.isGetSignInRewards = true;
  const SignInReward reward = GetSignItemData(day);
  // A day worth 50 diamonds gives 50 for the plain claim and 100 after a video.
  GetRewards(reward.type, reward.amount * rewardBase);
  archive.Save();
  AnalyseSDK::Event(
      rewardBase == kPlainClaim ? AnalyzeID::LEVEL_LOGIN_REWARD_GET : AnalyzeID::LEVEL_LOGIN_REWARD_AD,
      ToText(day));
}

void SingInPanel::ShowAD() {
  if (!AdSDK::videoAd().IsLoaded()) return ShowTip(Localized("AD_LOAD_FAIL2"));
  // A video broken off claims nothing and leaves the popup open, so the plain claim can still be
  // made.
  const auto onClose = [this](bool completed) {
    if (completed) OnClickGetBtn(kVideoClaim);
  };
  AdSDK::videoAd().Show(onClose, nullptr);
}

}  // namespace tolvane
