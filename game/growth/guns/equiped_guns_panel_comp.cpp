/*
 * Wires a row of toggles to the equipped guns, each keeping the id of its gun from the time of
 * creation.
 */
#include "game/growth/guns/equiped_guns_panel_comp.h"

#include "engine/scene/node.h"
#include "engine/ui/toggle.h"
#include "framework/core/text/format_text.h"
#include "game/core/archive/archive.h"
#include "game/player/guns/gun_system.h"

namespace tolvane {

void EquipedGunComp::Create(NodeRef node, int gunid) {
  node->Need<Toggle>()->onChanged.Add([gunid](bool isOn) {
    if (isOn) GunSystem::instance().TakeOutGun(gunid);
  });
}

void EquipedGunsPanelComp::Create(NodeRef node) {
  int number = 1;
  for (const auto& gun : Archive::Instance().equipGuns) {
    // Stops at the first missing number: with Gun1Btn and Gun3Btn alone, just one gun gets a
    // toggle.
    const NodeRef button = node->Find(FormatText("Gun{0}Btn", number++));
    if (!button) return;
    EquipedGunComp::Create(button, gun->id);
  }
}

}  // namespace tolvane
