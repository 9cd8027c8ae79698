#pragma once

#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"

namespace engine {
class Image;
}

namespace tolvane {

// The offer of a second life for a video. The battle stands still while a ring empties on real time;
// when it is empty the level ends.
class FailedUI : public UIBase {
 private:
  static constexpr float count_cd_ = 5;  // seconds

  void OnTick() override;
  void OnCreate() override;
  void OnOpen() override;

  void SetFailedPanel();
  void OnRiviveBtnClick();
  void IsPlayAd(bool completed);
  void OnNotRestart();

  Handle<Image> count_down_link_;
  float show_sec_ = 0;
  bool is_revive_ = false;  // the video is showing
  bool is_uiopen_ = false;  // the countdown runs
};

}  // namespace tolvane
