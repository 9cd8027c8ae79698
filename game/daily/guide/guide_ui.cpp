/*
 * Shows the one spotlight that belongs to the current guide, and tells GuideSystem which screen
 * its running step stands on, so that a guide whose screen has closed can be passed.
 */
#include "game/daily/guide/guide_ui.h"

#include <array>

#include "framework/presentation/panels/ui_mananger.h"
#include "game/daily/guide/guide_system.h"
#include "game/daily/guide/guide_target.h"

namespace tolvane {

std::string_view GuideName(EnumNoviceGuideID id) {
  static constexpr std::array kNames = {"StartGame",         "GunsUpgrade",  "GatlinGuide",
                                        "AssaultRifleGuide", "ShotGunGuide", "LifeUpgrade",
                                        "GrenadeGuide",      "TalentGuide",  "BigDialGuide"};
  // Ids count from 1, so id 3 takes index 2; the names must follow the order of the ids, and at()
  // throws for an id outside them.
  return kNames.at(static_cast<int>(id) - 1);
}

void GuideUI::OnOpen() {
  for (const NodeRef& guide : node()->Children()) guide->SetActive(false);
  node()->Need(GuideName(GuideSystem::instance().GuideType()))->SetActive(true);
}

const UIBase* GuideUI::StepScreen() const {
  if (!is_open() || !node()) return nullptr;
  for (const Handle<GuideTarget>& step : node()->GetAllInTree<GuideTarget>()) {
    if (step->IsRunning()) return UIMananger::instance().GetUIByID(step->screen);
  }
  return nullptr;
}

}  // namespace tolvane
