#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

enum class EnumNoviceGuideID;

// The line of advice on the first levels, which fades in and out three times.
class TutorialHint {
 public:
  explicit TutorialHint(NodeRef root);

  // Guides without a hint leave the running one alone.
  void ShowGuideTxt(EnumNoviceGuideID guideType);
  // A wave without a hint clears the running one. `wave` counts from 1.
  void ShowWaveTxt(int level, int wave);

 private:
  // An empty key only clears.
  void ShowDurationTxt(std::string_view key);

  NodeRef duration_obj_;
};

}  // namespace tolvane
