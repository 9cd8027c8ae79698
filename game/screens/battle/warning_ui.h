#pragma once

#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"

namespace tolvane {

enum class EnumWarningType;

// The banner before a special wave: it appears a second after opening, blinks, and only then lets
// MonsterWarning start the wave. All of it runs on game time.
class WarningUI : public UIBase {
 public:
  // Closes a running banner without starting its wave. Harmless at any other time.
  void Cancel();

 private:
  void OnOpen() override;
  void OnClose() override;

  void ShowWarning(EnumWarningType kind);
  void NoWarning();

  Timer show_timer_;
  Tween blink_;
};

}  // namespace tolvane
