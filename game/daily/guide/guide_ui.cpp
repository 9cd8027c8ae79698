#include "game/daily/guide/guide_ui.h"

#include <array>

#include "game/daily/guide/guide_system.h"

namespace tolvane {

std::string_view GuideName(EnumNoviceGuideID id) {
  static constexpr std::array kNames = {"StartGame",         "GunsUpgrade",  "GatlinGuide",
                                        "AssaultRifleGuide", "ShotGunGuide", "LifeUpgrade",
                                        "GrenadeGuide",      "TalentGuide",  "BigDialGuide"};
  return kNames.at(static_cast<int>(id) - 1);
}

void GuideUI::OnOpen() {
  for (const NodeRef& guide : node()->Children()) guide->SetActive(false);
  node()->Need(GuideName(GuideSystem::instance().GuideType()))->SetActive(true);
}

}  // namespace tolvane
