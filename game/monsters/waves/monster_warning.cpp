/*
 * Puts the steps before a wave in order by passing the second one on as a callback. On the trial's
 * level, unless it is a branch level, the panel gets it as OnTrial; otherwise it runs at once, and
 * without a warning type it calls OnComplete before CheckWarning returns.
 */
#include "game/monsters/waves/monster_warning.h"

#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/growth/widgets/trial_talent_panel.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {

void MonsterWarning::CheckWarning(EnumWarningType Type, int Wave) {
  WarningType = Type;
  const auto announce = [this, Type] {
    Type == EnumWarningType::NoWarning ? OnComplete() : UISystem::instance().Open(UIID::WARNINGUI);
  };
  if (Archive::Instance().level != TrialMaxTalent::OpenLevel ||
      Game::instance().cur_level().isBranchLevel()) {
    return announce();
  }
  TrialTalentPanel& trial = UISystem::messageui().trialTalentPanel();
  trial.OnTrial = announce;
  trial.Open(Wave + 1);
}

}  // namespace tolvane
