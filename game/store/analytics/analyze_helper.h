#pragma once

#include <string>

namespace tolvane {

// The reports that close a battle.
struct AnalyzeHelper {
  // The battle's lowest, highest and average frame rates.
  static void OnLevelReturn(int lv);
  // The frame rates, then the outcome.
  static void OnLevelOver(int lv, bool isPassed);
  // "30.0_" and the device's model.
  static std::string GetFpsString(float fps);
};

}  // namespace tolvane
