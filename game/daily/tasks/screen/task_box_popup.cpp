/*
 * Fills the popup for one chest, pays out its contents and plays the opening. ShowRewardPanel sets
 * the current chest before the popup opens; the single button claims at once, the double button
 * goes through a video and claims from its callback. Both paths end in ReceiveReward, which marks
 * the chest, credits the archive and lets a timer bring up the rewards. Buttons, timers and the
 * video callback hold a pointer to this object, so it must outlive them.
 */
#include "game/daily/tasks/screen/task_box_popup.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/motion/timer.h"
#include "game/core/archive/archive.h"
#include "game/core/cameras/ui_camera.h"
#include "game/daily/rewards/get_panel.h"
#include "game/daily/tasks/task_box.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/analytics/analyze_id.h"

namespace tolvane {
namespace {

// Loops run from 1 up to these, matching node names such as Icon1 and Reward1. The reward number
// is also cast to EnumTaskRewardType, so a further type needs a node of its own.
constexpr int kChestPictures = 3, kChestRewardTypes = 4;
constexpr int kVideoMultiple = 2;
// Seconds after the claim
constexpr float kSparkleAt = 0.2f, kLidOpensAt = 0.4f, kRewardsAt = 1.1f;

}  // namespace

// onClaimed is called without a test, so it must not be empty. It runs once the amounts are
// credited, while the opening still plays.
void TaskBoxPopup::Create(NodeRef root, std::function<void()> onClaimed) {
  root_ = root;
  details_ = root->Need("Panel/details");
  on_claimed_ = std::move(onClaimed);
  BindButton(details_->Need("CloseBtn"), [root] { ClosePopup(root); });
  BindButton(
      details_->Need("ConfirmBtn"), [root] { ClosePopup(root); }, AudioID::SOUND_CLICK01);
  // The current chest is read at the click, not at the binding, so one button serves all chests.
  // The pointer is null until ShowRewardPanel has run.
  BindButton(
      details_->Need("RewardButtons/RewardSingleBtn"), [this] { ReceiveReward(*current_task_box_, 1); },
      AudioID::SOUND_LEVELUP01);
  BindButton(details_->Need("RewardButtons/RewardDoubleBtn"), [this] { OnClickRewardDoubleBtn(); });
}

void TaskBoxPopup::ShowRewardPanel(TaskBox& taskBox) {
  current_task_box_ = &taskBox;
  InitRewardPanel(taskBox);
  OpenPopup(root_);
}

// Sets every changeable part again, because an earlier opening leaves the animator on, the lid
// open and the buttons hidden.
void TaskBoxPopup::InitRewardPanel(const TaskBox& taskBox) {
  const std::string askNum = FormatText("<color=#F6B831>{0}</color>", taskBox.config().TaskAskNum);
  SetText(details_->Need("Description/Text"), Localized("TASK_TREASURE", askNum));
  for (int type = 1; type <= kChestRewardTypes; ++type) {
    const NodeRef item = details_->Need("RewardContent/Reward" + ToText(type));
    const std::optional<int> amount = taskBox.Amount(EnumTaskRewardType{type});
    // Only a missing amount hides the slot; an amount of 0 would still show, as X0.
    item->SetActive(amount.has_value());
    if (amount) SetText(item->Need("num"), "X" + ToText(*amount));
  }

  details_->Need("CloseBtn")->SetActive(true);
  details_->Need("ConfirmBtn")->SetActive(!taskBox.TaskBoxComplete());
  details_->Need("RewardButtons")->SetActive(taskBox.TaskBoxComplete());
  // Tells only whether a video is ready now. The click asks again, as that may have changed while
  // the popup stood open.
  details_->Need("RewardButtons/RewardDoubleBtn")->SetActive(AdSDK::videoAd().IsLoaded());

  // The pictures go by chest ID; an ID outside 1 to 3 shows none.
  for (int id = 1; id <= kChestPictures; ++id) {
    for (const char* look : {"IconLock", "IconOpen"})
      details_->Need(FormatText("{0}/Icon{1}", look, id))->SetActive(id == taskBox.ID());
  }
  ShowChestOpen(false);
  details_->Need<Animator>()->SetEnabled(false);
  details_->Need("eff_ui_jiangli")->SetActive(false);
}

void TaskBoxPopup::OnClickRewardDoubleBtn() {
  TaskBox& taskBox = *current_task_box_;
  // Without a video the player still gets the chest, at its single value.
  if (!AdSDK::videoAd().IsLoaded()) return ReceiveReward(taskBox, 1);
  // Hidden before the video starts, so no second claim can be begun from these buttons while it
  // runs.
  details_->Need("RewardButtons")->SetActive(false);
  // The callback carries the chest itself instead of reading the current one later, so the video
  // pays for the chest it was started from.
  AdSDK::videoAd().Show([this, &taskBox](bool isCompleted) { OnVideoClosed(taskBox, isCompleted); }, nullptr);
}

void TaskBoxPopup::OnVideoClosed(TaskBox& taskBox, bool isCompleted) {
  // A video that was broken off pays nothing. The chest stays unclaimed and can be opened again.
  if (!isCompleted) return ClosePopup(root_);
  PlaySound(AudioID::SOUND_LEVELUP01);
  ReceiveReward(taskBox, kVideoMultiple);
  AnalyseSDK::Event(AnalyzeID::TASK_REWARDBOX_AD, ToText(taskBox.ID()));
}

// A chest that was on offer when the task day ended still pays, and stays unclaimed for the new day.
void TaskBoxPopup::ReceiveReward(TaskBox& taskBox, int numMultiple) {
  // Stops a chest that is already marked as claimed from paying twice.
  if (taskBox.isReceiveReward()) return;
  taskBox.ReceiveReward();
  UICamera::instance().CloseUI();

  using enum EnumTaskRewardType;
  // Capping before the multiplication keeps the product within an int: doubled, an amount counts
  // as at most 1073741823, which gives 2147483646. A type the chest lacks counts as 0. The
  // multiple is a divisor here, so it must be at least 1.
  const auto amountOf = [&](EnumTaskRewardType type) {
    return std::min(taskBox.Amount(type).value_or(0), std::numeric_limits<int>::max() / numMultiple) *
           numMultiple;
  };
  const int coins = amountOf(Coin), diamonds = amountOf(Diamond);
  const int grenades = amountOf(Grenade), injectors = amountOf(BloodInjector);
  Archive& archive = Archive::Instance();
  archive.ModGoldCoin(coins, false);
  archive.ModDiamond(diamonds, false);
  archive.ModGrenade(grenades, false);
  archive.ModBloodInjector(injectors, false);

  // The four amounts are captured by value, since the callback runs after this method has
  // returned.
  PlayOpening([=] { RewardPopup().GetRewards(coins, diamonds, grenades, injectors); });
  on_claimed_();
  AnalyseSDK::Event(AnalyzeID::TASK_REWARDBOX_FINISH, ToText(taskBox.ID()));
}

void TaskBoxPopup::PlayOpening(std::function<void()> showRewards) {
  // With the close button gone as well, the popup stays up until the last timer hides it.
  for (const char* buttons : {"RewardButtons", "CloseBtn"}) details_->Need(buttons)->SetActive(false);
  details_->Need<Animator>()->SetEnabled(true);
  Timer::After(kSparkleAt, [this] { details_->Need("eff_ui_jiangli")->SetActive(true); });
  Timer::After(kLidOpensAt, [this] { ShowChestOpen(true); });
  Timer::After(kRewardsAt, [this, showRewards] {
    root_->SetActive(false);
    showRewards();
  });
}

void TaskBoxPopup::ShowChestOpen(bool isOpen) {
  details_->Need("IconLock")->SetActive(!isOpen);
  details_->Need("IconOpen")->SetActive(isOpen);
}

}  // namespace tolvane
