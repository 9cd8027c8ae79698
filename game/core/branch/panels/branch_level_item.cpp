/*
 * Fills one badge of the branch list and keeps its countdown fresh. SetData and Hide switch the
 * entry between used and hidden by setting data_, which OnTick and the click handler test before
 * they read the level. SetData stores only a pointer, so the level must stay alive for as long as
 * the entry shows it.
 */
#include "game/core/branch/panels/branch_level_item.h"

#include "engine/core/time.h"
#include "engine/motion/node_tweens.h"
#include "framework/core/time/time_helper.h"
#include "game/core/branch/branch_level.h"
#include "game/core/branch/panels/branch_level_tip_panel.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr float kDropFromY = 1200, kDropDelay = 1, kDropSeconds = 0.5f;

}  // namespace

void BranchLevelItem::Create(NodeRef root) {
  root_ = root;
  BindButton(
      root->Need("Icon"), [this] { OnBranckLevelClick(); }, AudioID::SOUND_CLICK05);
}

void BranchLevelItem::SetData(const BranchLevel& level) {
  data_ = &level;
  SetNativeIcon(root_->Need<Image>("Icon"), level.config().IocnPath, level.config().Icon);
  RefreshTimerText();
  root_->SetActive(true);
}

void BranchLevelItem::Hide() {
  data_ = nullptr;
  root_->SetActive(false);
}

void BranchLevelItem::OnTick() {
  refresh_time_ -= Time::Delta();
  if (!data_ || refresh_time_ > 0) return;
  // Limits the text to about one refresh a second. The count also runs down while the entry is
  // hidden, so one hidden for longer than that refreshes on its first tick after SetData.
  refresh_time_ = 1;
  RefreshTimerText();
}

void BranchLevelItem::RefreshTimerText() {
  const NodeRef text = root_->Need("TimeText");
  // Needs a non-null data_. A level that is both daily and limited shows the time to its daily
  // refresh, and a level that is neither hides the text.
  text->SetActive(data_->isDaily() || data_->isLimitTime());
  if (data_->isDaily()) {
    SetText(text, TimeHelper::GetLeftTimes(BranchLevel::Now(), data_->config().RefreshTime, 0, 0));
  } else if (data_->isLimitTime()) {
    SetText(text, TimeHelper::GetLeftTimes(BranchLevel::Now(), data_->Deadline()));
  }
}

void BranchLevelItem::ShowAnim(std::function<void()> onComplete) {
  // The resting place must be read before the row is lifted, as it is where the tween ends.
  const Vec3 place = root_->LocalPosition();
  root_->SetLocalPosition({place.x, kDropFromY, place.z});
  TweenLocalY(root_, place.y, kDropSeconds)
      .Delay(kDropDelay)
      .OnClock(Clock::Real)
      .OnComplete(std::move(onComplete));
}

void BranchLevelItem::OnBranckLevelClick() {
  if (data_) UISystem::messageui().branchLevelTipPanel().SetPanel(data_->config());
}

}  // namespace tolvane
