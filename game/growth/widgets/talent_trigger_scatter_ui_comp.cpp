/*
 * Mirrors the super bullet action of the gun in three states. Enough kills lead from BaseState to
 * ReloadState, a completed reload leads on to ActivateState, and the shot that ends the action's
 * activity leads back. The event handlers compare state_, which is what was last drawn, with what
 * the action says now, and do nothing until a first opening has set action_.
 */
#include "game/growth/widgets/talent_trigger_scatter_ui_comp.h"

#include "framework/core/log/log_system.h"
#include "game/core/config/rows/talent_config.h"
#include "game/player/guns/gun_base.h"
#include "game/player/talents/super_bullet_action.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

TalentTriggerScatterUIComp::TalentTriggerScatterUIComp()
    : TalentTriggerUIComp(EnumGunType::ShotGun, EnumTalentType::EX_BULLET) {}

bool TalentTriggerScatterUIComp::HasTalent(const GunBase& gun) const {
  return gun.superBulletAction().enable();
}

void TalentTriggerScatterUIComp::OnCreate() {
  SEventSystem& bus = SEventSystem::Instance();
  bus.Subscribe(EventID::TALENT_SUPER_BULLET_SHOOT_NUM, [this] { OnShoot(); });
  bus.Subscribe(EventID::TALENT_SUPER_BULLET_KILL_COUNT, [this] { OnKillCount(); });
  bus.Subscribe(EventID::TALENT_SUPER_BULLET_RELOAD_INTO, [this] { OnReloadComplete(); });
}

void TalentTriggerScatterUIComp::OnOpen(const GunBase& gunInHand) {
  action_ = &gunInHand.superBulletAction();
  SetActiveState();
  SetProgress();
  SetBullets();
}

void TalentTriggerScatterUIComp::SetActiveState() {
  // Being active outranks having enough kills, so an active action that is also charged shows as
  // ActivateState.
  state_ = action_->isActivate() ? ActivateState : action_->isEnough() ? ReloadState : BaseState;
  SetShown("Normal", state_ != ActivateState);
  SetShown("ProgressTxt", state_ != ActivateState);
  SetShown("Activate", state_ == ActivateState);
  ShowCharged(state_ == ReloadState);
}

void TalentTriggerScatterUIComp::SetProgress() {
  if (action_->isActivate()) return;
  // The sound belongs to the step out of BaseState. SetActiveState then stores ReloadState, so
  // further kills stay silent, as does opening on a gun that is already charged.
  if (action_->isEnough() && state_ == BaseState) {
    PlayChargedSound();
    SetActiveState();
  }
  ShowCount("Normal/progress", action_->curCount(), action_->killCount());
}

void TalentTriggerScatterUIComp::SetBullets() {
  for (const NodeRef& slot : root_->Need("BulletSlot/Grid")->Children()) {
    // Sibling indices start at 0, so a count of 2 lights slots 0 and 1.
    slot->Need("get")->SetActive(slot->SiblingIndex() < action_->bulletCount());
  }
}

void TalentTriggerScatterUIComp::OnShoot() {
  if (!action_) return;
  SetBullets();
  // Goes on only for the shot after which the action is no longer active while the widget still
  // shows it so. The count must then be redrawn, because SetProgress skips it during activity.
  if (action_->isActivate() || state_ != ActivateState) return;
  SetActiveState();
  SetProgress();
  LogSystem::Info("移除特效");
}

void TalentTriggerScatterUIComp::OnKillCount() {
  if (!action_) return;
  SetProgress();
  SetBullets();
}

void TalentTriggerScatterUIComp::OnReloadComplete() {
  if (!action_ || !action_->isActivate() || state_ != ReloadState) return;
  SetActiveState();
  LogSystem::Info("播放超级子弹特效");
}

}  // namespace tolvane
