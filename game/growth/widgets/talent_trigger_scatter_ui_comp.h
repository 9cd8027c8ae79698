#pragma once

#include "game/growth/widgets/talent_trigger_ui_comp.h"

namespace tolvane {

class SuperBulletAction;

// The kills towards the scatter gun's next super bullet, and the stock of those.
class TalentTriggerScatterUIComp final : public TalentTriggerUIComp {
 public:
  TalentTriggerScatterUIComp();

 private:
  bool HasTalent(const GunBase& gun) const override;
  void OnCreate() override;
  void OnOpen(const GunBase& gunInHand) override;

  void SetActiveState();
  void SetProgress();
  void SetBullets();
  void OnShoot();
  void OnKillCount();
  void OnReloadComplete();

  const SuperBulletAction* action_ = nullptr;  // of the gun in hand at the last opening
  EnumTalentState state_ = EnumTalentState::BaseState;
};

}  // namespace tolvane
