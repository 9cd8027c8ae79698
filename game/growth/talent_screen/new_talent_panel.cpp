/*
 * Finds a talent for the player's level and shows it in a popup. OnCheckNewTalent leaves its
 * choice in TalentPanel's openTalentID, and both Open and the "go" button read it from there. Open
 * therefore needs an id that the talent tree knows, as after a check that returned true.
 */
#include "game/growth/talent_screen/new_talent_panel.h"

#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/growth/talent_screen/talent_look.h"
#include "game/growth/talent_screen/talent_panel.h"
#include "game/growth/talent_screen/tree_panel.h"
#include "game/growth/talents/talent_tree.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

void NewTalentPanel::Create(NodeRef root) {
  new_talent_panel_ = root;
  details_ = root->Need("Panel/details");
  BindButton(details_->Need("go"), [this] { OnGoTalentPanel(true); });
  BindButton(details_->Need("close"), [this] { OnGoTalentPanel(false); });
}

bool NewTalentPanel::OnCheckNewTalent() const {
  const int level = Archive::Instance().level;
  // The opening level itself is left out: if TALENT_OPEN were 5, level 6 would be the first to
  // announce anything.
  if (level <= GlobalConfig::TALENT_OPEN || UISystem::messageui().isShow) return false;
  for (const TalentConfig& talent : ConfigManager::talent_configs.GetDatas()) {
    // The level must match exactly, so a talent for level 7 is not found at level 8. Of several
    // for one level, the first in the table is taken.
    if (talent.LockLevel != level) continue;
    TalentPanel::instance().openTalentID = talent.ID;
    return true;
  }
  return false;
}

void NewTalentPanel::Open() {
  UISystem::messageui().isShow = true;
  const Talent& talent = *TalentTree::instance().GetTalent(TalentPanel::instance().openTalentID);
  ShowTalentIcon(details_->Need("talent/bg/icon"), talent, false);
  SetText(details_->Need("talent/name"), Localized(talent.config().Name));
  OpenPopup(new_talent_panel_);
}

void NewTalentPanel::OnGoTalentPanel(bool isGo) {
  if (isGo) {
    TreePanel::instance().Remember(TalentPanel::instance().openTalentID);
    UISystem::mainui().ShowTalentUI();
  }
  ClosePopup(new_talent_panel_);
}

}  // namespace tolvane
