#include "game/growth/widgets/talent_trigger_machine_gun_ui_comp.h"

#include "framework/core/log/log_system.h"
#include "game/core/config/rows/talent_config.h"
#include "game/player/guns/gun_base.h"
#include "game/player/talents/burst_state_action.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

TalentTriggerMachineGunUIComp::TalentTriggerMachineGunUIComp()
    : TalentTriggerUIComp(EnumGunType::AssaultRifle, EnumTalentType::ATTRIBUTE_BUFF) {}

bool TalentTriggerMachineGunUIComp::HasTalent(const GunBase& gun) const {
  return gun.burstStateAction().enable();
}

void TalentTriggerMachineGunUIComp::OnCreate() {
  SEventSystem& bus = SEventSystem::Instance();
  bus.Subscribe(EventID::TALENT_BURST_STATE_SHOOT_COUNT, [this] { SetProgress(); });
  bus.Subscribe(EventID::TALENT_BURST_STATE_RELOAD_INTO, [this] { OnReloadComplete(); });
}

void TalentTriggerMachineGunUIComp::OnOpen(const GunBase& gunInHand) {
  action_ = &gunInHand.burstStateAction();
  SetActiveState();
  SetProgress();
}

void TalentTriggerMachineGunUIComp::SetActiveState() {
  state_ = action_->isActivate() ? ActivateState : action_->isEnough() ? ReloadState : BaseState;
  ShowState();
  ShowCharged(state_ == ReloadState);
}

void TalentTriggerMachineGunUIComp::ShowState() {
  SetShown("Normal", state_ != ActivateState);
  SetShown("Normal/full", state_ == ReloadState);
  SetShown("Activate", state_ == ActivateState);
}

void TalentTriggerMachineGunUIComp::SetProgress() {
  if (!action_ || action_->isActivate()) return;
  const int needed = action_->shootCount();
  ShowCount("Normal/progress", action_->isEnough() ? needed : action_->curCount(), needed);
  if (!action_->isEnough() || state_ != BaseState) return;
  PlayChargedSound();
  SetActiveState();
}

void TalentTriggerMachineGunUIComp::OnReloadComplete() {
  if (action_ && action_->isActivate() && state_ == ReloadState) SetActiveState();
}

void TalentTriggerMachineGunUIComp::SetDurationTime() {
  const float length = action_->durationTime();
  root_->Need<Image>("Activate/progress")->fill = length > 0 ? action_->curTime() / length : 0;
  SetText(root_->Need("ProgressTxt"), FormatText("{0}s", CeilToInt(action_->curTime())));
}

void TalentTriggerMachineGunUIComp::Tick() {
  if (state_ != ActivateState) return;
  if (action_->isActivate()) return SetDurationTime();
  // A burst may end with another gun in hand, so the reload button's mark is left alone.
  state_ = BaseState;
  ShowState();
  SetProgress();
  LogSystem::Info("移除特效");
}

}  // namespace tolvane
