#include "game/monsters/body/monster_health.h"

#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(MonsterHealth, Component);

}  // namespace tolvane
