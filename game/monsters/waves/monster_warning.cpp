#include "game/monsters/waves/monster_warning.h"

#include "game/screens/ui_system.h"

namespace tolvane {

void MonsterWarning::CheckWarning(EnumWarningType Type, int /*Wave*/) {
  WarningType = Type;
  Type == EnumWarningType::NoWarning ? OnComplete() : UISystem::instance().Open(UIID::WARNINGUI);
}

}  // namespace tolvane
