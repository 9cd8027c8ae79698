#pragma once

#include <array>

#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "engine/ui/ui_group.h"
#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"

namespace tolvane {

enum class EnumWarningType;

// The banner before a special wave: it appears a second after opening, blinks, and only then lets
// MonsterWarning start the wave. All of it runs on game time.
class WarningUI : public UIBase {
 public:
  // One for each kind of banner: more monsters, boss, more money.
  static constexpr int kBannerKinds = 3;

  // Closes a running banner without starting its wave. Harmless at any other time.
  void Cancel();

 private:
  struct BannerNodes {
    NodeRef root, effect;
    Handle<UiGroup> bg;
  };

  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowWarning(EnumWarningType kind);
  void NoWarning();

  Timer show_timer_;
  Tween blink_;
  std::array<BannerNodes, kBannerKinds> banners_;
};

}  // namespace tolvane
