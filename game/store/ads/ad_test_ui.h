#pragma once

#include "framework/presentation/panels/ui_base.h"
#include "game/store/ads/test_ad_system.h"

namespace vantrobe {
class CountDownText;
}

namespace tolvane {

// The screen of the simulated ads. It can be closed at any time, but the ad only counts as watched once
// its countdown has ended.
class AdTestUI : public UIBase, public ITestADViewer {
 public:
  void Show(int showSec, std::function<void()> onComplete, std::function<void()> onClose,
            const std::string& adType) override;

 private:
  void OnCreate() override;
  void OnOpen() override;
  void OnHide() override;
  void OnCloseBtnClick();
  void OnVideoComplete();

  Handle<CountDownText> count_down_;
  std::string ad_type_;
  int show_sec_ = 0;
  std::function<void()> on_complete_, on_close_;
};

}  // namespace tolvane
