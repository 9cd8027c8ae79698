/*
 * Reports a finished battle: three frame rates from Game::fpsRecorder, then whether the level was
 * passed.
 */
#include "game/store/analytics/analyze_helper.h"

#include "engine/host/device.h"
#include "framework/core/text/format_text.h"
#include "game/core/flow/game.h"
#include "game/store/analytics/analyse_sdk.h"

namespace tolvane {

void AnalyzeHelper::OnLevelReturn(int /*lv*/) {
  const auto report = [](const char* key, float fps) {
    // Rounding comes before formatting, so the decimal is 0: 29.6 becomes 30 and then "30.0_" plus
    // the model. Event puts the saved level in front, as in "7_30.0_" plus the model.
    AnalyseSDK::Event(key, GetFpsString(RoundToInt(fps)));
  };
  report(AnalyzeID::FPS_MIN_BATTLE, Game::fpsRecorder.min);
  report(AnalyzeID::FPS_MAX_BATTLE, Game::fpsRecorder.max);
  report(AnalyzeID::FPS_AVERAGE_BATTLE, Game::fpsRecorder.avg);
}

void AnalyzeHelper::OnLevelOver(int lv, bool isPassed) {
  OnLevelReturn(lv);
  isPassed ? AnalyseSDK::FinishLevel(lv) : AnalyseSDK::FailLevel(lv);
}

std::string AnalyzeHelper::GetFpsString(float fps) {
  return FormatText("{0:f1}_{1}", fps, Device::Get().model);
}

}  // namespace tolvane
