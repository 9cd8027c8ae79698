#pragma once

#include <string_view>

#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"

namespace tolvane {

enum class EnumNoviceGuideID;

// As in the log; also the name of the guide's node in the guide screen.
std::string_view GuideName(EnumNoviceGuideID id);

// The guide screen, above the pages and popups. It holds one spotlight for each guide.
class GuideUI : public UIBase {
 public:
  // The screen of the step that shows, if it names one.
  const UIBase* StepScreen() const;

 private:
  void OnOpen() override;
};

}  // namespace tolvane
