#pragma once

#include "game/growth/widgets/talent_trigger_ui_comp.h"

namespace tolvane {

class BurstStateAction;

// The shots that charge the machine gun's burst, then the seconds that the burst has left.
class TalentTriggerMachineGunUIComp final : public TalentTriggerUIComp {
 public:
  TalentTriggerMachineGunUIComp();

  void Tick();

 private:
  bool HasTalent(const GunBase& gun) const override;
  void OnCreate() override;
  void OnOpen(const GunBase& gunInHand) override;

  void SetActiveState();
  void ShowState();
  void SetProgress();
  void SetDurationTime();
  void OnReloadComplete();

  const BurstStateAction* action_ = nullptr;  // of the gun in hand at the last opening
  EnumTalentState state_ = EnumTalentState::BaseState;
};

}  // namespace tolvane
