#include "game/store/ads/ad_test_ui.h"

#include "framework/presentation/widgets/count_down_text.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

void AdTestUI::OnCreate() {
  count_down_ = ui_obj_->Need("CountDownTxt")->Add<CountDownText>();
  count_down_->onComplete = [this] { OnVideoComplete(); };
  BindButton(ui_obj_->Need("Close"), [this] { OnCloseBtnClick(); });
}

void AdTestUI::Show(int showSec, std::function<void()> onComplete, std::function<void()> onClose,
                    const std::string& adType) {
  show_sec_ = showSec;
  on_complete_ = std::move(onComplete);
  on_close_ = std::move(onClose);
  ad_type_ = adType;
  // Opening an open screen would close it first, and report a close that the player never made.
  is_open() ? OnOpen() : Open();
}

void AdTestUI::OnOpen() {
  SetText(ui_obj_->Need("AdTypeTxt"), ad_type_);
  count_down_->CountDown(show_sec_, /*delay_seconds=*/true);
}

void AdTestUI::OnVideoComplete() {
  SetText(&count_down_->node(), "complete!");
  if (const auto callback = on_complete_) callback();
}

// Not inside OnCloseComplete: the screen hides after that hook, also if the callback has shown the next ad.
void AdTestUI::OnHide() {
  if (const auto callback = on_close_) callback();
}

void AdTestUI::OnCloseBtnClick() { Close(); }

}  // namespace tolvane
