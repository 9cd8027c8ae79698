#pragma once

#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"

namespace tolvane {

// The talent screen. TreePanel shows a gun type's chain; TalentPanel has the tabs and sells the chosen
// talent.
class TalentUI : public UIBase {
 private:
  void OnCreate() override;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnClose() override;

  static void OnRefTalentUI();
  static void ClosePanel();
};

}  // namespace tolvane
