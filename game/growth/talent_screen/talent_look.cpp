/*
 * Chooses a talent's icon and text, and a gun type's symbol, from the talent's state and config.
 */
#include "game/growth/talent_screen/talent_look.h"

#include "game/growth/talents/talent.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

void ShowTalentIcon(NodeRef image, const Talent& talent, bool isGrey) {
  // The grey picture lies in the same path under a suffixed name: "fire" becomes "fire_0".
  SetNativeIcon(image->Need<Image>(), talent.config().IconPath, talent.config().Icon + (isGrey ? "_0" : ""));
}

std::string TalentDescription(const Talent& talent) {
  return Localized(talent.isUnlocked() ? talent.levelConfig().Desc : talent.config().UnlockedDesc);
}

void ShowGunTypeIcon(NodeRef icons, EnumGunType type) {
  // A type other than these three hides all the symbols.
  icons->Need("hg")->SetActive(type == EnumGunType::HandGun);
  icons->Need("ar")->SetActive(type == EnumGunType::AssaultRifle);
  icons->Need("sg")->SetActive(type == EnumGunType::ShotGun);
}

}  // namespace tolvane
