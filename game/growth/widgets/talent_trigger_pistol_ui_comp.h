#pragma once

#include "game/growth/widgets/talent_trigger_ui_comp.h"

namespace tolvane {

// The head-shot kills that charge the pistol's throw.
class TalentTriggerPistolUIComp final : public TalentTriggerUIComp {
 public:
  TalentTriggerPistolUIComp();

 private:
  bool HasTalent(const GunBase& gun) const override;
  void OnCreate() override;
  void OnOpen(const GunBase&) override { OnProgress(); }

  void OnProgress();
};

}  // namespace tolvane
