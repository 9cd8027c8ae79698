#pragma once

#include "game/growth/widgets/talent_trigger_machine_gun_ui_comp.h"
#include "game/growth/widgets/talent_trigger_pistol_ui_comp.h"
#include "game/growth/widgets/talent_trigger_scatter_ui_comp.h"

namespace tolvane {

// Shows the talent widget of the gun in hand on the HUD, if it has one. At a change of weapon the shown
// widget closes before the next one opens.
class TalentTriggerManagerUIComp {
 public:
  void Create(NodeRef obj);
  // Does nothing outside a battle.
  void Open();
  void Close();
  void Tick() { machine_gun_talent_ui_.Tick(); }

 private:
  void RefreshTalentUI();
  void ShowCurGunTalentUI();
  TalentTriggerUIComp* WidgetOfGunInHand();

  TalentTriggerPistolUIComp pistol_talent_ui_;
  TalentTriggerMachineGunUIComp machine_gun_talent_ui_;
  TalentTriggerScatterUIComp scatter_talent_ui_;
  TalentTriggerUIComp* cur_talent_ui_ = nullptr;
};

}  // namespace tolvane
