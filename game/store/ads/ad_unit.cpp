/*
 * Carries ad events, from the simulated unit or from an SDK's callback codes, to the callbacks the
 * game has set. Show clears the result, OnPlayEnded records it and OnClose hands it over, so the
 * end of play has to be reported before the close.
 */
#include "game/store/ads/ad_unit.h"

#include "game/core/config/dynamic_config.h"
#include "game/screens/ui_system.h"
#include "game/store/ads/ad_test_ui.h"

namespace tolvane {

bool AdUnit::IsSimulated() { return DynamicConfig::instance()->isDebugAD; }

void AdUnit::Bind(TestADSystem& simulated) {
  simulated.testADViewer = &UISystem::adtestui();
  simulated.onVideoLoad.Add([this] { OnLoad(); });
  simulated.onVideoLoadFailed.Add(
      [this](int code, const std::string& message) { OnLoadFailed(code, message); });
  simulated.onVideoComplete.Add([this] { OnComplete(); });
  simulated.onVideoClose.Add([this] { OnClose(); });
}

void AdUnit::Show(std::function<void(bool)> closeCallback, std::function<void()> onFailed) {
  // Cleared before play, so the last ad's result cannot reach this ad's callback. A close with no
  // end of play passes false, unless the unit sets the result itself, as InterstitialAd does.
  is_complete_ = false;
  if (closeCallback) onClose = std::move(closeCallback);
  if (IsLoaded()) return Play();
  if (onFailed) onFailed();
}

void AdUnit::OnLoad() {
  if (onLoad) onLoad();
}

void AdUnit::OnLoadFailed(int code, const std::string& message) {
  if (onLoadFailed) onLoadFailed(code, message);
  if (load_timer_.IsDone()) load_timer_ = Timer::After(retry_time_, [this] { Load(); });
}

void AdUnit::OnPlayEnded(bool isComplete) {
  is_complete_ = isComplete;
  if (onComplete) onComplete();
}

void AdUnit::OnClose() {
  // A copy, since the callback may show the next ad.
  if (const auto callback = onClose) callback(is_complete_);
}

void AdUnit::OnCallback(int code, const std::string& message) {
  // The codes differ, so at most one line applies, and a code outside 0 to 3 does nothing.
  if (code == LOAD_SUCCESS) OnLoad();
  if (code == LOAD_FAILED) OnLoadFailed(code, message);
  if (code == PLAY_COMPLETE) OnComplete();
  if (code == CLOSE) OnClose();
}

}  // namespace tolvane
